#pragma once

#include <QDateTime>

namespace dravelin {

// Where the status-bar clocks read the current local date and time. The
// program uses the system clock; a test sets the time it wants to see.
class TimeSource {
  public:
    virtual ~TimeSource() = default;
    virtual QDateTime now() const = 0;
};

class SystemTimeSource final : public TimeSource {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    static const SystemTimeSource& instance();
};

} // namespace dravelin

#pragma once

#include <QByteArray>
#include <QString>

namespace dravelin {

// Every file the windows save (an image, a report, a study's CSV, a report
// printed to a file) is written through here: written aside and renamed over
// its name only once it is whole, a regular file or a new name only, a
// failure told in the system's own words. See ui/common/WholeFile.h.
class AtomicFile {
  public:
    // The whole of a save of `bytes` to `path`; false with the cause in
    // `error`, and nothing written.
    static bool write(const QString& path, const QByteArray& bytes, QString* error);
};

} // namespace dravelin

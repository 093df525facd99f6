#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace dravelin {

// A file the windows save (an image, a report): written aside and renamed
// over its name only once it is whole, so a failed save leaves any earlier
// file of that name as it was and nothing half-written behind.
//
// A failure is told in the system's own words ("No space left on device",
// "No such file or directory"). QSaveFile reports a failed flush at commit
// only as "Unknown error", so each step is checked and the cause taken from
// errno as it happens.
class AtomicFile {
  public:
    explicit AtomicFile(const QString& path);

    // Opens the file aside for writing; false, with error() set, if it
    // cannot be made.
    bool open();
    // What to write into, once open.
    QIODevice& device() { return file_; }
    // Flushes and renames the file into place; false, with error() set and
    // nothing left behind, if either fails.
    bool commit();
    // Gives the file up, leaving nothing behind; `reason` becomes error().
    void cancel(const QString& reason);

    const QString& error() const { return error_; }

    // The whole of a save of `bytes`; false with the cause in `error`.
    static bool write(const QString& path, const QByteArray& bytes, QString* error);

  private:
    bool fail();

    QSaveFile file_;
    QString error_;
};

} // namespace dravelin

#include "ui/common/AtomicFile.h"

#include <cerrno>

namespace dravelin {

AtomicFile::AtomicFile(const QString& path)
    : file_(path)
{
}

bool AtomicFile::fail()
{
    const int cause = errno;
    const QString said = file_.errorString();
    error_ = (said.isEmpty() || said == QStringLiteral("Unknown error")) && cause != 0 ? qt_error_string(cause) : said;
    file_.cancelWriting();
    return false;
}

bool AtomicFile::open()
{
    errno = 0;
    return file_.open(QIODevice::WriteOnly) || fail();
}

bool AtomicFile::commit()
{
    errno = 0;
    if (file_.error() != QFileDevice::NoError || !file_.flush())
        return fail();
    return file_.commit() || fail();
}

void AtomicFile::cancel(const QString& reason)
{
    error_ = reason;
    file_.cancelWriting();
}

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString* error)
{
    AtomicFile out(path);
    errno = 0;
    const bool written = out.open() && (out.device().write(bytes) == bytes.size() || out.fail()) && out.commit();
    if (!written && error)
        *error = out.error();
    return written;
}

} // namespace dravelin

#include "ui/common/AtomicFile.h"

#include "ui/common/WholeFile.h"

#include <QFile>

namespace dravelin {

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString* error)
{
    // The name as the system spells it. One that cannot be spelt so (a lone
    // surrogate) would be saved under another name, which is no save.
    const QByteArray name = QFile::encodeName(path);
    std::string why;
    if (QFile::decodeName(name) != path)
        why = "The file name cannot be written in the system's encoding";
    else
        why = writeWholeFile(name.toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (why.empty())
        return true;
    if (error)
        *error = QString::fromStdString(why);
    return false;
}

} // namespace dravelin

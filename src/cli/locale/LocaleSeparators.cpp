/*
 * Turns a locale name into number separators through QLocale; the lookup wrapper passes an empty
 * result on.
 */
#include "cli/locale/LocaleSeparators.h"

#include <QLocale>
#include <QString>

namespace dravelin::cli {

std::optional<Separators> localeSeparators(std::string_view name)
{
    QLocale locale;
    if (name == "system") {
        locale = QLocale::system();
    } else {
        const QString qname = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        locale = QLocale(qname);
        // QLocale falls back to the C locale for a name it cannot match.
        const bool asksForC = qname == QLatin1String("C") || qname == QLatin1String("POSIX");
        // A C result counts as a failed match unless C or POSIX was asked for by that exact
        // spelling.
        if (locale.language() == QLocale::C && !asksForC)
            return std::nullopt;
    }
    Separators separators;
    // The strings are UTF-8, so a separator such as a no-break space takes two bytes.
    separators.decimal = locale.decimalPoint().toStdString();
    separators.group = locale.groupSeparator().toStdString();
    return separators;
}

LocaleAnswer lookupLocaleSeparators(std::string_view name)
{
    return {localeSeparators(name), {}};
}

} // namespace dravelin::cli

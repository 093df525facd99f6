#include "ui/common/RegionalNumbers.h"

namespace dravelin {

NumberText regionalNumberText(const QLocale& locale)
{
    Separators separators;
    // QLocale hands out each separator as a QString, because some regions
    // use more than one UTF-16 unit (or a non-breaking space) for it.
    separators.decimal = locale.decimalPoint().toStdString();
    separators.group = locale.groupSeparator().toStdString();
    // A locale without grouping (or one that groups with its decimal mark)
    // must not make "1.5" ambiguous: fall back to a group mark that differs.
    if (separators.group.empty() || separators.group == separators.decimal)
        separators.group.assign(1, separators.decimal == "," ? '.' : ',');
    return NumberText(std::move(separators));
}

QLocale localeWriting(const Separators& separators)
{
    const auto writes = [&separators](const QLocale& locale) {
        return regionalNumberText(locale).separators() == separators;
    };
    QLocale chosen = QLocale::system();
    if (!writes(chosen)) {
        for (const QLocale& region :
             {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
              QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Switzerland)}) {
            if (writes(region)) {
                chosen = region;
                break;
            }
        }
    }
    chosen.setNumberOptions(chosen.numberOptions() & ~QLocale::OmitGroupSeparator);
    return chosen;
}

} // namespace dravelin

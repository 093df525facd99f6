#pragma once

#include "core/numeric/NumberText.h"

#include <QLocale>

namespace dravelin {

// The number text of `locale`'s regional settings: its decimal and group
// separators, as UTF-8. Every number the windows read or write goes through
// one NumberText made here from QLocale::system().
NumberText regionalNumberText(const QLocale& locale = QLocale::system());

// A locale that writes numbers with `separators`, groups included, for the
// texts Qt writes itself (a chart's tick labels): the session's own locale
// when its separators are these, else a region that uses them ("." and ","
// as in the United States, "," and "." as in Germany), else the session's.
// Qt's C locale leaves out group separators; the locale returned never does,
// so "1,000,000" on an axis reads as the tables beside it.
QLocale localeWriting(const Separators& separators);

} // namespace dravelin

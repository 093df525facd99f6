#pragma once

#include "core/numeric/NumberText.h"

#include <QLocale>

namespace dravelin {

// The number text of `locale`'s regional settings: its decimal and group
// separators, as UTF-8. Every number the windows read or write goes through
// one NumberText made here from QLocale::system().
NumberText regionalNumberText(const QLocale& locale = QLocale::system());

} // namespace dravelin

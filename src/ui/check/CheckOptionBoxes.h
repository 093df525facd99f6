#pragma once

#include "core/check/CheckOptions.h"

#include <QString>

#include <string_view>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace dravelin {

// The check window's boxes of the check's options, laid out from the core's
// table: each box's caption, object and accessible name, its bounds, steps
// and unit come from the option's row, so the window offers what the command
// line and Python accept.

// The row of an option the window lays out itself; the table always has it.
[[nodiscard]] const check::CheckOptionRow& checkOptionRow(std::string_view keyword);

// The caption of the option's box, with its buddy set.
[[nodiscard]] QLabel* checkOptionLabel(const check::CheckOptionRow& row, QWidget* buddy, QWidget* parent);

// A number box of the option: its names, decimals, bounds, step and unit
// (as a suffix), at the option's default where it has one.
void setUpCheckOptionBox(QDoubleSpinBox* box, const check::CheckOptionRow& row);

// A typed box of the option: its names.
void setUpCheckOptionBox(QLineEdit* box, const check::CheckOptionRow& row);

// Whether the window lays the option out in a place of its own (the
// damping, the sea, the site, KG); every other row gets a typed box among
// the check's further options.
[[nodiscard]] bool hasOwnPlace(const check::CheckOptionRow& row);

} // namespace dravelin

#include "ui/check/CheckOptionBoxes.h"

#include "ui/common/QtText.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cstdlib>

namespace dravelin {

const check::CheckOptionRow& checkOptionRow(std::string_view keyword)
{
    const check::CheckOptionRow* row = check::findCheckOption(keyword);
    if (row == nullptr)
        std::abort(); // the window's own options are rows of the table
    return *row;
}

QLabel* checkOptionLabel(const check::CheckOptionRow& row, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(qText(row.label), parent);
    label->setBuddy(buddy);
    return label;
}

void setUpCheckOptionBox(QDoubleSpinBox* box, const check::CheckOptionRow& row)
{
    box->setObjectName(qText(row.box.objectName));
    box->setLocale(QLocale::system());
    box->setDecimals(row.box.decimals);
    box->setRange(row.box.low, row.box.high);
    box->setSingleStep(row.box.step);
    if (row.defaultValue)
        box->setValue(*row.defaultValue);
    if (!row.unit.empty())
        box->setSuffix(QStringLiteral(" ") + qText(row.unit));
    box->setAccessibleName(qText(row.box.accessibleName));
}

void setUpCheckOptionBox(QLineEdit* box, const check::CheckOptionRow& row)
{
    box->setObjectName(qText(row.box.objectName.empty() ? row.keyword : row.box.objectName));
    box->setAccessibleName(qText(row.box.accessibleName.empty() ? row.label : row.box.accessibleName));
}

bool hasOwnPlace(const check::CheckOptionRow& row)
{
    static constexpr std::array<std::string_view, 7> kPlaced{"damping",     "tp",    "gamma", "scatter",
                                                             "heave_limit", "years", "kg"};
    for (const std::string_view keyword : kPlaced)
        if (row.keyword == keyword)
            return true;
    return false;
}

} // namespace dravelin

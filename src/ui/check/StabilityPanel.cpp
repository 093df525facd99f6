#include "ui/check/StabilityPanel.h"

#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "ui/check/CheckOptionBoxes.h"
#include "ui/common/QtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace dravelin {

StabilityPanel::StabilityPanel(NumberText numbers, QWidget* parent)
    : QGroupBox(QStringLiteral("Stability and strength"), parent)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("stabilityGroup"));
    auto* layout = new QVBoxLayout(this);

    auto* kgRow = new QHBoxLayout;
    kgBox = new QLineEdit(this);
    setUpCheckOptionBox(kgBox, checkOptionRow("kg"));
    auto* kgCaption = checkOptionLabel(checkOptionRow("kg"), kgBox, this);
    kgBox->setPlaceholderText(QStringLiteral("estimated"));
    kgBox->setToolTip(QStringLiteral("Empty: each condition's own estimate from where its masses sit"));
    kgBox->setMaximumWidth(kgBox->fontMetrics().horizontalAdvance(QStringLiteral("estimated0000")) + 12);
    kgLabel = new QLabel(this);
    kgLabel->setObjectName(QStringLiteral("kgShown"));
    kgLabel->setTextFormat(Qt::PlainText);
    kgLabel->setWordWrap(true);
    kgRow->addWidget(kgCaption);
    kgRow->addWidget(kgBox);
    kgRow->addWidget(kgLabel, 1);
    layout->addLayout(kgRow);

    kgProblemLabel = new QLabel(this);
    kgProblemLabel->setObjectName(QStringLiteral("kgProblem"));
    kgProblemLabel->setTextFormat(Qt::PlainText);
    kgProblemLabel->setStyleSheet(QStringLiteral("color:#a00000"));
    kgProblemLabel->hide();
    layout->addWidget(kgProblemLabel);

    const auto figures = check::strengthQuantities();
    strengthTable = new QTableWidget(static_cast<int>(figures.size()), 3, this);
    strengthTable->setObjectName(QStringLiteral("strengthTable"));
    strengthTable->setHorizontalHeaderLabels(
        {QStringLiteral("Hull girder"), QStringLiteral("Value"), QStringLiteral("Unit")});
    strengthTable->verticalHeader()->hide();
    strengthTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strengthTable->setSelectionMode(QAbstractItemView::NoSelection);
    strengthTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    strengthTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    strengthTable->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    for (int row = 0; row < strengthTable->rowCount(); ++row) {
        const check::StrengthQuantity& figure = figures[static_cast<std::size_t>(row)];
        strengthTable->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(figure.quantity)));
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        strengthTable->setItem(row, 1, value);
        // The unit as a reader writes it, m³ rather than the plain text's m3.
        QString unit = QString::fromUtf8(figure.unit);
        unit.replace(QStringLiteral("m3"), QStringLiteral("m\u00b3"));
        strengthTable->setItem(row, 2, new QTableWidgetItem(unit));
    }
    const int rowHeight = strengthTable->fontMetrics().height() + 6;
    strengthTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    strengthTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strengthTable->setFixedHeight(strengthTable->horizontalHeader()->sizeHint().height() +
                                  strengthTable->rowCount() * rowHeight + 4);
    layout->addWidget(strengthTable);

    strengthLabel = new QLabel(this);
    strengthLabel->setObjectName(QStringLiteral("strengthSaid"));
    strengthLabel->setTextFormat(Qt::PlainText);
    strengthLabel->setWordWrap(true);
    layout->addWidget(strengthLabel);

    notesLabel = new QLabel(this);
    notesLabel->setObjectName(QStringLiteral("hullNotes"));
    notesLabel->setTextFormat(Qt::RichText);
    notesLabel->setWordWrap(true);
    notesLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(notesLabel);
    layout->addStretch(1);

    connect(kgBox, &QLineEdit::textEdited, this, [this] { readKg(); });
}

void StabilityPanel::readKg()
{
    const QString typed = kgBox->text();
    std::optional<double> kg;
    if (!typed.trimmed().isEmpty()) {
        const std::optional<DecimalNumber> parsed = numbers_.parse(typed.toStdString());
        double value = 0.0;
        bool reads = parsed.has_value();
        if (reads) {
            try {
                value = NumberText::toDouble(*parsed).value();
            } catch (const ArithmeticError&) {
                reads = false;
            }
        }
        if (!reads) {
            showKgProblem(QStringLiteral("KG \u201c%1\u201d is not a number.").arg(typed));
            return;
        }
        // A centre of gravity at or below the keel is no ship's.
        if (!checkOptionRow("kg").range.contains(value)) {
            showKgProblem(QStringLiteral("KG must be above 0 m (above the keel)."));
            return;
        }
        kg = value;
    }
    showKgProblem(QString());
    emit kgChosen(kg);
}

void StabilityPanel::showKgProblem(const QString& problem)
{
    kgProblemLabel->setText(problem);
    kgProblemLabel->setVisible(!problem.isEmpty());
}

void StabilityPanel::showResult(const check::DesignCheckResult& result)
{
    const Separators& separators = numbers_.separators();
    const auto text = [&](double value, int decimals) {
        return qText(check::checkNumberText(value, decimals, separators));
    };
    if (result.ballast.kgEstimated)
        kgLabel->setText(QStringLiteral("estimated: ballast %1 m, loaded %2 m")
                             .arg(text(result.ballast.kg, 2), text(result.loaded.kg, 2)));
    else
        kgLabel->setText(QStringLiteral("as given: %1 m in both conditions").arg(text(result.ballast.kg, 2)));

    strengthTable->setEnabled(true);
    if (result.strength) {
        strengthTable->show();
        const auto figures = check::strengthQuantities();
        for (int row = 0; row < strengthTable->rowCount(); ++row) {
            const check::StrengthQuantity& figure = figures[static_cast<std::size_t>(row)];
            strengthTable->item(row, 1)->setText(text(figure.value(*result.strength), figure.decimals));
        }
        const bool short_ = result.strength->utilisation > 1.0;
        strengthLabel->setText(short_ ? QStringLiteral("The estimated steel falls short of the rule's moment.")
                                      : QStringLiteral("The estimated steel carries the rule's moment."));
    } else {
        strengthTable->hide();
        strengthLabel->setText(QStringLiteral("No hull girder check: the rule holds for L from 90 to 500 m."));
    }

    QString notes;
    const std::size_t count = result.hullNotes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool comparison = !check::isHullWarningNote(i, count, result.strength.has_value());
        const QString sentence = qText(result.hullNotes[i]).toHtmlEscaped();
        notes += comparison ? QStringLiteral("<p>%1</p>").arg(sentence)
                            : QStringLiteral("<p style=\"color:#a00000\">\u26a0 Warning: %1</p>").arg(sentence);
    }
    notesLabel->setText(notes);
}

void StabilityPanel::clear()
{
    kgLabel->clear();
    strengthTable->setEnabled(false);
    for (int row = 0; row < strengthTable->rowCount(); ++row)
        strengthTable->item(row, 1)->setText(QString());
    strengthLabel->clear();
    notesLabel->clear();
}

} // namespace dravelin

#include "ui/check/StabilityPanel.h"

#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/report/StabilityTables.h"
#include "ui/charts/CheckChart.h"
#include "ui/charts/GzChart.h"
#include "ui/check/CheckOptionBoxes.h"
#include "ui/common/QtText.h"

#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace dravelin {

namespace {

// The tints of a criterion's cell, behind its "met" or "not met".
const QColor kMetTint(226, 242, 226);
const QColor kNotMetTint(250, 226, 226);

// A table of `rows` rows under `headers`, read-only, its rows compact and
// all in view: the page scrolls, not the table. The first column takes
// what is left, the others their contents.
QTableWidget* figureTable(int rows, const QStringList& headers, const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(rows, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < table->columnCount(); ++column)
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    const int rowHeight = table->fontMetrics().height() + 6;
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + rows * rowHeight + 4);
    return table;
}

// A report table's rows written into `table`, row by row.
void fillTable(QTableWidget* table, const DesignReport::Table& rows)
{
    for (int row = 0; row < table->rowCount() && row < static_cast<int>(rows.rows.size()); ++row) {
        const DesignReport::Row& source = rows.rows[static_cast<std::size_t>(row)];
        table->item(row, 0)->setText(qText(source.caption));
        for (int column = 1; column < table->columnCount(); ++column) {
            const auto cell = static_cast<std::size_t>(column - 1);
            table->item(row, column)->setText(cell < source.cells.size() ? qText(source.cells[cell]) : QString());
        }
    }
}

// The chart's legend under it, as the heave chart has its own: each line as
// it is drawn, colour and style, beside its name, four to a row. Qt's legend
// shortens the names it has no room for and draws a line's style small.
QWidget* legendOf(const QChart* chart, QWidget* parent)
{
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("gzLegend"));
    legend->setAccessibleName(QStringLiteral("Legend of the GZ chart"));
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(8, 0, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const int height = legend->fontMetrics().height();
    constexpr int kPerRow = 4;
    int entry = 0;
    for (QAbstractSeries* each : chart->series()) {
        auto* series = qobject_cast<QLineSeries*>(each);
        if (!series)
            continue;
        auto* sample = new QLabel(legend);
        sample->setObjectName(QStringLiteral("legendSample"));
        sample->setPixmap(CheckChart::lineSample(series, height));
        sample->setAccessibleName(CheckChart::styleName(series->pen().style()));
        auto* name = new QLabel(series->name(), legend);
        name->setObjectName(QStringLiteral("legendName"));
        name->setTextFormat(Qt::PlainText);
        name->setBuddy(sample);
        grid->addWidget(sample, entry / kPerRow, (entry % kPerRow) * 2);
        grid->addWidget(name, entry / kPerRow, (entry % kPerRow) * 2 + 1);
        ++entry;
    }
    for (int column = 1; column < 2 * kPerRow; column += 2)
        grid->setColumnStretch(column, 1);
    return legend;
}

QStringList headerOf(const DesignReport::Table& table)
{
    QStringList headers{qText(table.header.caption)};
    for (const std::string& cell : table.header.cells)
        headers.append(qText(cell));
    return headers;
}

} // namespace

StabilityPanel::StabilityPanel(NumberText numbers, QWidget* parent)
    : QGroupBox(QStringLiteral("Stability and strength"), parent)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("stabilityGroup"));
    // The group's parts in a pane that scrolls: the chart and three tables
    // are taller than the page on a laptop screen.
    auto* groupLayout = new QVBoxLayout(this);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("stabilityScroll"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    groupLayout->addWidget(scrollArea);
    auto* content = new QWidget(scrollArea);
    content->setObjectName(QStringLiteral("stabilityContent"));
    auto* layout = new QVBoxLayout(content);
    scrollArea->setWidget(content);

    auto* kgRow = new QHBoxLayout;
    kgBox = new QLineEdit(content);
    setUpCheckOptionBox(kgBox, checkOptionRow("kg"));
    auto* kgCaption = checkOptionLabel(checkOptionRow("kg"), kgBox, content);
    kgBox->setPlaceholderText(QStringLiteral("estimated"));
    kgBox->setToolTip(QStringLiteral("Empty: each condition's own estimate from where its masses sit"));
    kgBox->setMaximumWidth(kgBox->fontMetrics().horizontalAdvance(QStringLiteral("estimated0000")) + 12);
    kgLabel = new QLabel(content);
    kgLabel->setObjectName(QStringLiteral("kgShown"));
    kgLabel->setTextFormat(Qt::PlainText);
    kgLabel->setWordWrap(true);
    kgRow->addWidget(kgCaption);
    kgRow->addWidget(kgBox);
    kgRow->addWidget(kgLabel, 1);
    layout->addLayout(kgRow);

    kgProblemLabel = new QLabel(content);
    kgProblemLabel->setObjectName(QStringLiteral("kgProblem"));
    kgProblemLabel->setTextFormat(Qt::PlainText);
    kgProblemLabel->setStyleSheet(QStringLiteral("color:#a00000"));
    kgProblemLabel->hide();
    layout->addWidget(kgProblemLabel);

    // The intact stability: the tanks, the figures, the curves, the criteria.
    tanksLabel = new QLabel(content);
    tanksLabel->setObjectName(QStringLiteral("tankInputs"));
    tanksLabel->setTextFormat(Qt::PlainText);
    tanksLabel->setWordWrap(true);
    layout->addWidget(tanksLabel);
    const IntactStabilityTables blank = intactStabilityTables(check::DesignCheckResult{}, numbers_.separators());
    intactTable = figureTable(static_cast<int>(blank.figures.rows.size()), headerOf(blank.figures),
                              QStringLiteral("intactTable"), content);
    fillTable(intactTable, blank.figures);
    layout->addWidget(intactTable);
    gzChart = new GzChart(numbers_.separators());
    gzChartView = new QChartView(gzChart, content);
    gzChartView->setObjectName(QStringLiteral("gzChart"));
    gzChartView->setAccessibleName(gzChart->title());
    gzChartView->setAccessibleDescription(
        QStringLiteral("Each condition's fluid GZ curve over the heel, with its GM at one radian and its largest GZ "
                       "marked, and the heels of 30 and 40 degrees"));
    gzChartView->setRenderHint(QPainter::Antialiasing);
    gzChartView->setMinimumHeight(340);
    layout->addWidget(gzChartView);
    layout->addWidget(legendOf(gzChart, content));
    criteriaTable = figureTable(static_cast<int>(blank.criteria.rows.size()), headerOf(blank.criteria),
                                QStringLiteral("criteriaTable"), content);
    criteriaTable->setAccessibleName(QStringLiteral("Intact stability criteria"));
    fillTable(criteriaTable, blank.criteria);
    layout->addWidget(criteriaTable);
    intactNotesLabel = new QLabel(content);
    intactNotesLabel->setObjectName(QStringLiteral("intactNotes"));
    intactNotesLabel->setTextFormat(Qt::PlainText);
    intactNotesLabel->setWordWrap(true);
    layout->addWidget(intactNotesLabel);

    const auto figures = check::strengthQuantities();
    strengthTable = new QTableWidget(static_cast<int>(figures.size()), 3, content);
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

    strengthLabel = new QLabel(content);
    strengthLabel->setObjectName(QStringLiteral("strengthSaid"));
    strengthLabel->setTextFormat(Qt::PlainText);
    strengthLabel->setWordWrap(true);
    layout->addWidget(strengthLabel);

    notesLabel = new QLabel(content);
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

    showIntactStability(result);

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

void StabilityPanel::showIntactStability(const check::DesignCheckResult& result)
{
    const IntactStabilityTables tables = intactStabilityTables(result, numbers_.separators());
    tanksLabel->setText(qText(tables.tanks));
    intactTable->setEnabled(true);
    fillTable(intactTable, tables.figures);
    criteriaTable->setEnabled(true);
    fillTable(criteriaTable, tables.criteria);
    for (int row = 0; row < criteriaTable->rowCount() && row < static_cast<int>(tables.met.size()); ++row) {
        for (int column : {1, 2}) {
            const std::optional<bool> met = tables.met[static_cast<std::size_t>(row)][column == 1 ? 0 : 1];
            QTableWidgetItem* item = criteriaTable->item(row, column);
            item->setBackground(met ? QBrush(*met ? kMetTint : kNotMetTint) : QBrush());
        }
    }
    QStringList notes;
    for (const std::string& note : tables.notes)
        notes.append(qText(note));
    intactNotesLabel->setText(notes.join(QLatin1Char('\n')));
    gzChart->showStability(result);
}

void StabilityPanel::clear()
{
    kgLabel->clear();
    tanksLabel->clear();
    for (QTableWidget* table : {intactTable, criteriaTable}) {
        table->setEnabled(false);
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 1; column < table->columnCount(); ++column) {
                table->item(row, column)->setText(QString());
                table->item(row, column)->setBackground(QBrush());
            }
        }
    }
    intactNotesLabel->clear();
    gzChart->showNothing();
    strengthTable->setEnabled(false);
    for (int row = 0; row < strengthTable->rowCount(); ++row)
        strengthTable->item(row, 1)->setText(QString());
    strengthLabel->clear();
    notesLabel->clear();
}

} // namespace dravelin

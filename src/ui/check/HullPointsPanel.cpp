#include "ui/check/HullPointsPanel.h"

#include "core/check/CheckNumberText.h"
#include "core/check/MotionChoices.h"
#include "core/report/MotionTables.h"
#include "ui/common/QtText.h"

#include <QBrush>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace dravelin {

namespace {

constexpr int kColumns = 4; // name, x, y, z
const QColor kBadCell{255, 214, 214};

const QStringList& pointHeader()
{
    static const QStringList header{QStringLiteral("Name"), QStringLiteral("x (m)"), QStringLiteral("y (m)"),
                                    QStringLiteral("z (m)")};
    return header;
}

QTableWidget* pointTable(int rows, QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* table = new QTableWidget(rows, kColumns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(pointHeader());
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

} // namespace

HullPointsPanel::HullPointsPanel(NumberText numbers, QWidget* parent)
    : QWidget(parent)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("pointsPage"));
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(
        QStringLiteral("Points on the hull, m: x forward from midships, y to port, z up from the keel. The bow "
                       "is always worked out; up to %1 points of your own besides it.")
            .arg(check::kMaxHullPoints),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* tables = new QHBoxLayout;
    pointsTable = pointTable(0, this, "hullPoints", QStringLiteral("Points on the hull"));
    // One tab stop: Tab moves on, arrows and typing edit the cells.
    pointsTable->setTabKeyNavigation(false);
    pointsTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Four rows in view, the rest scrolled to: the points' motions below
    // need the page's height more.
    const int rowHeight = pointsTable->fontMetrics().height() + 8;
    pointsTable->verticalHeader()->setDefaultSectionSize(rowHeight);
    pointsTable->setFixedHeight(pointsTable->horizontalHeader()->sizeHint().height() + 4 * rowHeight + 4);
    bowTable = pointTable(1, this, "bowPoint", QStringLiteral("The bow"));
    bowTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bowTable->setFocusPolicy(Qt::NoFocus);
    bowTable->setSelectionMode(QAbstractItemView::NoSelection);
    bowTable->setFixedHeight(bowTable->horizontalHeader()->sizeHint().height() + bowTable->fontMetrics().height() + 12);
    for (int column = 0; column < kColumns; ++column)
        bowTable->setItem(0, column, new QTableWidgetItem(column == 0 ? QStringLiteral("bow") : QString()));

    auto* ownColumn = new QVBoxLayout;
    ownColumn->addWidget(pointsTable);
    auto* buttons = new QHBoxLayout;
    addButton = new QPushButton(QStringLiteral("&Add point"), this);
    addButton->setObjectName(QStringLiteral("addHullPoint"));
    removeButton = new QPushButton(QStringLiteral("&Remove point"), this);
    removeButton->setObjectName(QStringLiteral("removeHullPoint"));
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch(1);
    ownColumn->addLayout(buttons);
    auto* bowColumn = new QVBoxLayout;
    auto* bowLabel = new QLabel(QStringLiteral("The bow, at the stem's deck:"), this);
    bowLabel->setBuddy(bowTable);
    bowColumn->addWidget(bowLabel);
    bowColumn->addWidget(bowTable);
    bowColumn->addStretch(1);
    tables->addLayout(ownColumn, 3);
    tables->addLayout(bowColumn, 2);
    layout->addLayout(tables);

    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("pointsProblem"));
    problemLabel->setTextFormat(Qt::PlainText);
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color:#a00000"));
    problemLabel->hide();
    layout->addWidget(problemLabel);

    const std::span<const PointFigure> figures = pointFigures();
    resultsTable = new QTableWidget(0, 5 + static_cast<int>(figures.size()), this);
    resultsTable->setObjectName(QStringLiteral("pointResults"));
    resultsTable->setAccessibleName(QStringLiteral("Motions of the points"));
    resultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTable->setTabKeyNavigation(false);
    resultsTable->verticalHeader()->hide();
    resultsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultsTable->setMinimumHeight(120);
    layout->addWidget(resultsTable, 1);

    connect(addButton, &QPushButton::clicked, this, &HullPointsPanel::addPoint);
    connect(removeButton, &QPushButton::clicked, this, &HullPointsPanel::removePoint);
    connect(pointsTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem*) { readPoints(); });
    updateButtons();
}

void HullPointsPanel::setRow(int row, const check::HullPoint& point)
{
    const Separators& separators = numbers_.separators();
    pointsTable->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(point.name)));
    int column = 1;
    for (const double coordinate : {point.x, point.y, point.z}) {
        auto* item = new QTableWidgetItem(qText(check::checkNumberText(coordinate, 2, separators)));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pointsTable->setItem(row, column++, item);
    }
}

void HullPointsPanel::setPoints(const std::vector<check::HullPoint>& points)
{
    const QSignalBlocker quiet(pointsTable);
    pointsTable->setRowCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        setRow(static_cast<int>(i), points[i]);
    updateButtons();
}

void HullPointsPanel::updateButtons()
{
    addButton->setEnabled(pointsTable->rowCount() < static_cast<int>(check::kMaxHullPoints));
    removeButton->setEnabled(pointsTable->rowCount() > 0);
}

void HullPointsPanel::addPoint()
{
    const int row = pointsTable->rowCount();
    if (row >= static_cast<int>(check::kMaxHullPoints))
        return;
    // A name not yet taken, at midships on the centreline and the deck:
    // the engineer moves it from there.
    QString name;
    for (int n = row + 1;; ++n) {
        name = QStringLiteral("point %1").arg(n);
        bool taken = false;
        for (int other = 0; other < row; ++other)
            if (const QTableWidgetItem* item = pointsTable->item(other, 0); item && item->text().trimmed() == name)
                taken = true;
        if (!taken)
            break;
    }
    {
        const QSignalBlocker quiet(pointsTable);
        pointsTable->insertRow(row);
        setRow(row, {name.toStdString(), 0.0, 0.0, mouldedDepth_});
    }
    updateButtons();
    pointsTable->setCurrentCell(row, 0);
    readPoints();
}

void HullPointsPanel::removePoint()
{
    if (pointsTable->rowCount() == 0)
        return;
    const int current = pointsTable->currentRow();
    {
        const QSignalBlocker quiet(pointsTable);
        pointsTable->removeRow(current >= 0 ? current : pointsTable->rowCount() - 1);
    }
    updateButtons();
    readPoints();
}

void HullPointsPanel::readPoints()
{
    std::vector<check::HullPoint> points;
    QString problem;
    const QSignalBlocker quiet(pointsTable); // the marks are no edits
    const QStringList& header = pointHeader();
    for (int row = 0; row < pointsTable->rowCount(); ++row) {
        check::HullPoint point;
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem* item = pointsTable->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                pointsTable->setItem(row, column, item);
            }
            const QString text = item->text();
            QString cellProblem;
            if (column == 0) {
                const QString name = text.trimmed();
                point.name = name.toStdString();
                if (name.isEmpty()) {
                    cellProblem = QStringLiteral("point %1 has no name").arg(row + 1);
                } else if (name.compare(QStringLiteral("bow"), Qt::CaseInsensitive) == 0) {
                    cellProblem =
                        QStringLiteral("point %1 is named \u201c%2\u201d, the bow's own name").arg(row + 1).arg(name);
                } else {
                    for (int other = 0; other < row; ++other)
                        if (const QTableWidgetItem* before = pointsTable->item(other, 0);
                            before && before->text().trimmed().compare(name, Qt::CaseInsensitive) == 0)
                            cellProblem = QStringLiteral("points %1 and %2 are both named \u201c%3\u201d")
                                              .arg(other + 1)
                                              .arg(row + 1)
                                              .arg(name);
                }
            } else {
                std::optional<double> value;
                if (const std::optional<DecimalNumber> parsed = numbers_.parse(text.toStdString())) {
                    try {
                        value = NumberText::toDouble(*parsed).value();
                    } catch (const ArithmeticError&) {
                        // beyond the double range: no coordinate either
                    }
                }
                if (value)
                    (column == 1 ? point.x : column == 2 ? point.y : point.z) = *value;
                else
                    cellProblem = QStringLiteral("%1 of point %2 must be a number, not \u201c%3\u201d")
                                      .arg(QString(header[column]).section(QLatin1Char(' '), 0, 0))
                                      .arg(row + 1)
                                      .arg(text);
            }
            item->setBackground(cellProblem.isEmpty() ? QBrush() : QBrush(kBadCell));
            item->setToolTip(cellProblem);
            if (problem.isEmpty() && !cellProblem.isEmpty())
                problem = cellProblem;
        }
        points.push_back(std::move(point));
    }
    if (!problem.isEmpty()) {
        problem[0] = problem[0].toUpper();
        showProblem(problem + QStringLiteral("; the check keeps the points it had."));
        return;
    }
    showProblem(QString());
    emit pointsChosen(points);
}

void HullPointsPanel::showProblem(const QString& problem)
{
    problemLabel->setText(problem);
    problemLabel->setVisible(!problem.isEmpty());
}

void HullPointsPanel::showResult(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result)
{
    const Separators& separators = numbers_.separators();
    mouldedDepth_ = inputs.mouldedDepth;
    const check::HullPoint bow = check::bowPoint(inputs.length, inputs.mouldedDepth);
    int column = 1;
    for (const double coordinate : {bow.x, bow.y, bow.z}) {
        QTableWidgetItem* item = bowTable->item(0, column++);
        item->setText(qText(check::checkNumberText(coordinate, 2, separators)));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    const DesignReport::Table table = dravelin::pointsTable(result, separators);
    QStringList header{qText(table.header.caption)};
    for (const std::string& cell : table.header.cells)
        header.append(qText(cell));
    resultsTable->setColumnCount(static_cast<int>(header.size()));
    resultsTable->setHorizontalHeaderLabels(header);
    resultsTable->setRowCount(static_cast<int>(table.rows.size()));
    for (int row = 0; row < resultsTable->rowCount(); ++row) {
        const DesignReport::Row& shown = table.rows[static_cast<std::size_t>(row)];
        resultsTable->setItem(row, 0, new QTableWidgetItem(qText(shown.caption)));
        for (std::size_t cell = 0; cell < shown.cells.size(); ++cell) {
            auto* item = new QTableWidgetItem(qText(shown.cells[cell]));
            if (cell > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            resultsTable->setItem(row, static_cast<int>(cell) + 1, item);
        }
    }
}

void HullPointsPanel::clear()
{
    resultsTable->setRowCount(0);
}

} // namespace dravelin

#include "ui/check/SiteScatterView.h"

#include "core/check/CheckNumberText.h"
#include "core/report/MotionTables.h"
#include "ui/check/CheckOptionBoxes.h"
#include "ui/check/SiteScatterModel.h"
#include "ui/common/QtText.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dravelin {

namespace {

// Plain text keeps a file name or a problem holding characters such as "<" from being read as
// markup. The text can be selected, so a figure can be copied out of the window.
QLabel* figureLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

SiteScatterView::SiteScatterView(NumberText numbers, QWidget* parent)
    : QGroupBox(QStringLiteral("Site"), parent)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("siteGroup"));
    auto* layout = new QVBoxLayout(this);

    fileLabel = figureLabel(this, "siteFile");
    fileLabel->setText(QStringLiteral("No site: open its scatter diagram with Site\u2026"));
    layout->addWidget(fileLabel);

    auto* settings = new QHBoxLayout;
    conditionBox = new QComboBox(this);
    conditionBox->setObjectName(QStringLiteral("siteCondition"));
    conditionBox->addItem(QStringLiteral("Ballast"));
    conditionBox->addItem(QStringLiteral("Loaded"));
    conditionBox->setAccessibleName(QStringLiteral("Condition"));
    heaveLimitBox = new QDoubleSpinBox(this);
    setUpCheckOptionBox(heaveLimitBox, checkOptionRow("heave_limit"));
    yearsBox = new QDoubleSpinBox(this);
    setUpCheckOptionBox(yearsBox, checkOptionRow("years"));
    auto* conditionLabel = new QLabel(QStringLiteral("Condition:"), this);
    conditionLabel->setBuddy(conditionBox);
    auto* limitLabel = checkOptionLabel(checkOptionRow("heave_limit"), heaveLimitBox, this);
    auto* yearsLabel = checkOptionLabel(checkOptionRow("years"), yearsBox, this);
    settings->addWidget(conditionLabel);
    settings->addWidget(conditionBox);
    settings->addSpacing(8);
    settings->addWidget(limitLabel);
    settings->addWidget(heaveLimitBox);
    settings->addSpacing(8);
    settings->addWidget(yearsLabel);
    settings->addWidget(yearsBox);
    settings->addStretch(1);
    layout->addLayout(settings);

    auto* body = new QVBoxLayout;
    model = new SiteScatterModel(numbers_.separators(), this);
    scatterTable = new QTableView(this);
    scatterTable->setObjectName(QStringLiteral("siteScatter"));
    scatterTable->setModel(model);
    scatterTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    scatterTable->setSelectionMode(QAbstractItemView::SingleSelection);
    scatterTable->horizontalHeader()->setDefaultSectionSize(
        scatterTable->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 6);
    scatterTable->horizontalHeader()->setMinimumSectionSize(24);
    scatterTable->verticalHeader()->setDefaultSectionSize(scatterTable->fontMetrics().height() + 4);
    scatterTable->setMinimumHeight(160);
    body->addWidget(scatterTable, 1);

    auto* figures = new QVBoxLayout;
    operabilityLabel = figureLabel(this, "siteOperability");
    longTermHeaveLabel = figureLabel(this, "siteLongTermHeave");
    worstSeaStateLabel = figureLabel(this, "siteWorstSeaState");
    legendLabel = figureLabel(this, "siteLegend");
    figures->addWidget(operabilityLabel);
    figures->addWidget(longTermHeaveLabel);
    figures->addWidget(worstSeaStateLabel);
    longTermMotionsLabel = figureLabel(this, "siteLongTermMotions");
    longTermMotionsLabel->hide();
    figures->addWidget(longTermMotionsLabel);
    limitsTable = new QTableWidget(0, 5, this);
    limitsTable->setObjectName(QStringLiteral("siteLimits"));
    limitsTable->setAccessibleName(QStringLiteral("The site's limits and the operability of each"));
    limitsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    limitsTable->setTabKeyNavigation(false);
    limitsTable->setSelectionMode(QAbstractItemView::NoSelection);
    limitsTable->verticalHeader()->hide();
    limitsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    limitsTable->hide();
    figures->addWidget(limitsTable);
    figures->addWidget(legendLabel);
    body->addLayout(figures);
    layout->addLayout(body, 1);

    problemLabel = figureLabel(this, "siteProblem");
    problemLabel->setStyleSheet(QStringLiteral("color:#a00000"));
    layout->addWidget(problemLabel);

    connect(conditionBox, &QComboBox::currentIndexChanged, this, [this](int) { showCondition(); });
    const auto changed = [this](double) { emit settingsChanged(heaveLimit(), years()); };
    connect(heaveLimitBox, &QDoubleSpinBox::valueChanged, this, changed);
    connect(yearsBox, &QDoubleSpinBox::valueChanged, this, changed);
}

check::SiteConditionKind SiteScatterView::condition() const
{
    // Every index but 1 gives Ballast, including the -1 of a box without a selection.
    return conditionBox->currentIndex() == 1 ? check::SiteConditionKind::Loaded : check::SiteConditionKind::Ballast;
}

double SiteScatterView::heaveLimit() const
{
    return heaveLimitBox->value();
}

double SiteScatterView::years() const
{
    return yearsBox->value();
}

void SiteScatterView::showSite(const QString& fileName, const dravelin::ScatterDiagram& diagram,
                               const check::SiteCheck& site, const check::MotionLimits& limits)
{
    diagram_ = diagram;
    site_ = site;
    limits_ = limits;
    showLimits();
    fileLabel->setText(QStringLiteral("%1: %2 sea states, %3 of them occurring, periods as %4")
                           .arg(fileName)
                           .arg(site.seaStates.size())
                           .arg(site.occurringSeaStates)
                           .arg(site.periodKind == dravelin::ScatterPeriod::Peak
                                    ? QStringLiteral("peak periods Tp")
                                    : QStringLiteral("zero-crossing periods Tz")));
    {
        // The boxes follow the site as computed, without asking again; a
        // box that already holds the site's value is left alone, so that
        // the figure being typed into it (0.5 on the way to 0.52) is not
        // written over under the cursor.
        const QSignalBlocker limit(heaveLimitBox);
        const QSignalBlocker years(yearsBox);
        if (heaveLimitBox->value() != site.settings.heaveLimit)
            heaveLimitBox->setValue(site.settings.heaveLimit);
        if (yearsBox->value() != site.settings.years)
            yearsBox->setValue(site.settings.years);
    }
    legendLabel->setText(
        QStringLiteral("Rows Hs (m), columns %1 (s); green: within the limit, red: beyond it")
            .arg(site.periodKind == dravelin::ScatterPeriod::Peak ? QStringLiteral("Tp") : QStringLiteral("Tz")));
    problemLabel->clear();
    const int columns = model->columnCount();
    showCondition();
    // A new file's occurrences may be wider than the last one's.
    if (columns != model->columnCount() || fileName != shownFile_)
        scatterTable->resizeColumnsToContents();
    shownFile_ = fileName;
}

void SiteScatterView::showFileProblem(const QString& problem)
{
    // Only the label changes: the kept site, the table and the figures are left alone.
    problemLabel->setText(problem);
}

void SiteScatterView::showSettingsProblem(const QString& problem)
{
    problemLabel->setText(problem);
}

void SiteScatterView::showCondition()
{
    if (!site_ || !diagram_)
        return;
    const check::SiteConditionKind kind = condition();
    model->showSite(&*diagram_, &*site_, kind);
    const check::SiteCondition& verdict = site_->condition(kind);
    const Separators& separators = numbers_.separators();
    const auto text = [&](double value, int decimals) {
        return qText(check::checkNumberText(value, decimals, separators));
    };
    const QString years = text(site_->settings.years, 0);
    // With limits beside the heave's, the operability is the time within
    // every one of them; each one's own is in the table of the limits.
    if (verdict.operabilityByLimit.size() > 1)
        operabilityLabel->setText(QStringLiteral("Operability: %1 % of the time within every limit")
                                      .arg(text(verdict.operability * 100.0, 1)));
    else
        operabilityLabel->setText(QStringLiteral("Operability: %1 % of the time within %2 m")
                                      .arg(text(verdict.operability * 100.0, 1), text(site_->settings.heaveLimit, 2)));
    longTermHeaveLabel->setText(
        QStringLiteral("Long-term heave: %1 m in %2 years").arg(text(verdict.longTermHeave, 2), years));
    worstSeaStateLabel->setText(
        QStringLiteral("Worst sea state: Hs %1 m, Tp %2 s, significant heave %3 m")
            .arg(text(verdict.worstHs, 2), text(verdict.worstTp, 2), text(verdict.worstSignificantHeave, 2)));

    // The motions' long-term figures, where the site was checked with them.
    if (verdict.operabilityByLimit.empty()) {
        longTermMotionsLabel->clear();
        longTermMotionsLabel->hide();
        return;
    }
    QString motions = QStringLiteral("Long-term pitch %1 deg").arg(text(verdict.longTermPitch, 2));
    if (verdict.longTermRoll)
        motions += QStringLiteral(", roll %1 deg").arg(text(*verdict.longTermRoll, 2));
    motions += QStringLiteral(", relative motion at the bow %1 m").arg(text(verdict.longTermRelativeMotion, 2));
    if (!verdict.longTermAcceleration.empty()) {
        QStringList accelerations;
        for (const check::SiteCondition::PointFigure& point : verdict.longTermAcceleration)
            accelerations.append(
                QStringLiteral("%1 %2 m/s\u00b2").arg(QString::fromStdString(point.point), text(point.value, 2)));
        motions += QStringLiteral("; vertical acceleration at ") + accelerations.join(QStringLiteral(", "));
    }
    motions += QStringLiteral(" in %1 years").arg(years);
    longTermMotionsLabel->setText(motions);
    longTermMotionsLabel->show();
}

void SiteScatterView::showLimits()
{
    const DesignReport::Table table = siteLimitsTable(*site_, limits_, numbers_.separators());
    limitsTable->setVisible(!table.rows.empty());
    QStringList header{qText(table.header.caption)};
    for (const std::string& cell : table.header.cells)
        header.append(qText(cell));
    limitsTable->setColumnCount(static_cast<int>(header.size()));
    limitsTable->setHorizontalHeaderLabels(header);
    limitsTable->setRowCount(static_cast<int>(table.rows.size()));
    for (int row = 0; row < limitsTable->rowCount(); ++row) {
        const DesignReport::Row& shown = table.rows[static_cast<std::size_t>(row)];
        limitsTable->setItem(row, 0, new QTableWidgetItem(qText(shown.caption)));
        for (std::size_t cell = 0; cell < shown.cells.size(); ++cell) {
            auto* item = new QTableWidgetItem(qText(shown.cells[cell]));
            if (cell != 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            limitsTable->setItem(row, static_cast<int>(cell) + 1, item);
        }
    }
}

} // namespace dravelin

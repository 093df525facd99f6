#include "ui/check/DesignCheckWindow.h"

#include "core/check/CheckCurves.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckOptions.h"
#include "core/check/CheckQuantities.h"
#include "core/report/MotionTables.h"
#include "core/report/MotionTexts.h"
#include "core/sea/ScatterDiagram.h"
#include "ui/charts/ChartContextMenu.h"
#include "ui/charts/CheckChart.h"
#include "ui/charts/RollChart.h"
#include "ui/check/CheckOptionBoxes.h"
#include "ui/check/HullPointsPanel.h"
#include "ui/check/PitchChart.h"
#include "ui/check/SeaChoice.h"
#include "ui/check/SeaGroup.h"
#include "ui/check/SiteScatterView.h"
#include "ui/check/StabilityPanel.h"
#include "ui/common/CopiedTable.h"
#include "ui/common/QtText.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/SiteFile.h"
#include "ui/common/ToolWindow.h"
#include "ui/common/WindowLook.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace dravelin {

DesignCheckWindow::DesignCheckWindow(const QString& resultsTitle, const check::DesignCheckInputs& inputs,
                                     NumberText numbers, QWidget* parent)
    : QWidget(parent)
    , inputs_(inputs)
    , numbers_(std::move(numbers))
{
    setObjectName(QStringLiteral("DesignCheck"));
    setWindowTitle(QStringLiteral("Design check - %1").arg(resultsTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());

    // One column, so that the window fits a laptop screen: the damping and
    // the sea on top, then the figures above and the charts and the site's
    // parts below, the boundary between them movable.
    auto* layout = new QVBoxLayout(this);
    seaGroup_ = new SeaGroup(inputs.waveHeight, numbers_, this);
    // One page each, so the window keeps the height of its table and chart.
    auto* parts = new QTabWidget(this);
    parts->setObjectName(QStringLiteral("checkParts"));
    siteView_ = new SiteScatterView(numbers_, parts);
    stabilityPanel_ = new StabilityPanel(numbers_, parts);
    pitchChart_ = new PitchChart(parts);
    ChartContextMenu::attachTo(pitchChart_, [this] { return tableText(); });
    // The roll page: why a condition shows no roll, above the chart.
    auto* rollPage = new QWidget(parts);
    rollPage->setObjectName(QStringLiteral("rollPage"));
    auto* rollLayout = new QVBoxLayout(rollPage);
    rollLayout->setContentsMargins(0, 0, 0, 0);
    rollNote_ = new QLabel(rollPage);
    rollNote_->setObjectName(QStringLiteral("rollNote"));
    rollNote_->setTextFormat(Qt::PlainText);
    rollNote_->setWordWrap(true);
    rollNote_->hide();
    rollChart_ = new RollChart(numbers_.separators(), rollPage);
    rollChart_->setAccessibleName(rollChart_->chart()->title());
    ChartContextMenu::attachTo(rollChart_, [this] { return tableText(); });
    rollLayout->addWidget(rollNote_);
    rollLayout->addWidget(rollChart_, 1);
    auto* rollCaveat = new QLabel(qText(kRollDampingCaveat), rollPage);
    rollCaveat->setObjectName(QStringLiteral("rollCaveat"));
    rollCaveat->setTextFormat(Qt::PlainText);
    rollCaveat->setWordWrap(true);
    rollLayout->addWidget(rollCaveat);
    pointsPanel_ = new HullPointsPanel(numbers_, parts);
    pointsPanel_->setPoints(inputs.motions.points);

    auto* dampingRow = new QHBoxLayout;
    dampingBox_ = new QDoubleSpinBox(this);
    setUpCheckOptionBox(dampingBox_, checkOptionRow("damping"));
    // The box's bottom, 0, is no ratio but the hull's own radiated waves
    // (see RadiationDamping), and that is where the check starts: a ratio
    // of critical is the engineer's choice, the same at every frequency.
    dampingBox_->setMinimum(0.0);
    dampingBox_->setSpecialValueText(QString::fromLatin1(kRadiationDampingText));
    dampingBox_->setValue(inputs.motions.radiationDamping ? 0.0 : inputs.dampingRatio);
    dampingBox_->setToolTip(qText(kRadiationDampingCaveat));
    auto* dampingLabel = checkOptionLabel(checkOptionRow("damping"), dampingBox_, this);
    dampingRow->addWidget(dampingLabel);
    dampingRow->addWidget(dampingBox_);
    // The check's further options, those without a place of their own
    // here: a typed box each, in the table's order, beside the damping,
    // on a strip that scrolls sideways, so that the window keeps to a
    // laptop's screen however many options the table has.
    auto* furtherStrip = new QScrollArea(this);
    furtherStrip->setObjectName(QStringLiteral("furtherCheckOptions"));
    furtherStrip->setFrameShape(QFrame::NoFrame);
    furtherStrip->setWidgetResizable(true);
    furtherStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* furtherWidget = new QWidget(furtherStrip);
    auto* furtherOptions = new QHBoxLayout(furtherWidget);
    furtherOptions->setContentsMargins(0, 0, 0, 0);
    for (const check::CheckOptionRow& row : check::checkOptions()) {
        // A row without a box of its own (an option set elsewhere, the
        // points with their table) gets no typed box here; a text option's
        // box holds its whole value, every item of a repeatable one too.
        if (hasOwnPlace(row) || row.kind == check::CheckOptionKind::File || row.box.objectName.empty())
            continue;
        auto* box = new QLineEdit(furtherWidget);
        setUpCheckOptionBox(box, row);
        if (row.kind == check::CheckOptionKind::Text) {
            const QString items = row.repeatable
                                      ? QStringLiteral("%1%2 %1")
                                            .arg(qText(row.valueName))
                                            .arg(QChar::fromLatin1(check::listSeparator(numbers_.separators())))
                                      : qText(row.valueName);
            box->setPlaceholderText(items);
            box->setToolTip(items);
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(items) +
                                 box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2 +
                                 box->textMargins().left() + box->textMargins().right() + 8);
            furtherOptions->addWidget(checkOptionLabel(row, box, furtherWidget));
            furtherOptions->addWidget(box);
            const std::string keyword(row.keyword);
            connect(box, &QLineEdit::textEdited, this,
                    [this, keyword, box] { chooseTextOption(keyword, box->text()); });
            continue;
        }
        // Wide enough for a number such as "1,234.56" as typed: the strip
        // scrolls rather than squeezing its boxes to a sliver.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0,000.000")) +
                             box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2 + box->textMargins().left() +
                             box->textMargins().right() + 8);
        if (row.defaultValue)
            box->setText(qText(check::checkNumberText(*row.defaultValue, row.box.decimals, numbers_.separators())));
        furtherOptions->addWidget(checkOptionLabel(row, box, furtherWidget));
        furtherOptions->addWidget(box);
        const std::string keyword(row.keyword);
        connect(box, &QLineEdit::textEdited, this, [this, keyword, box] { chooseFurtherOption(keyword, box->text()); });
    }
    furtherOptions->addStretch(1);
    furtherStrip->setWidget(furtherWidget);
    furtherStrip->setMinimumHeight(furtherWidget->sizeHint().height() +
                                   furtherStrip->horizontalScrollBar()->sizeHint().height());
    dampingRow->addWidget(furtherStrip, 1);
    layout->addLayout(dampingRow);
    optionProblem_ = new QLabel(this);
    optionProblem_->setObjectName(QStringLiteral("optionProblem"));
    optionProblem_->setTextFormat(Qt::PlainText);
    optionProblem_->setStyleSheet(QStringLiteral("color:#a00000"));
    optionProblem_->hide();
    layout->addWidget(optionProblem_);
    layout->addWidget(seaGroup_);

    auto* details = new QScrollArea(this);
    details->setObjectName(QStringLiteral("checkDetails"));
    details->setWidgetResizable(true);
    details->setFrameShape(QFrame::NoFrame);
    details->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    details->setMinimumHeight(120);
    auto* figures = new QWidget(details);
    auto* figuresLayout = new QVBoxLayout(figures);
    figuresLayout->setContentsMargins(0, 0, 0, 0);
    details->setWidget(figures);

    sea_ = new QLabel(figures);
    sea_->setObjectName(QStringLiteral("checkSea"));
    sea_->setTextFormat(Qt::PlainText);
    sea_->setWordWrap(true);
    figuresLayout->addWidget(sea_);

    table_ = new QTableWidget(static_cast<int>(check::checkFigures().size()), 4, figures);
    table_->setObjectName(QStringLiteral("checkTable"));
    table_->setAccessibleName(QStringLiteral("Design check table"));
    // One tab stop: Tab moves on to the chart, not through every cell.
    table_->setTabKeyNavigation(false);
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Quantity"), QStringLiteral("Ballast"), QStringLiteral("Loaded"), QStringLiteral("Unit")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const check::CheckQuantity& check = check::checkFigures()[static_cast<std::size_t>(row)];
        table_->setItem(row, 0, new QTableWidgetItem(QString::fromLatin1(check.quantity)));
        table_->setItem(row, 3, new QTableWidgetItem(QString::fromLatin1(check.unit)));
        for (int column : {1, 2}) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    // Compact rows, all in view without scrolling.
    const int rowHeight = table_->fontMetrics().height() + 6;
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + table_->rowCount() * rowHeight + 4);
    figuresLayout->addWidget(table_);

    notes_ = new QLabel(figures);
    notes_->setObjectName(QStringLiteral("checkNotes"));
    notes_->setTextFormat(Qt::RichText);
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figuresLayout->addWidget(notes_);
    figuresLayout->addStretch(1);

    auto* chart = new CheckChart(numbers_.separators());
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("checkChart"));
    chartView_->setAccessibleName(chart->title());
    chartView_->setAccessibleDescription(
        QStringLiteral("The wave spectrum, each condition's heave response spectrum and RAO over the wave frequency"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(560, 300);
    ChartContextMenu::attachTo(chartView_, [this] { return tableText(); });

    // The figures above, the chart below, the boundary between them movable:
    // on a laptop screen of 768 px the figures scroll in their own pane and
    // the chart keeps a useful height.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("checkSplitter"));
    splitter->setChildrenCollapsible(false);
    auto* chartPane = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartPane);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(chartView_, 1);
    chartLayout->addWidget(legendOf(chart));
    // Each page scrolls what the window has no room for, rather than
    // squeezing its tables and notes into one another: on a laptop screen
    // the pages are lower than their parts' own height.
    const auto scrolling = [parts](QWidget* page, const char* name) {
        auto* area = new QScrollArea(parts);
        area->setObjectName(QString::fromLatin1(name));
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        return area;
    };
    // The heave chart, the window's first page, keeps the room it needs
    // for its axes and legend: the pages are never lower than it.
    QScrollArea* heavePage = scrolling(chartPane, "heavePage");
    heavePage->setMinimumSize(chartPane->minimumSizeHint());
    parts->addTab(heavePage, QStringLiteral("Heave"));
    parts->addTab(scrolling(siteView_, "sitePage"), QStringLiteral("Site"));
    parts->addTab(scrolling(stabilityPanel_, "stabilityPage"), QStringLiteral("Stability and strength"));
    parts->addTab(scrolling(pitchChart_, "pitchPage"), QStringLiteral("Pitch"));
    parts->addTab(scrolling(rollPage, "rollPageArea"), QStringLiteral("Roll"));
    parts->addTab(scrolling(pointsPanel_, "pointsPage"), QStringLiteral("Points"));
    parts->setCurrentIndex(0);
    splitter->addWidget(details);
    splitter->addWidget(parts);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    // Ctrl+C copies the whole check from the table, which selects nothing of
    // its own, and from anywhere else in the window but a box with a
    // selection of its own.
    auto* copy = new QAction(QStringLiteral("Copy check"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &DesignCheckWindow::copyTable);
    addAction(copy);
    table_->installEventFilter(this);

    // Closed from the keyboard as the study window is: Escape or Ctrl+W.
    addCloseKeys(*this)->setObjectName(QStringLiteral("closeCheck"));

    connect(dampingBox_, &QDoubleSpinBox::valueChanged, this, [this](double) { recompute(); });
    connect(seaGroup_, &SeaGroup::seaChosen, this, &DesignCheckWindow::chooseSea);
    connect(seaGroup_, &SeaGroup::siteRequested, this, &DesignCheckWindow::chooseSite);
    connect(siteView_, &SiteScatterView::settingsChanged, this, &DesignCheckWindow::changeSiteSettings);
    connect(stabilityPanel_, &StabilityPanel::kgChosen, this, &DesignCheckWindow::chooseKg);
    connect(pointsPanel_, &HullPointsPanel::pointsChosen, this, &DesignCheckWindow::choosePoints);
    recompute();
    // As tall as the figures and a full chart need, but within the screen:
    // the splitter gives the chart what is left.
    QSize size = sizeHint().expandedTo(QSize(780, 820));
    if (const QScreen* shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size() - QSize(16, 48));
    resize(size);
}

bool DesignCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    // One key stroke can arrive here twice. Accepting the ShortcutOverride claims the key for the
    // table, so Qt sends it on as a KeyPress instead of firing the window's shortcut; copying only
    // on the KeyPress makes it one copy.
    if (watched == table_ && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            copyTable();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DesignCheckWindow::setDampingRatio(double zeta)
{
    dampingBox_->setValue(zeta); // recomputes through valueChanged when it changes
    if (inputs_.motions.radiationDamping || dampingBox_->value() != inputs_.dampingRatio)
        recompute();
}

void DesignCheckWindow::setRadiationDamping()
{
    dampingBox_->setValue(dampingBox_->minimum());
    if (!inputs_.motions.radiationDamping)
        recompute();
}

double DesignCheckWindow::dampingRatio() const
{
    // The ratio the check used, as the box rounded it, which need not equal the number passed to
    // setDampingRatio.
    return inputs_.dampingRatio;
}

bool DesignCheckWindow::radiationDamping() const
{
    return inputs_.motions.radiationDamping;
}

QChart* DesignCheckWindow::chart() const
{
    return chartView_->chart();
}

CheckChart* DesignCheckWindow::checkChart() const
{
    // Holds because the constructor gives the view a CheckChart.
    return static_cast<CheckChart*>(chartView_->chart());
}

void DesignCheckWindow::recompute()
{
    // The box's bottom is the radiation damping; the ratio the check keeps
    // then is the last one given, unused by heave and pitch.
    if (dampingBox_->value() <= dampingBox_->minimum()) {
        inputs_.motions.radiationDamping = true;
    } else {
        inputs_.motions.radiationDamping = false;
        inputs_.dampingRatio = dampingBox_->value();
    }
    outcome_ = check::runDesignCheck(inputs_, numbers_.separators());
    if (outcome_.result)
        showResult(*outcome_.result);
    else
        showError(*outcome_.error);
}

void DesignCheckWindow::showResult(const check::DesignCheckResult& result)
{
    const Separators& separators = numbers_.separators();
    const auto text = [&](const std::optional<double>& value, int decimals) {
        return qText(check::checkNumberText(value, decimals, separators));
    };
    sea_->setText(QStringLiteral("Sea (Hs %1 m as typed): Hs from the check's spectrum %2 m, peak frequency %3 rad/s, "
                                 "peak period %4 s")
                      .arg(text(inputs_.waveHeight, 2), text(result.sea.hsFromSpectrum, 2),
                           text(result.sea.peakFrequency, 3), text(result.sea.peakPeriod, 2)));
    table_->setEnabled(true);
    // The table's figures keep three significant figures when small: a
    // significant heave of a few centimetres in a sea of 1 m is no "0.00".
    const auto figure = [&](const std::optional<double>& value, int decimals) {
        return qText(check::checkFigureText(value, decimals, separators));
    };
    setFigures([&](int row) {
        const check::CheckQuantity& check = check::checkFigures()[static_cast<std::size_t>(row)];
        return std::pair{figure(check.value(result.ballast), check.decimals),
                         figure(check.value(result.loaded), check.decimals)};
    });

    QString notes;
    for (std::size_t i = 0; i < result.notes.size(); ++i) {
        const bool warning = check::isWarningNote(i, result.notes.size());
        const QString sentence = qText(result.notes[i]).toHtmlEscaped();
        notes += warning ? QStringLiteral("<p style=\"color:#a00000\">\u26a0 Warning: %1</p>").arg(sentence)
                         : QStringLiteral("<p>%1</p>").arg(sentence);
    }
    notes_->setText(notes);
    checkChart()->showCheck(inputs_, result);
    stabilityPanel_->showResult(result);
    pitchChart_->showPitch(inputs_, result);
    rollChart_->showRoll(inputs_, result);
    const QString rollNote = qText(rollAbsenceNote(result, separators));
    rollNote_->setText(rollNote);
    rollNote_->setVisible(!rollNote.isEmpty());
    pointsPanel_->showResult(inputs_, result);
    if (result.site && inputs_.scatter)
        siteView_->showSite(siteName_, *inputs_.scatter, *result.site, inputs_.siteLimits);
    growToNotes();
}

void DesignCheckWindow::setFigures(const std::function<std::pair<QString, QString>(int row)>& texts)
{
    // The figures' columns are sized to their contents, and the table's
    // model tells of each cell on its own: a cell's notice has the header
    // measure every cell of the column again, so a new check measured the
    // whole table once per figure that changed. The cells are written with
    // the model quiet, and the views are told once of the cells written.
    QAbstractItemModel* model = table_->model();
    bool changed = false;
    {
        // The inner block ends the blocking before the emit below; with the blocker still alive
        // the model's dataChanged would be dropped and the views would keep the old texts.
        const QSignalBlocker quiet(model);
        for (int row = 0; row < table_->rowCount(); ++row) {
            const auto [ballast, loaded] = texts(row);
            for (const auto& [column, text] : {std::pair{1, &ballast}, std::pair{2, &loaded}}) {
                QTableWidgetItem* cell = table_->item(row, column);
                // Comparing first means a check that changes no figure causes no notice and no new
                // measuring of the columns.
                if (cell->text() != *text) {
                    cell->setText(*text);
                    changed = true;
                }
            }
        }
    }
    // One notice spans both value columns, from the first row to the last, even if a single cell
    // changed.
    if (changed)
        emit model->dataChanged(model->index(0, 1), model->index(table_->rowCount() - 1, 2),
                                {Qt::DisplayRole, Qt::EditRole});
}

// Only ever grows the window, at its present width, so a height the user has enlarged is kept.
void DesignCheckWindow::growToNotes()
{
    // A sea that brings resonance brings more notes; the wrapped lines need
    // height the window's first size did not give them.
    QLayout* columns = layout();
    if (!columns || !columns->hasHeightForWidth())
        return;
    // The wrapped height at the current width. If 1000 px are needed and the screen offers 1032,
    // the cap is 984, and a window 820 px high grows to 984.
    int needed = columns->totalHeightForWidth(width());
    // Never past the screen: the figures scroll in their own pane.
    if (const QScreen* shownOn = screen())
        needed = std::min(needed, shownOn->availableGeometry().height() - 48);
    if (needed > height())
        resize(width(), needed);
}

void DesignCheckWindow::showError(const ArithmeticError& error)
{
    const QString message = qText(describe(error));
    sea_->setText(QStringLiteral("The check stopped: %1. The design and its windows are as computed.").arg(message));
    table_->setEnabled(false);
    setFigures([](int) { return std::pair{QString(), QString()}; });
    notes_->setText(QString());
    stabilityPanel_->clear();
    pitchChart_->clear();
    rollChart_->clear();
    rollNote_->clear();
    rollNote_->hide();
    pointsPanel_->clear();
    // No curves to show: the chart stays empty until a check completes.
    checkChart()->showNothing();
}

QWidget* DesignCheckWindow::legendOf(QChart* chart)
{
    // Each line as it is drawn, colour and style, and its name: in rows of
    // four, the sea and the responses first, then the RAOs and the marks.
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("checkLegend"));
    legend->setAccessibleName(QStringLiteral("Legend of the chart"));
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(8, 0, 8, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const int height = legend->fontMetrics().height();
    int entry = 0;
    // Entries are counted separately from the series, so a skipped series that is not a line
    // leaves no gap in the grid.
    for (QAbstractSeries* each : chart->series()) {
        auto* series = qobject_cast<QLineSeries*>(each);
        if (!series)
            continue;
        auto* sample = new QLabel(legend);
        sample->setObjectName(QStringLiteral("legendSample"));
        sample->setPixmap(CheckChart::lineSample(series, height));
        sample->setAccessibleName(CheckChart::styleName(series->pen().style()));
        auto* name = new QLabel(series->name(), legend);
        name->setTextFormat(Qt::PlainText);
        name->setBuddy(sample);
        // Each entry takes two grid columns, sample and name. Entry 5 lands in row 1 with its
        // sample in column 2 and its name in column 3.
        const int row = entry / 4;
        const int column = (entry % 4) * 2;
        grid->addWidget(sample, row, column);
        grid->addWidget(name, row, column + 1);
        ++entry;
    }
    // The name columns 1, 3, 5 and 7 share the spare width, so each sample stays next to its name.
    for (int column = 1; column < 8; column += 2)
        grid->setColumnStretch(column, 1);
    return legend;
}

// Runs the check on a copy of the inputs and adopts both only on success. On failure inputs_,
// outcome_ and the display stay as they were, and the returned sentence, already ending in a full
// stop, is for the caller to show.
std::optional<QString> DesignCheckWindow::tryInputs(const check::DesignCheckInputs& candidate)
{
    check::DesignCheckOutcome outcome = check::runDesignCheck(candidate, numbers_.separators());
    if (!outcome.result)
        return QStringLiteral("The check stopped: %1.").arg(qText(describe(*outcome.error)));
    inputs_ = candidate;
    outcome_ = std::move(outcome);
    showResult(*outcome_.result);
    return std::nullopt;
}

void DesignCheckWindow::chooseSea(const SeaChoice& choice)
{
    // An unchanged choice is skipped only while a result stands; after a failed check the same
    // choice runs again. The site's peakedness is compared too, since it can differ from the sea's
    // in the inputs the window was opened with.
    if (choice.peakPeriod == inputs_.peakPeriod && choice.peakedness == inputs_.peakedness &&
        choice.peakedness == inputs_.site.peakedness && outcome_.result)
        return;
    check::DesignCheckInputs candidate = inputs_;
    candidate.peakPeriod = choice.peakPeriod;
    candidate.peakedness = choice.peakedness;
    // One gamma for the sea state and for every sea state of the site, as
    // the metocean report gives one for the site.
    candidate.site.peakedness = choice.peakedness;
    if (const std::optional<QString> problem = tryInputs(candidate))
        seaGroup_->showProblem(*problem);
}

void DesignCheckWindow::chooseTextOption(const std::string& keyword, const QString& typed)
{
    const check::CheckOptionRow* row = check::findCheckOption(keyword);
    if (row == nullptr)
        return;
    // The box holds the option's whole value: what it set before goes, and
    // an empty box is the option not given.
    check::CheckSettings settings;
    settings.dampingRatio = inputs_.dampingRatio;
    settings.choices = check::checkChoicesOf(inputs_);
    if (row->clear != nullptr)
        row->clear(settings);
    const QString trimmed = typed.trimmed();
    QStringList values;
    if (!trimmed.isEmpty())
        values = row->repeatable
                     ? trimmed.split(QChar::fromLatin1(check::listSeparator(numbers_.separators())), Qt::SkipEmptyParts)
                     : QStringList{trimmed};
    for (const QString& value : values) {
        const QString item = value.trimmed();
        const QString shown = QStringLiteral("\u201c%1\u201d").arg(item);
        if (const auto problem = check::applyCheckText(*row, item.toStdString(), shown.toStdString(), numbers_,
                                                       check::OptionNaming::Keyword, settings)) {
            showOptionProblem(qText(*problem) + QStringLiteral("."));
            return;
        }
    }
    check::DesignCheckInputs candidate = inputs_;
    check::applyCheckChoices(candidate, settings.choices);
    candidate.dampingRatio = settings.dampingRatio;
    showOptionProblem(tryInputs(candidate).value_or(QString()));
}

void DesignCheckWindow::chooseFurtherOption(const std::string& keyword, const QString& typed)
{
    const check::CheckOptionRow* row = check::findCheckOption(keyword);
    if (row == nullptr || typed.trimmed().isEmpty()) {
        showOptionProblem(QString());
        return;
    }
    const std::optional<double> value = check::readCheckNumber(typed.toStdString(), numbers_);
    const QString shown = QStringLiteral("\u201c%1\u201d").arg(typed);
    if (const auto problem = check::valueProblem(*row, value, shown.toStdString(), check::OptionNaming::Keyword)) {
        showOptionProblem(qText(*problem) + QStringLiteral("."));
        return;
    }
    // The option's row says what it changes: applied to the check's
    // settings as they stand, then to the inputs.
    check::CheckSettings settings;
    settings.dampingRatio = inputs_.dampingRatio;
    settings.choices = check::checkChoicesOf(inputs_);
    check::applyCheckOption(*row, *value, settings);
    check::DesignCheckInputs candidate = inputs_;
    check::applyCheckChoices(candidate, settings.choices);
    candidate.dampingRatio = settings.dampingRatio;
    showOptionProblem(tryInputs(candidate).value_or(QString()));
}

void DesignCheckWindow::showOptionProblem(const QString& problem)
{
    optionProblem_->setText(problem);
    optionProblem_->setVisible(!problem.isEmpty());
}

void DesignCheckWindow::chooseKg(std::optional<double> kg)
{
    // Two empty values compare equal, so clearing a kg that was not set runs nothing.
    if (kg == inputs_.kg && outcome_.result)
        return;
    check::DesignCheckInputs candidate = inputs_;
    candidate.kg = kg;
    if (const std::optional<QString> problem = tryInputs(candidate))
        stabilityPanel_->showKgProblem(*problem);
}

void DesignCheckWindow::choosePoints(const std::vector<check::HullPoint>& points)
{
    check::DesignCheckInputs candidate = inputs_;
    candidate.motions.points = points;
    const std::optional<QString> problem = tryInputs(candidate);
    pointsPanel_->showProblem(problem.value_or(QString()));
}

void DesignCheckWindow::chooseSite()
{
    dravelin::chooseSite(this, siteFolder_, [this](const QString& path) { openSite(path); });
}

// Returns true only when the file was read and the check ran with it; otherwise the earlier site,
// its name and its figures remain.
bool DesignCheckWindow::openSite(const QString& path)
{
    const SiteFile read = readSiteFile(path);
    const QString& name = read.name;
    if (!read.diagram) {
        // The reader's problem text gets its full stop here; the one from tryInputs below already
        // has it.
        siteView_->showFileProblem(read.problem + QLatin1Char('.'));
        return false;
    }
    check::DesignCheckInputs candidate = inputs_;
    candidate.scatter = read.diagram;
    // Taken from the view's fields, so the check runs with the settings shown there.
    candidate.site.heaveLimit = siteView_->heaveLimit();
    candidate.site.years = siteView_->years();
    const QString previousName = siteName_;
    // Set before the check because tryInputs shows the result at once and showResult passes
    // siteName_ to the site view. On failure the previous name is put back.
    siteName_ = name;
    if (const std::optional<QString> problem = tryInputs(candidate)) {
        siteName_ = previousName;
        siteView_->showFileProblem(QStringLiteral("%1: %2").arg(name, *problem));
        return false;
    }
    return true;
}

void DesignCheckWindow::changeSiteSettings(double heaveLimit, double years)
{
    if (!outcome_.result || !outcome_.result->site || !inputs_.scatter) {
        // No site yet: the settings wait for one.
        inputs_.site.heaveLimit = heaveLimit;
        inputs_.site.years = years;
        return;
    }
    // The site keeps every sea state's responses, of the motions too, so a
    // new heave limit or design life needs no pass over the grid: each
    // limit's share and each long-term figure come from what it holds.
    check::SiteCheck& site = *outcome_.result->site;
    try {
        const check::SiteCondition ballast =
            check::siteCondition(site, check::SiteConditionKind::Ballast, heaveLimit, years);
        const check::SiteCondition loaded =
            check::siteCondition(site, check::SiteConditionKind::Loaded, heaveLimit, years);
        site.ballast = ballast;
        site.loaded = loaded;
    } catch (const ArithmeticError& error) {
        siteView_->showSettingsProblem(QStringLiteral("The check stopped: %1.").arg(qText(describe(error))));
        return;
    }
    site.settings.heaveLimit = heaveLimit;
    site.settings.years = years;
    inputs_.site.heaveLimit = heaveLimit;
    inputs_.site.years = years;
    siteView_->showSite(siteName_, *inputs_.scatter, site, inputs_.siteLimits);
}

QString DesignCheckWindow::tableText() const
{
    CopiedTable table;
    if (!outcome_.result) {
        table.addRow(sea_->text().toStdString(), {});
        return QString::fromStdString(table.text());
    }
    table.addRow("Quantity", {"Ballast", "Loaded", "Unit"});
    for (int row = 0; row < table_->rowCount(); ++row)
        table.addRow(table_->item(row, 0)->text().toStdString(),
                     {table_->item(row, 1)->text().toStdString(), table_->item(row, 2)->text().toStdString(),
                      table_->item(row, 3)->text().toStdString()});
    const Separators& separators = numbers_.separators();
    const check::SeaCheck& sea = outcome_.result->sea;
    table.addRow("Hs from the check's spectrum",
                 {check::checkNumberText(sea.hsFromSpectrum, 2, separators), "", "", "m"});
    table.addRow("Peak frequency", {check::checkNumberText(sea.peakFrequency, 3, separators), "", "", "rad/s"});
    table.addRow("Peak period", {check::checkNumberText(sea.peakPeriod, 2, separators), "", "", "s"});
    // The hull girder has one figure for the hull, in the ballast column.
    if (const std::optional<check::HullGirderCheck>& strength = outcome_.result->strength)
        for (const check::StrengthQuantity& figure : check::strengthQuantities())
            table.addRow(figure.quantity, {check::checkNumberText(figure.value(*strength), figure.decimals, separators),
                                           "", "", figure.unit});
    if (const std::optional<check::SiteCheck>& site = outcome_.result->site)
        for (const check::SiteQuantity& figure : check::siteQuantities())
            table.addRow(std::string(figure.quantity) + " (site)",
                         {check::checkNumberText(figure.value(site->ballast), figure.decimals, separators),
                          check::checkNumberText(figure.value(site->loaded), figure.decimals, separators),
                          figure.unit});
    // The site's limits and the points' motions, each under a header line
    // of its own columns.
    std::vector<DesignReport::Table> blocks;
    if (const std::optional<check::SiteCheck>& site = outcome_.result->site)
        blocks.push_back(siteLimitsTable(*site, inputs_.siteLimits, separators));
    blocks.push_back(pointsTable(*outcome_.result, separators));
    for (const DesignReport::Table& block : blocks) {
        if (block.rows.empty())
            continue;
        table.addRow(block.header.caption, block.header.cells);
        for (const DesignReport::Row& row : block.rows)
            table.addRow(row.caption, row.cells);
    }
    for (const std::string& note : outcome_.result->notes)
        table.addRow("Note", {note});
    for (const std::string& note : outcome_.result->hullNotes)
        table.addRow("Note", {note});
    return QString::fromStdString(table.text());
}

void DesignCheckWindow::copyTable() const
{
    QGuiApplication::clipboard()->setText(tableText());
}

} // namespace dravelin

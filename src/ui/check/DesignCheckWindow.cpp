#include "ui/check/DesignCheckWindow.h"

#include "core/check/CheckCurves.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/sea/ScatterDiagram.h"
#include "ui/charts/ChartContextMenu.h"
#include "ui/check/PitchChart.h"
#include "ui/check/SeaChoice.h"
#include "ui/check/SeaGroup.h"
#include "ui/check/SiteScatterView.h"
#include "ui/check/StabilityPanel.h"
#include "ui/common/CopiedTable.h"
#include "ui/common/QtText.h"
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
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace dravelin {

namespace {

QLineSeries* addCurve(QChart* chart, const QString& name, const std::vector<double>& x, const std::vector<double>& y,
                      QValueAxis* axisX, QValueAxis* axisY, Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i)
        points.append(QPointF(x[i], y[i]));
    series->replace(points);
    chart->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    QPen pen = series->pen();
    pen.setStyle(style);
    pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.5);
    series->setPen(pen);
    return series;
}

} // namespace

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

    // The heave check on the left; the sea, the site, stability and
    // strength and the pitch beside it.
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout, 1);
    auto* beside = new QVBoxLayout;
    columns->addLayout(beside, 1);
    seaGroup_ = new SeaGroup(inputs.waveHeight, numbers_, this);
    beside->addWidget(seaGroup_);
    // One page each, so the window keeps the height of its table and chart.
    auto* parts = new QTabWidget(this);
    parts->setObjectName(QStringLiteral("checkParts"));
    siteView_ = new SiteScatterView(numbers_, parts);
    parts->addTab(siteView_, QStringLiteral("Site"));
    stabilityPanel_ = new StabilityPanel(numbers_, parts);
    parts->addTab(stabilityPanel_, QStringLiteral("Stability and strength"));
    pitchChart_ = new PitchChart(parts);
    ChartContextMenu::attachTo(pitchChart_, [this] { return tableText(); });
    parts->addTab(pitchChart_, QStringLiteral("Pitch"));
    beside->addWidget(parts, 1);

    auto* dampingRow = new QHBoxLayout;
    auto* dampingLabel = new QLabel(QStringLiteral("Damping ratio \u03b6 (fraction of critical):"), this);
    dampingBox_ = new QDoubleSpinBox(this);
    dampingBox_->setObjectName(QStringLiteral("dampingRatio"));
    dampingBox_->setLocale(QLocale::system());
    dampingBox_->setDecimals(3);
    dampingBox_->setRange(0.001, 0.999);
    dampingBox_->setSingleStep(0.01);
    dampingBox_->setValue(inputs.dampingRatio);
    dampingBox_->setAccessibleName(QStringLiteral("Damping ratio"));
    dampingLabel->setBuddy(dampingBox_);
    dampingRow->addWidget(dampingLabel);
    dampingRow->addWidget(dampingBox_);
    dampingRow->addStretch(1);
    layout->addLayout(dampingRow);

    sea_ = new QLabel(this);
    sea_->setObjectName(QStringLiteral("checkSea"));
    sea_->setTextFormat(Qt::PlainText);
    sea_->setWordWrap(true);
    layout->addWidget(sea_);

    table_ = new QTableWidget(static_cast<int>(check::checkFigures().size()), 4, this);
    table_->setObjectName(QStringLiteral("checkTable"));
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
    layout->addWidget(table_);

    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("checkNotes"));
    notes_->setTextFormat(Qt::RichText);
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(notes_);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Heave in the sea: spectra and response"));
    chart->legend()->setAlignment(Qt::AlignRight);
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("checkChart"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(720, 360);
    ChartContextMenu::attachTo(chartView_, [this] { return tableText(); });
    layout->addWidget(chartView_, 1);
    buildChart();

    // Ctrl+C copies the whole check from the table, which selects nothing of
    // its own, and from anywhere else in the window but a box with a
    // selection of its own.
    auto* copy = new QAction(QStringLiteral("Copy check"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &DesignCheckWindow::copyTable);
    addAction(copy);
    table_->installEventFilter(this);

    connect(dampingBox_, &QDoubleSpinBox::valueChanged, this, [this](double) { recompute(); });
    connect(seaGroup_, &SeaGroup::seaChosen, this, &DesignCheckWindow::chooseSea);
    connect(seaGroup_, &SeaGroup::siteRequested, this, &DesignCheckWindow::chooseSite);
    connect(siteView_, &SiteScatterView::settingsChanged, this, &DesignCheckWindow::changeSiteSettings);
    connect(stabilityPanel_, &StabilityPanel::kgChosen, this, &DesignCheckWindow::chooseKg);
    recompute();
    resize(sizeHint().expandedTo(QSize(780, 820)));
}

bool DesignCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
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
    if (dampingBox_->value() != inputs_.dampingRatio)
        recompute();
}

double DesignCheckWindow::dampingRatio() const
{
    return inputs_.dampingRatio;
}

QChart* DesignCheckWindow::chart() const
{
    return chartView_->chart();
}

void DesignCheckWindow::recompute()
{
    inputs_.dampingRatio = dampingBox_->value();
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
    for (int row = 0; row < table_->rowCount(); ++row) {
        const check::CheckQuantity& check = check::checkFigures()[static_cast<std::size_t>(row)];
        table_->item(row, 1)->setText(text(check.value(result.ballast), check.decimals));
        table_->item(row, 2)->setText(text(check.value(result.loaded), check.decimals));
    }

    QString notes;
    for (std::size_t i = 0; i < result.notes.size(); ++i) {
        const bool warning = check::isWarningNote(i, result.notes.size());
        const QString sentence = qText(result.notes[i]).toHtmlEscaped();
        notes += warning ? QStringLiteral("<p style=\"color:#a00000\">\u26a0 Warning: %1</p>").arg(sentence)
                         : QStringLiteral("<p>%1</p>").arg(sentence);
    }
    notes_->setText(notes);
    drawCurves(result);
    stabilityPanel_->showResult(result);
    pitchChart_->showPitch(inputs_, result);
    if (result.site && inputs_.scatter)
        siteView_->showSite(siteName_, *inputs_.scatter, *result.site);
    growToNotes();
}

void DesignCheckWindow::growToNotes()
{
    // A sea that brings resonance brings more notes; the wrapped lines need
    // height the window's first size did not give them.
    QLayout* columns = layout();
    if (!columns || !columns->hasHeightForWidth())
        return;
    const int needed = columns->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void DesignCheckWindow::showError(const ArithmeticError& error)
{
    const QString message = qText(describe(error));
    sea_->setText(QStringLiteral("The check stopped: %1. The design and its windows are as computed.").arg(message));
    table_->setEnabled(false);
    for (int row = 0; row < table_->rowCount(); ++row) {
        table_->item(row, 1)->setText(QString());
        table_->item(row, 2)->setText(QString());
    }
    notes_->setText(QString());
    stabilityPanel_->clear();
    pitchChart_->clear();
    // No curves to show: the chart stays empty until a check completes.
    for (QAbstractSeries* series : chartView_->chart()->series())
        series->setVisible(false);
    for (QAbstractAxis* axis : chartView_->chart()->axes())
        axis->setVisible(false);
}

void DesignCheckWindow::buildChart()
{
    QChart* chart = chartView_->chart();
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Wave frequency \u03c9 (rad/s)"));
    axisX_->setRange(0.0, 2.0);
    axisX_->setTickCount(11);
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    axisSpectrum_ = new QValueAxis;
    axisSpectrum_->setTitleText(QStringLiteral("Spectral density (m\u00b2 s)"));
    axisRao_ = new QValueAxis;
    axisRao_->setTitleText(QStringLiteral("RAO (m/m)"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisSpectrum_, Qt::AlignLeft);
    chart->addAxis(axisRao_, Qt::AlignRight);

    // Made once: a new damping ratio only replaces the points, so the chart
    // keeps its layout and repaints within a frame.
    const std::vector<double> none;
    waveSpectrum_ = addCurve(chart, QStringLiteral("Wave spectrum"), none, none, axisX_, axisSpectrum_);
    ballastResponse_ = addCurve(chart, QStringLiteral("Response, ballast"), none, none, axisX_, axisSpectrum_);
    loadedResponse_ = addCurve(chart, QStringLiteral("Response, loaded"), none, none, axisX_, axisSpectrum_);
    ballastRao_ = addCurve(chart, QStringLiteral("RAO, ballast"), none, none, axisX_, axisRao_, Qt::DashLine);
    loadedRao_ = addCurve(chart, QStringLiteral("RAO, loaded"), none, none, axisX_, axisRao_, Qt::DashLine);
    peakMark_ = addCurve(chart, QStringLiteral("\u03c9p"), none, none, axisX_, axisSpectrum_, Qt::DotLine);
    ballastMark_ = addCurve(chart, QStringLiteral("\u03c9n, ballast"), none, none, axisX_, axisSpectrum_, Qt::DotLine);
    loadedMark_ = addCurve(chart, QStringLiteral("\u03c9n, loaded"), none, none, axisX_, axisSpectrum_, Qt::DotLine);
}

void DesignCheckWindow::drawCurves(const check::DesignCheckResult& result)
{
    const check::CheckCurves curves = check::checkCurves(inputs_, result);
    const auto points = [&](const std::vector<double>& y) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(y.size()));
        for (std::size_t i = 0; i < y.size(); ++i)
            list.append(QPointF(curves.frequency[i], y[i]));
        return list;
    };
    waveSpectrum_->replace(points(curves.waveSpectrum));
    ballastResponse_->replace(points(curves.ballastResponse));
    loadedResponse_->replace(points(curves.loadedResponse));
    ballastRao_->replace(points(curves.ballastRao));
    loadedRao_->replace(points(curves.loadedRao));

    const auto top = [](const std::vector<double>& values) {
        return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    const double spectrumTop =
        std::max({top(curves.waveSpectrum), top(curves.ballastResponse), top(curves.loadedResponse), 1e-6});
    axisSpectrum_->setRange(0.0, spectrumTop * 1.05);
    axisSpectrum_->applyNiceNumbers();
    axisRao_->setRange(0.0, std::max({top(curves.ballastRao), top(curves.loadedRao), 1e-6}) * 1.05);
    axisRao_->applyNiceNumbers();

    // The frequencies that decide resonance, as vertical marks over the
    // spectra: where the sea peaks, and where each condition heaves most.
    const double markTop = axisSpectrum_->max();
    const auto mark = [markTop](QLineSeries* series, double frequency) {
        if (frequency > 0.0 && frequency < 2.0)
            series->replace({QPointF(frequency, 0.0), QPointF(frequency, markTop)});
        else
            series->clear();
    };
    mark(peakMark_, result.sea.peakFrequency);
    mark(ballastMark_, result.ballast.heave.naturalFrequency);
    mark(loadedMark_, result.loaded.heave.naturalFrequency);
    for (QAbstractSeries* series : chartView_->chart()->series())
        series->setVisible(true);
    for (QAbstractAxis* axis : chartView_->chart()->axes())
        axis->setVisible(true);
}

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

void DesignCheckWindow::chooseKg(std::optional<double> kg)
{
    if (kg == inputs_.kg && outcome_.result)
        return;
    check::DesignCheckInputs candidate = inputs_;
    candidate.kg = kg;
    if (const std::optional<QString> problem = tryInputs(candidate))
        stabilityPanel_->showKgProblem(*problem);
}

void DesignCheckWindow::chooseSite()
{
    // A folder that does not exist would be offered as the file's name.
    QString folder = siteFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open site"), folder,
                                                      QStringLiteral("Scatter diagrams (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    siteFolder_ = QFileInfo(path).absolutePath();
    openSite(path);
}

bool DesignCheckWindow::openSite(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const ScatterOutcome read = readScatterFile(QFile::encodeName(path).toStdString());
    if (!read.diagram) {
        siteView_->showFileProblem(
            QStringLiteral("%1 is no scatter diagram: %2.").arg(name, qText(read.error->message)));
        return false;
    }
    check::DesignCheckInputs candidate = inputs_;
    candidate.scatter = std::make_shared<const ScatterDiagram>(*read.diagram);
    candidate.site.heaveLimit = siteView_->heaveLimit();
    candidate.site.years = siteView_->years();
    const QString previousName = siteName_;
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
    check::SiteCheck& site = *outcome_.result->site;
    try {
        const check::SiteCondition ballast =
            check::siteCondition(site.seaStates, check::SiteConditionKind::Ballast, heaveLimit, years);
        const check::SiteCondition loaded =
            check::siteCondition(site.seaStates, check::SiteConditionKind::Loaded, heaveLimit, years);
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
    siteView_->showSite(siteName_, *inputs_.scatter, site);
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

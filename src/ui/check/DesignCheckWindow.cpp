#include "ui/check/DesignCheckWindow.h"

#include "core/check/CheckCurves.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "ui/charts/AxisTicks.h"
#include "ui/charts/ChartContextMenu.h"
#include "ui/common/CopiedTable.h"
#include "ui/common/QtText.h"
#include "ui/common/RegionalNumbers.h"
#include "ui/common/WindowLook.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace dravelin {

namespace {

// The colours of the chart: the sea in a dark grey, each condition in a
// colour of its own that its RAO, its response and its natural frequency
// share, so that a line's colour says which hull it is and its style what
// it is (a response solid, an RAO dashed, a frequency mark dotted).
const QColor kSeaColour(70, 70, 70);
const QColor kBallastColour(31, 119, 180);
const QColor kLoadedColour(214, 95, 0);

QLineSeries* addCurve(QChart* chart, const QString& name, QValueAxis* axisX, QValueAxis* axisY, const QColor& colour,
                      Qt::PenStyle style = Qt::SolidLine)
{
    const std::vector<double> x;
    const std::vector<double> y;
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
    pen.setColor(colour);
    pen.setStyle(style);
    pen.setWidthF(style == Qt::SolidLine ? 2.0 : 1.5);
    series->setPen(pen);
    return series;
}

// A short piece of `series`' line, crisp and two pixels thick so that a dot
// of a dotted line reads as a dot, for the legend beside the chart.
QPixmap lineSample(const QLineSeries* series, int height)
{
    QPixmap sample(height * 2, height);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    QPen pen = series->pen();
    pen.setCapStyle(Qt::FlatCap);
    pen.setWidthF(2.0);
    painter.setPen(pen);
    painter.drawLine(QPointF(0.0, height / 2.0), QPointF(sample.width(), height / 2.0));
    return sample;
}

// What a line's style says, for a screen reader.
QString styleName(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine:
        return QStringLiteral("dashed line");
    case Qt::DotLine:
        return QStringLiteral("dotted line");
    default:
        return QStringLiteral("solid line");
    }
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

    auto* layout = new QVBoxLayout(this);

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

    table_ = new QTableWidget(static_cast<int>(check::checkQuantities().size()), 4, figures);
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
        const check::CheckQuantity& check = check::checkQuantities()[static_cast<std::size_t>(row)];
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

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Heave in the sea: spectra and response"));
    // The legend is the window's own (legendOf): Qt's draws each line as a
    // square of its colour only, and cuts the names short where they do not
    // fit beside the plot.
    chart->legend()->hide();
    // Tick labels in the regional format, groups included, as the table.
    chart->setLocalizeNumbers(true);
    chart->setLocale(localeWriting(numbers_.separators()));
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("checkChart"));
    chartView_->setAccessibleName(chart->title());
    chartView_->setAccessibleDescription(
        QStringLiteral("The wave spectrum, each condition's heave response spectrum and RAO over the wave frequency"));
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumSize(560, 300);
    ChartContextMenu::attachTo(chartView_, [this] { return checkTable(); });
    buildChart();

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
    splitter->addWidget(details);
    splitter->addWidget(chartPane);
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
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeCheck"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    connect(dampingBox_, &QDoubleSpinBox::valueChanged, this, [this](double) { recompute(); });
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
    const auto text = [&](double value, int decimals) {
        return qText(check::checkNumberText(value, decimals, separators));
    };
    sea_->setText(QStringLiteral("Sea (Hs %1 m as typed): Hs from the check's spectrum %2 m, peak frequency %3 rad/s, "
                                 "peak period %4 s")
                      .arg(text(inputs_.waveHeight, 2), text(result.sea.hsFromSpectrum, 2),
                           text(result.sea.peakFrequency, 3), text(result.sea.peakPeriod, 2)));
    table_->setEnabled(true);
    // The table's figures keep three significant figures when small: a
    // significant heave of a few centimetres in a sea of 1 m is no "0.00".
    const auto figure = [&](double value, int decimals) {
        return qText(check::checkFigureText(value, decimals, separators));
    };
    for (int row = 0; row < table_->rowCount(); ++row) {
        const check::CheckQuantity& check = check::checkQuantities()[static_cast<std::size_t>(row)];
        table_->item(row, 1)->setText(figure(check.value(result.ballast), check.decimals));
        table_->item(row, 2)->setText(figure(check.value(result.loaded), check.decimals));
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
}

void DesignCheckWindow::showError(const ArithmeticError& error)
{
    QString message = qText(errorKindTitle(error.kind()));
    if (!error.at().empty())
        message += QStringLiteral(" while computing %1").arg(qText(error.at()));
    sea_->setText(QStringLiteral("The check stopped: %1. The design and its windows are as computed.").arg(message));
    table_->setEnabled(false);
    for (int row = 0; row < table_->rowCount(); ++row) {
        table_->item(row, 1)->setText(QString());
        table_->item(row, 2)->setText(QString());
    }
    notes_->setText(QString());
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
    fixTickDecimals(axisX_);
    // The sea on an axis of its own: beside a response of lightly damped
    // hull it would otherwise lie flat along the bottom.
    axisSea_ = new QValueAxis;
    axisSea_->setTitleText(QStringLiteral("Wave spectrum (m\u00b2\u00b7s)"));
    axisSea_->setLinePenColor(kSeaColour);
    axisSpectrum_ = new QValueAxis;
    axisSpectrum_->setTitleText(QStringLiteral("Heave response spectrum (m\u00b2\u00b7s)"));
    axisRao_ = new QValueAxis;
    axisRao_->setTitleText(QStringLiteral("RAO (m/m)"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisSea_, Qt::AlignLeft);
    chart->addAxis(axisSpectrum_, Qt::AlignRight);
    chart->addAxis(axisRao_, Qt::AlignRight);

    // Made once: a new damping ratio only replaces the points, so the chart
    // keeps its layout and repaints within a frame.
    waveSpectrum_ = addCurve(chart, QStringLiteral("Wave spectrum"), axisX_, axisSea_, kSeaColour);
    ballastResponse_ = addCurve(chart, QStringLiteral("Response, ballast"), axisX_, axisSpectrum_, kBallastColour);
    loadedResponse_ = addCurve(chart, QStringLiteral("Response, loaded"), axisX_, axisSpectrum_, kLoadedColour);
    ballastRao_ = addCurve(chart, QStringLiteral("RAO, ballast"), axisX_, axisRao_, kBallastColour, Qt::DashLine);
    loadedRao_ = addCurve(chart, QStringLiteral("RAO, loaded"), axisX_, axisRao_, kLoadedColour, Qt::DashLine);
    peakMark_ = addCurve(chart, QStringLiteral("\u03c9p"), axisX_, axisSea_, kSeaColour, Qt::DotLine);
    ballastMark_ = addCurve(chart, QStringLiteral("\u03c9n, ballast"), axisX_, axisSea_, kBallastColour, Qt::DotLine);
    loadedMark_ = addCurve(chart, QStringLiteral("\u03c9n, loaded"), axisX_, axisSea_, kLoadedColour, Qt::DotLine);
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
    for (QAbstractSeries* each : chart->series()) {
        auto* series = qobject_cast<QLineSeries*>(each);
        if (!series)
            continue;
        auto* sample = new QLabel(legend);
        sample->setObjectName(QStringLiteral("legendSample"));
        sample->setPixmap(lineSample(series, height));
        sample->setAccessibleName(styleName(series->pen().style()));
        auto* name = new QLabel(series->name(), legend);
        name->setTextFormat(Qt::PlainText);
        name->setBuddy(sample);
        const int row = entry / 4;
        const int column = (entry % 4) * 2;
        grid->addWidget(sample, row, column);
        grid->addWidget(name, row, column + 1);
        ++entry;
    }
    for (int column = 1; column < 8; column += 2)
        grid->setColumnStretch(column, 1);
    return legend;
}

void DesignCheckWindow::drawCurves(const check::DesignCheckResult& result)
{
    // The frequency axis reaches over the whole sea, in steps of 0.2 rad/s
    // up to 2 rad/s and of 0.5 rad/s beyond; the curves keep 200 points per
    // rad/s however far it reaches.
    const double band = check::seaBandTop(inputs_);
    axisX_->setRange(0.0, band);
    axisX_->setTickCount(band > 2.0 ? static_cast<int>(std::lround(band / 0.5)) + 1 : 11);
    fixTickDecimals(axisX_);
    const check::CheckCurves curves =
        check::checkCurves(inputs_, result, band, static_cast<int>(std::lround(band * 200.0)));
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
    const auto fit = [](QValueAxis* axis, double highest) {
        axis->setRange(0.0, std::max(highest, 1e-6) * 1.05);
        axis->applyNiceNumbers();
        fixTickDecimals(axis);
    };
    fit(axisSea_, top(curves.waveSpectrum));
    fit(axisSpectrum_, std::max(top(curves.ballastResponse), top(curves.loadedResponse)));
    fit(axisRao_, std::max(top(curves.ballastRao), top(curves.loadedRao)));

    // The frequencies that decide resonance, as vertical marks over the
    // spectra: where the sea peaks, and where each condition heaves most.
    const double markTop = axisSea_->max();
    const auto mark = [markTop, band](QLineSeries* series, double frequency) {
        if (frequency > 0.0 && frequency < band)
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

QString DesignCheckWindow::checkTable() const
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
    for (const std::string& note : outcome_.result->notes)
        table.addRow("Note", {note});
    return QString::fromStdString(table.text());
}

void DesignCheckWindow::copyTable() const
{
    QGuiApplication::clipboard()->setText(checkTable());
}

} // namespace dravelin

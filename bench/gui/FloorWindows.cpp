#include "FloorWindows.h"

#include "FloorClock.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace dravelin::bench {

namespace {

const QColor kBackground{255, 255, 192};

// A twip is 1/1440 inch, so at 96 DPI 15 twips make one pixel: the main window's 6870 by 4230
// becomes 458 by 282. Without a primary screen 96 DPI is assumed.
int px(int twips)
{
    const qreal dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QFont font(qreal pointSize)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(pointSize);
    return f;
}

// The window has no parent, so closing it is what deletes it, together with its children. Font and
// palette are set here, before any child exists, and the children inherit them.
QWidget* makeWindow(const QString& name, const QString& title, int width, int height, bool cream)
{
    auto* window = new QWidget;
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFont(font(8));
    if (cream) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, kBackground);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    window->setFixedSize(px(width), px(height));
    return window;
}

// A pointSize of 0 keeps the window's own 8 point font.
QLabel* addLabel(QWidget* parent, const QString& text, QRect geometry, qreal pointSize)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (pointSize > 0)
        label->setFont(font(pointSize));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* addField(QWidget* parent, const QString& text, QRect geometry, const QColor& colour, bool readOnly)
{
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(readOnly);
    field->setAlignment(Qt::AlignRight);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
    field->setGeometry(geometry);
    return field;
}

// The bar is placed by hand at the bottom edge, since a plain QWidget has no slot for it: for the
// main window it starts at 4230 - 270 = 3960 twips. The first two panels stay empty; the clock
// fills the third with the time and the fourth with the date. The window owns the clock, so the
// ticking ends with it.
void addStatusBar(QWidget* window, int width, int height, int statusHeight)
{
    auto* bar = new QStatusBar(window);
    bar->setSizeGripEnabled(false);
    std::array<QLabel*, 4> panels{};
    for (QLabel*& panel : panels) {
        panel = new QLabel(bar);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setFixedWidth(px(1440));
        bar->addWidget(panel);
    }
    bar->setGeometry(rect(0, height - statusHeight, width, statusHeight));
    new FloorClock(panels[2], panels[3], window);
}

} // namespace

QWidget* makeFloorMainWindow(int listLines)
{
    QWidget* window = makeWindow(QStringLiteral("Form1"), QStringLiteral("Dravelin"), 6870, 4230, true);
    window->move(px(1800), px(2670));

    // The list starts at 8760 twips, right of the window's 6870, so it is never seen; it is there
    // for the text it holds.
    auto* list = new QPlainTextEdit(window);
    list->document()->setUndoRedoEnabled(false);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setGeometry(rect(8760, 360, 1215, 3255));
    QString lines;
    for (int i = 0; i < listLines; ++i)
        lines += QStringLiteral("%1.%2\r\n").arg(i % 7).arg(i % 10000, 4, 10, QLatin1Char('0'));
    list->setPlainText(lines);

    for (int top : {2520, 2040, 1560})
        addField(window, QStringLiteral("500"), rect(3840, top, 2775, 285), Qt::white, false);
    addStatusBar(window, 6870, 4230, 270);
    const std::array<std::pair<const char*, int>, 3> buttons{
        {{"Cubic &60", 4560}, {"Cubic &50", 2640}, {"Cubic &40", 480}}};
    for (const auto& [caption, left] : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(caption), window);
        // The caption, ampersand included, doubles as the object name, which floorCubic40 searches
        // for; change both together.
        button->setObjectName(QString::fromLatin1(caption));
        button->setGeometry(rect(left, 3360, 1695, 375));
    }
    addLabel(window, QStringLiteral("Wave amplitude (Hs)"), rect(120, 2400, 3375, 375), 13.5);
    addLabel(window, QStringLiteral("     (tonnes)"), rect(2760, 2040, 1095, 255), 0);
    addLabel(window, QStringLiteral("Payload"), rect(120, 1920, 2535, 375), 13.5);
    for (int top : {3000, 1320}) {
        auto* line = new QFrame(window);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(rect(120, top - 15, 6480, 30));
    }
    addLabel(window, QStringLiteral("Dravelin"), rect(120, 360, 6495, 615), 24);
    addLabel(window, QStringLiteral("(1000 bbls)"), rect(2880, 1560, 1095, 255), 0);
    addLabel(window, QStringLiteral("Oil Storage Capasity "), rect(120, 1440, 2535, 375), 13.5);
    return window;
}

QPushButton* floorCubic40(QWidget* mainWindow)
{
    return mainWindow->findChild<QPushButton*>(QStringLiteral("Cubic &40"));
}

// Takes 0, 1 or 2, which indexes the names and heights directly and gives the title 40, 50 or 60%.
QWidget* makeFloorResultsWindow(int which)
{
    static const std::array<const char*, 3> names{"Cub40", "Cub50", "cubic60"};
    static const std::array<int, 3> heights{7395, 7290, 7635};
    const int height = heights[static_cast<std::size_t>(which)];
    QWidget* window = makeWindow(QString::fromLatin1(names[static_cast<std::size_t>(which)]),
                                 QStringLiteral("Cubic Number %1%").arg(40 + 10 * which), 6675, height, true);
    const QColor result{192, 255, 255};
    auto* description = addLabel(window, QStringLiteral("Cubic Number 40% Forward accommondation,Internal turret"),
                                 rect(0, 120, 2295, 375), 0);
    description->setWordWrap(true);
    // The wrapped text may need more than the 375 twips given, so the label grows to the height
    // its width calls for and never shrinks below the first one.
    description->resize(description->width(),
                        std::max(description->height(), description->heightForWidth(description->width())));
    addField(window, QStringLiteral("200,000.00"), rect(2400, 120, 2415, 285), result, true);
    addLabel(window, QStringLiteral("Ballast capacity"), rect(0, 720, 2295, 255), 0);
    addField(window, QStringLiteral("12,345.67"), rect(2400, 720, 1575, 285), result, true);
    addLabel(window, QStringLiteral("to"), rect(4200, 720, 375, 375), 0);
    addField(window, QStringLiteral("23,456.78"), rect(4800, 720, 1455, 285), result, true);
    // Rows are 420 twips apart, so the last starts at 1200 + 11 * 420 = 5820 and clears the status
    // bar even in the lowest window. Only that last field can be edited.
    for (int row = 0; row < 12; ++row) {
        const int top = 1200 + row * 420;
        addLabel(window, QStringLiteral("Result row %1 (m)").arg(row + 1), rect(0, top, 2295, 255), 0);
        addField(window, QStringLiteral("%1,234.56").arg(row + 1), rect(2400, top, 2415, 285), result, row != 11);
    }
    addStatusBar(window, 6675, height, 255);
    return window;
}

// Takes 0, 1 or 2 as well. The view owns the chart, and the chart owns the series and axes added
// to it.
QWidget* makeFloorChartWindow(int which, const QList<QPointF>& points)
{
    static const std::array<const char*, 3> names{"Form2", "Form3", "Form5"};
    static const std::array<const char*, 3> titles{"Pierson - Moscowitz Spectrum", "Heave responce",
                                                   "Heave in meters "};
    const std::size_t i = static_cast<std::size_t>(which);
    QWidget* window = makeWindow(QString::fromLatin1(names[i]), QString::fromLatin1(titles[i]), 11895, 8655, false);

    auto* chart = new QChart;
    auto* view = new QChartView(chart, window);
    view->setFrameShape(QFrame::NoFrame);
    view->setRenderHint(QPainter::Antialiasing);
    view->setGeometry(rect(0, 0, 11880, 8190));
    chart->setTitle(QString::fromLatin1(titles[i]));
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    QFont titleFont = chart->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    chart->setTitleFont(titleFont);

    auto* series = new QLineSeries;
    series->setName(QStringLiteral("S(w)"));
    chart->addSeries(series);
    auto* axisX = new QValueAxis;
    auto* axisY = new QValueAxis;
    axisX->setTitleText(QStringLiteral("w"));
    axisX->setLabelFormat(QStringLiteral("%d"));
    axisX->setRange(0, 300);
    axisX->setTickCount(7);
    axisY->setTitleText(QStringLiteral("S(w)"));
    axisY->setLabelFormat(QStringLiteral("%g"));
    // Both axes must belong to the chart before the series can be attached to them.
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->setAlignment(Qt::AlignRight);

    series->replace(points);
    double top = 0;
    for (const QPointF& point : points)
        top = std::max(top, point.y());
    // Empty or all-zero points would give an axis of no length, so it then runs to 1. Range and
    // tick count come before applyNiceNumbers, which rounds from them.
    axisY->setRange(0, top > 0 ? top : 1);
    axisY->setTickCount(7);
    axisY->applyNiceNumbers();
    return window;
}

// A bell curve over x = 1 to 300, matching the chart's fixed x axis. Curve 0 peaks at w = 0.3, so
// at k = 60, with height 1; curve 2 peaks at w = 0.7, k = 140, with height 3.
QList<QPointF> floorCurve(int which)
{
    QList<QPointF> points;
    points.reserve(300);
    for (int k = 1; k <= 300; ++k) {
        const double w = 0.005 * k;
        const double peak = 0.3 + 0.2 * which;
        points.append(QPointF(k, std::exp(-(w - peak) * (w - peak) * 40.0) * (which + 1)));
    }
    return points;
}

} // namespace dravelin::bench

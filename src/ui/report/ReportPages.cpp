#include "ui/report/ReportPages.h"

#include "core/check/DesignCheck.h"
#include "ui/charts/CheckChart.h"
#include "ui/charts/GzChart.h"
#include "ui/charts/PointChart.h"
#include "ui/charts/RollChart.h"
#include "ui/common/QtText.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QLegend>
#include <QLineSeries>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace dravelin {

namespace {

// A plain sans-serif face, as a design memo is set in; Liberation Sans has
// the widths of Arial, DejaVu Sans stands in wherever neither is installed.
QFont reportFont(qreal points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    // A reader searches and copies the PDF's text: a face that joins "fi"
    // into one ligature glyph (DejaVu does) would give "Signiﬁcant" back.
    // Latin text needs no shaping, and without it there are no ligatures.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const QColor kInk{0, 0, 0};
const QColor kAccent{31, 56, 100};  // headings and rules
const QColor kMuted{96, 96, 96};    // control names, footer
const QColor kShade{238, 241, 246}; // every other table row
const QColor kWarning{160, 0, 0};

// `chart` painted at the top left of `at`, `height` tall, in the report's
// frame: no shadows or rounded corners, whose effects a PDF would rasterise.
void paintChart(QPainter& painter, QChart& chart, const QRectF& at, qreal height)
{
    // The chart must already belong to a scene, as it does inside a chart view, because it is the
    // scene that gets rendered. These settings stay on the chart, so it should be one made for the
    // report and not one a window is showing.
    chart.setDropShadowEnabled(false);
    chart.setBackgroundRoundness(0);
    chart.setBackgroundPen(QPen(kShade.darker(115), 0.8));
    const QSizeF size(at.width(), height);
    chart.setGeometry(QRectF(QPointF(0, 0), size));
    // A layout normally waits for the event loop. Activating it here places the plot area and axes
    // at the new size before the scene is rendered.
    chart.layout()->activate();
    chart.scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    painter.save();
    // Source and target have the same size, so one scene unit becomes one device pixel and nothing
    // is stretched.
    chart.scene()->render(&painter, QRectF(at.topLeft(), size), QRectF(QPointF(0, 0), size));
    painter.restore();
}

// One piece of a page that a page break never splits.
struct Block {
    qreal height = 0.0;
    qreal spaceBefore = 0.0; // dropped at the top of a page
    bool keepWithNext = false;
    // A row of a table: the index of its table's header row among the
    // blocks, painted again above it when the table breaks onto a new page.
    std::optional<std::size_t> header;
    // Called after pagination with the rectangle the block was given, so it must hold or still be
    // able to reach what it draws.
    std::function<void(QPainter&, const QRectF&)> paint;
};

// A column of a table: where it ends as a share of the width, and how its
// text stands in it.
struct Column {
    qreal end;
    Qt::Alignment alignment;
    bool muted = false;
};

class PageLayout {
  public:
    PageLayout(const DesignReport& report, const NumberText& numbers, QPaintDevice& device)
        : report_(report)
        , numbers_(numbers)
        , device_(device)
        , width_(device.width())
        , dot_(device.logicalDpiY() / 72.0)
    {
    }

    // The blocks of the whole report, top to bottom.
    std::vector<Block> blocks();

    // At 96 dots per inch dot_ is 96 / 72 = 1.33, so points(4) is about 5.3 pixels.
    qreal points(qreal value) const { return value * dot_; }
    // Measured for the device and not for the screen, so that the heights found here fit the text
    // as it is painted.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

  private:
    void titleBlock();
    void heading(const QString& text);
    void paragraph(const QString& text, const QFont& font, const QColor& colour = kInk, qreal spaceBefore = 0.0,
                   bool keepWithNext = false);
    void table(const DesignReport::Table& table, const std::vector<Column>& columns, bool withNames,
               qreal spaceBefore = 0.0);
    void row(const DesignReport::Row& row, const std::vector<Column>& columns, bool withNames, bool header,
             bool shaded);
    void chart(const DesignReport::Chart& chart);
    void checkChart(const check::DesignCheckInputs& inputs);
    void gzChart(const check::DesignCheckInputs& inputs);
    void rollChart(const check::DesignCheckInputs& inputs);
    void motions(const DesignReport::Motions& motions);
    void add(Block block) { blocks_.push_back(std::move(block)); }

    const DesignReport& report_;
    const NumberText& numbers_;
    QPaintDevice& device_;
    qreal width_;
    qreal dot_; // device pixels per point
    int section_ = 0;
    std::vector<Block> blocks_;
};

std::vector<Block> PageLayout::blocks()
{
    blocks_.clear();
    titleBlock();

    const DesignReport::Headings& headings = report_.headings;
    heading(qText(headings.inputs));
    const std::vector<Column> fieldColumns{{0.12, Qt::AlignLeft, true}, {0.78, Qt::AlignLeft}, {0.97, Qt::AlignRight}};
    table(report_.inputs, fieldColumns, true);

    heading(qText(headings.fields));
    table(report_.fields, fieldColumns, true);

    bool first = true;
    for (const DesignReport::Chart& shown : report_.charts) {
        if (first)
            heading(qText(headings.charts));
        first = false;
        chart(shown);
    }

    if (report_.check) {
        const DesignReport::Check& check = *report_.check;
        heading(qText(headings.check));
        if (!check.error.empty()) {
            paragraph(qText(check.error), reportFont(9.5), kWarning);
        } else {
            paragraph(qText(check.sea), reportFont(9.5));
            table(check.table,
                  {{0.46, Qt::AlignLeft}, {0.64, Qt::AlignRight}, {0.82, Qt::AlignRight}, {1.0, Qt::AlignLeft}}, false);
            if (!check.notes.empty())
                paragraph(qText(check.notesHeading), reportFont(9.5, true), kAccent, points(10), true);
            for (const DesignReport::Note& note : check.notes)
                paragraph(qText(note.text), reportFont(9.0), note.warning ? kWarning : kInk, points(4));

            paragraph(qText(check.strengthHeading), reportFont(9.5, true), kAccent, points(10), true);
            if (check.noStrength.empty())
                table(check.strength, {{0.46, Qt::AlignLeft}, {0.82, Qt::AlignRight}, {1.0, Qt::AlignLeft}}, false);
            else
                paragraph(qText(check.noStrength), reportFont(9.5));
            for (const DesignReport::Note& note : check.hullNotes)
                paragraph(qText(note.text), reportFont(9.0), note.warning ? kWarning : kInk, points(4));

            if (!check.intactHeading.empty()) {
                paragraph(qText(check.intactHeading), reportFont(9.5, true), kAccent, points(10), true);
                paragraph(qText(check.tanks), reportFont(9.5));
                table(check.intactFigures,
                      {{0.46, Qt::AlignLeft}, {0.64, Qt::AlignRight}, {0.82, Qt::AlignRight}, {1.0, Qt::AlignLeft}},
                      false);
                if (report_.checkInputs)
                    gzChart(*report_.checkInputs);
                table(check.criteria,
                      {{0.46, Qt::AlignLeft}, {0.64, Qt::AlignRight}, {0.82, Qt::AlignRight}, {1.0, Qt::AlignRight}},
                      false, points(8));
                for (const std::string& note : check.intactNotes)
                    paragraph(qText(note), reportFont(9.0), kInk, points(4));
            }

            if (!check.motions.heading.empty())
                motions(check.motions);

            if (check.site) {
                paragraph(qText(check.site->heading), reportFont(9.5, true), kAccent, points(10), true);
                paragraph(qText(check.site->settings), reportFont(9.5));
                table(check.site->table,
                      {{0.46, Qt::AlignLeft}, {0.64, Qt::AlignRight}, {0.82, Qt::AlignRight}, {1.0, Qt::AlignLeft}},
                      false);
                if (!check.site->longTermAccelerations.rows.empty())
                    table(check.site->longTermAccelerations,
                          {{0.46, Qt::AlignLeft}, {0.64, Qt::AlignRight}, {0.82, Qt::AlignRight}, {1.0, Qt::AlignLeft}},
                          false, points(8));
                if (!check.site->limits.rows.empty())
                    table(check.site->limits,
                          {{0.34, Qt::AlignLeft},
                           {0.48, Qt::AlignRight},
                           {0.62, Qt::AlignLeft},
                           {0.81, Qt::AlignRight},
                           {1.0, Qt::AlignRight}},
                          false, points(8));
            }
            if (report_.checkInputs)
                checkChart(*report_.checkInputs);
        }
    }

    heading(qText(headings.model));
    for (const std::string& text : report_.model)
        paragraph(qText(text), reportFont(9.0), kInk, points(4));
    return std::move(blocks_);
}

void PageLayout::titleBlock()
{
    const QFont title = reportFont(18, true);
    const QFont subtitle = reportFont(13, true);
    const QFont body = reportFont(9.5);
    const qreal titleHeight = metrics(title).height();
    const qreal subtitleHeight = metrics(subtitle).height();
    const qreal bodyHeight = metrics(body).height();
    const qreal rule = points(1.5);
    Block block;
    const QString particulars = qText(report_.particulars);
    // The line of particulars takes room only if there is one, and the painting below tests the
    // same condition.
    const qreal particularsHeight = particulars.isEmpty() ? 0.0 : bodyHeight + points(2);
    // The same steps, in the same order, as y takes in the painting function. A change to one
    // needs the same change in the other, or the rule under the title moves out of the block.
    block.height =
        titleHeight + points(4) + subtitleHeight + points(2) + bodyHeight + particularsHeight + points(8) + rule;
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        qreal y = at.top();
        painter.setPen(kAccent);
        painter.setFont(title);
        painter.drawText(QRectF(at.left(), y, at.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         qText(report_.heading));
        painter.setPen(kMuted);
        painter.setFont(body);
        // Drawn in the same rectangle as the heading, right-aligned: y has not moved yet, so both
        // share one line and must fit beside each other.
        painter.drawText(QRectF(at.left(), y, at.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                         qText(report_.version));
        y += titleHeight + points(4);
        painter.setPen(kInk);
        painter.setFont(subtitle);
        painter.drawText(QRectF(at.left(), y, at.width(), subtitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         qText(report_.arrangement));
        y += subtitleHeight + points(2);
        painter.setFont(body);
        painter.drawText(QRectF(at.left(), y, at.width(), bodyHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         qText(report_.computed));
        y += bodyHeight;
        if (!particulars.isEmpty()) {
            y += points(2);
            painter.drawText(QRectF(at.left(), y, at.width(), bodyHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             particulars);
            y += bodyHeight;
        }
        y += points(8);
        painter.fillRect(QRectF(at.left(), y, at.width(), rule), kAccent);
    };
    add(std::move(block));
}

void PageLayout::heading(const QString& text)
{
    const QFont font = reportFont(12, true);
    const qreal height = metrics(font).height() + points(5);
    // Numbers are given as headings are made. With charts and check the model is section 5;
    // without either it is section 3.
    const QString numbered = QStringLiteral("%1  %2").arg(++section_).arg(text);
    Block block;
    block.height = height;
    block.spaceBefore = points(14);
    block.keepWithNext = true;
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        painter.setPen(kAccent);
        painter.setFont(font);
        painter.drawText(QRectF(at.left(), at.top(), at.width(), height - points(5)), Qt::AlignLeft | Qt::AlignVCenter,
                         numbered);
        // The text ends 5 points above the foot of the block and the rule starts 3 points above
        // it, which leaves 2 points between them.
        painter.fillRect(QRectF(at.left(), at.top() + height - points(3), at.width(), points(0.6)), kAccent);
    };
    add(std::move(block));
}

void PageLayout::paragraph(const QString& text, const QFont& font, const QColor& colour, qreal spaceBefore,
                           bool keepWithNext)
{
    // The width is the one the text is painted at, so the lines break at the same words in both
    // places. The height of 1e6 stands for no limit and lets the text grow as far as it needs.
    const QRectF bounds = metrics(font).boundingRect(QRectF(0, 0, width_, 1e6), Qt::TextWordWrap, text);
    Block block;
    block.height = bounds.height();
    block.spaceBefore = spaceBefore;
    block.keepWithNext = keepWithNext;
    block.paint = [=](QPainter& painter, const QRectF& at) {
        painter.setPen(colour);
        painter.setFont(font);
        // One pixel more than measured, as slack against rounding at the foot of the last line.
        painter.drawText(QRectF(at.left(), at.top(), at.width(), bounds.height() + 1), Qt::TextWordWrap, text);
    };
    add(std::move(block));
}

void PageLayout::table(const DesignReport::Table& table, const std::vector<Column>& columns, bool withNames,
                       qreal spaceBefore)
{
    row(table.header, columns, withNames, true, false);
    blocks_.back().spaceBefore = spaceBefore;
    const std::size_t header = blocks_.size() - 1;
    // The rows are shaded alternately, the first under the header plain.
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        row(table.rows[index], columns, withNames, false, index % 2 == 1);
        blocks_.back().header = header;
    }
}

void PageLayout::row(const DesignReport::Row& row, const std::vector<Column>& columns, bool withNames, bool header,
                     bool shaded)
{
    const QFont body = reportFont(9.5);
    const QFont bold = reportFont(9.5, true);
    const QFont small = reportFont(8);
    const qreal rowHeight = metrics(body).height() * 1.5;
    const qreal pad = points(4);
    std::vector<QString> cells;
    if (withNames)
        cells.push_back(qText(row.field));
    cells.push_back(qText(row.caption));
    for (const std::string& cell : row.cells)
        cells.push_back(qText(cell));
    Block block;
    block.height = rowHeight;
    // A header of narrow columns wraps its captions onto more lines: the
    // row grows to the tallest of them.
    if (header) {
        qreal left = 0.0;
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const qreal right = columns[c].end * width_;
            const QRectF wrapped =
                metrics(bold).boundingRect(QRectF(0, 0, right - left - 2 * pad, 1e6), Qt::TextWordWrap, cells[c]);
            block.height = std::max(block.height, wrapped.height() + metrics(body).height() * 0.5);
            left = right;
        }
    }
    // The header row goes with the first row of the table.
    block.keepWithNext = header;
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        if (shaded)
            painter.fillRect(at, kShade);
        qreal left = at.left();
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const qreal right = at.left() + columns[c].end * at.width();
            const QRectF cell(left + pad, at.top(), right - left - 2 * pad, at.height());
            painter.setFont(header ? bold : (columns[c].muted ? small : body));
            painter.setPen(header ? kAccent : (columns[c].muted ? kMuted : kInk));
            painter.drawText(cell,
                             static_cast<int>((columns[c].alignment | Qt::AlignVCenter).toInt()) |
                                 (header ? Qt::TextWordWrap : 0),
                             cells[c]);
            left = right;
        }
        if (header)
            painter.fillRect(QRectF(at.left(), at.bottom() - points(0.8), at.width(), points(0.8)), kAccent);
    };
    add(std::move(block));
}

void PageLayout::checkChart(const check::DesignCheckInputs& inputs)
{
    const QFont legendFont = reportFont(8.5);
    const qreal chartHeight = std::round(width_ * 0.5);
    const qreal line = metrics(legendFont).lineSpacing();
    constexpr int kPerRow = 4;
    Block block;
    block.spaceBefore = points(8);
    // Made once to count its lines: the check window's chart, as it stands.
    const int lines = static_cast<int>(CheckChart(numbers_.separators()).series().size());
    // Division rounded up: 4 lines need (4 + 3) / 4 = 1 row, 5 lines need 8 / 4 = 2.
    const int rows = (lines + kPerRow - 1) / kPerRow;
    // The legend's room is counted from a chart that has not been given a check, so showCheck()
    // must not add series, or their rows would fall below the block.
    block.height = chartHeight + points(4) + rows * line;
    // The inputs are captured as a copy, although the parameter is a reference, so they need not
    // outlive this call.
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        // The check window's own chart, worked out afresh from the inputs
        // at the report's damping ratio, so the report shows what the window
        // would.
        const check::DesignCheckOutcome outcome = check::runDesignCheck(inputs, numbers_.separators());
        // The height is already reserved, so the place on the page stays blank if the check gives
        // no result this time.
        if (!outcome.result)
            return;
        // The view takes ownership of the chart and supplies the scene paintChart() renders. Both
        // go at the end of this function, so the legend has to be drawn before that.
        QChartView view(new CheckChart(numbers_.separators()));
        auto* chart = static_cast<CheckChart*>(view.chart());
        chart->showCheck(inputs, *outcome.result);
        paintChart(painter, *chart, at, chartHeight);
        // Its legend as the window shows it: each line's colour and style
        // beside its name, four to a row.
        const qreal column = at.width() / kPerRow;
        const qreal sample = points(18);
        painter.setFont(legendFont);
        const QList<QAbstractSeries*> series = chart->series();
        for (qsizetype i = 0; i < series.size(); ++i) {
            const auto* drawn = qobject_cast<const QLineSeries*>(series[i]);
            // A series that is not a line is passed over but still uses up its place, since the
            // position comes from i.
            if (!drawn)
                continue;
            // Row and column of the entry, whole numbers by intent.
            const int row = static_cast<int>(i) / kPerRow;
            // With four to a row, entry 5 has row 5 / 4 = 1 and place 5 % 4 = 1: second row,
            // second column.
            const int place = static_cast<int>(i) % kPerRow;
            const qreal x = at.left() + place * column;
            const qreal y = at.top() + chartHeight + points(4) + row * line;
            // A copy of the line's pen, so colour and dashes match the chart while the width is
            // set for print. The flat cap keeps short dashes from running together.
            QPen pen = drawn->pen();
            pen.setWidthF(points(1.2));
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(x, y + line / 2.0), QPointF(x + sample, y + line / 2.0));
            painter.setPen(kInk);
            // The name starts 4 points after the sample and stops 2 points before the next column:
            // sample + 4 + (column - sample - 6) = column - 2.
            painter.drawText(QRectF(x + sample + points(4), y, column - sample - points(6), line),
                             Qt::AlignLeft | Qt::AlignVCenter, drawn->name());
        }
    };
    add(std::move(block));
}

void PageLayout::gzChart(const check::DesignCheckInputs& inputs)
{
    const QFont legendFont = reportFont(8.5);
    const qreal chartHeight = std::round(width_ * 0.5);
    const qreal line = metrics(legendFont).lineSpacing();
    constexpr int kPerRow = 4;
    Block block;
    block.spaceBefore = points(8);
    // Made once to count its lines, as the check's chart is.
    const int lines = static_cast<int>(GzChart(numbers_.separators()).series().size());
    const int rows = (lines + kPerRow - 1) / kPerRow;
    block.height = chartHeight + points(4) + rows * line;
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        // The stability page's own chart, its curves from the check made
        // afresh from the inputs, as the heave chart's are.
        const check::DesignCheckOutcome outcome = check::runDesignCheck(inputs, numbers_.separators());
        if (!outcome.result)
            return;
        QChartView view(new GzChart(numbers_.separators()));
        auto* chart = static_cast<GzChart*>(view.chart());
        chart->showStability(*outcome.result);
        // Its legend below it, four to a row, as under the heave chart.
        paintChart(painter, *chart, at, chartHeight);
        const qreal column = at.width() / kPerRow;
        const qreal sample = points(18);
        painter.setFont(legendFont);
        const QList<QAbstractSeries*> series = chart->series();
        for (qsizetype i = 0; i < series.size(); ++i) {
            const auto* drawn = qobject_cast<const QLineSeries*>(series[i]);
            if (!drawn)
                continue;
            const int row = static_cast<int>(i) / kPerRow;
            const int place = static_cast<int>(i) % kPerRow;
            const qreal x = at.left() + place * column;
            const qreal y = at.top() + chartHeight + points(4) + row * line;
            QPen pen = drawn->pen();
            pen.setWidthF(points(1.2));
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(x, y + line / 2.0), QPointF(x + sample, y + line / 2.0));
            painter.setPen(kInk);
            painter.drawText(QRectF(x + sample + points(4), y, column - sample - points(6), line),
                             Qt::AlignLeft | Qt::AlignVCenter, drawn->name());
        }
    };
    add(std::move(block));
}

void PageLayout::motions(const DesignReport::Motions& motions)
{
    paragraph(qText(motions.heading), reportFont(9.5, true), kAccent, points(10), true);
    paragraph(qText(motions.choices), reportFont(9.5));
    if (!motions.dampingCaveat.empty())
        paragraph(qText(motions.dampingCaveat), reportFont(9.0), kMuted, points(4));
    paragraph(qText(motions.rollHeading), reportFont(9.5, true), kAccent, points(8), true);
    if (!motions.rollNote.empty())
        paragraph(qText(motions.rollNote), reportFont(9.0), kInk, 0.0, report_.checkInputs.has_value());
    if (report_.checkInputs)
        rollChart(*report_.checkInputs);
    if (!motions.rollCaveat.empty())
        paragraph(qText(motions.rollCaveat), reportFont(9.0), kMuted, points(4));
    if (motions.points.rows.empty())
        return;
    paragraph(qText(motions.pointsHeading), reportFont(9.5, true), kAccent, points(10), true);
    // The point, its condition and place, then its five figures.
    std::vector<Column> columns{{0.10, Qt::AlignLeft},
                                {0.19, Qt::AlignLeft},
                                {0.27, Qt::AlignRight},
                                {0.34, Qt::AlignRight},
                                {0.41, Qt::AlignRight}};
    for (int figure = 1; figure <= 5; ++figure)
        columns.push_back({0.41 + 0.118 * figure, Qt::AlignRight});
    table(motions.points, columns, false);
}

void PageLayout::rollChart(const check::DesignCheckInputs& inputs)
{
    const QFont legendFont = reportFont(8.5);
    const qreal chartHeight = std::round(width_ * 0.46);
    const qreal line = metrics(legendFont).lineSpacing();
    constexpr int kPerRow = 4;
    // Made once to count its lines, as the heave chart is.
    const int lines = static_cast<int>(RollChart(numbers_.separators()).chart()->series().size());
    const int rows = (lines + kPerRow - 1) / kPerRow;
    Block block;
    block.spaceBefore = points(6);
    block.height = chartHeight + points(4) + rows * line;
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        // The check window's roll page, its curves from the check made
        // afresh from the inputs, as the heave chart's are; its legend is
        // the chart's own, beside the plot.
        const check::DesignCheckOutcome outcome = check::runDesignCheck(inputs, numbers_.separators());
        if (!outcome.result)
            return;
        RollChart view(numbers_.separators());
        view.showRoll(inputs, *outcome.result);
        QChart* chart = view.chart();
        // Its legend below it, four to a row, as under the heave chart:
        // beside the plot it would narrow it on a page's width.
        chart->legend()->hide();
        paintChart(painter, *chart, at, chartHeight);
        const qreal column = at.width() / kPerRow;
        const qreal sample = points(18);
        painter.setFont(legendFont);
        const QList<QAbstractSeries*> series = chart->series();
        for (qsizetype i = 0; i < series.size(); ++i) {
            const auto* drawn = qobject_cast<const QLineSeries*>(series[i]);
            if (!drawn)
                continue;
            const int row = static_cast<int>(i) / kPerRow;
            const int place = static_cast<int>(i) % kPerRow;
            const qreal x = at.left() + place * column;
            const qreal y = at.top() + chartHeight + points(4) + row * line;
            QPen pen = drawn->pen();
            pen.setWidthF(points(1.2));
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(x, y + line / 2.0), QPointF(x + sample, y + line / 2.0));
            painter.setPen(kInk);
            painter.drawText(QRectF(x + sample + points(4), y, column - sample - points(6), line),
                             Qt::AlignLeft | Qt::AlignVCenter, drawn->name());
        }
    };
    add(std::move(block));
}

void PageLayout::chart(const DesignReport::Chart& shown)
{
    const QFont noteFont = reportFont(8.5);
    const qreal chartHeight = std::round(width_ * 0.46);
    // The caption, then the note, one line each under the chart.
    QString note = qText(shown.caption);
    if (!shown.note.empty())
        note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + qText(shown.note);
    // The height counts line breaks and the painting does not wrap, so caption and note must each
    // fit the width. One break makes two lines.
    const int lines = note.isEmpty() ? 0 : static_cast<int>(note.count(QLatin1Char('\n'))) + 1;
    const qreal noteHeight = note.isEmpty() ? 0.0 : metrics(noteFont).lineSpacing() * lines + points(3);
    Block block;
    block.height = chartHeight + noteHeight;
    block.spaceBefore = points(8);
    // The chart data is copied into the function, since capturing a reference parameter by value
    // copies the object it refers to.
    block.paint = [=, this](QPainter& painter, const QRectF& at) {
        // A chart of its own, fed the design's points: the report does not
        // depend on which chart windows are open.
        PointChart view(shown.texts, numbers_);
        // Point indexes start at 1 and the values at 0: point 1 takes values[0]. The index is set
        // first because it says which point the next value belongs to.
        for (int i = 1; i <= Curve::Points; ++i) {
            view.setPointIndex(static_cast<std::int16_t>(i));
            view.setPointValue(shown.values[static_cast<std::size_t>(i - 1)]);
        }
        view.draw();
        paintChart(painter, *view.chart(), at, chartHeight);
        if (!note.isEmpty()) {
            painter.setPen(kMuted);
            painter.setFont(noteFont);
            painter.drawText(QRectF(at.left(), at.top() + chartHeight + points(3), at.width(), noteHeight),
                             Qt::AlignLeft | Qt::AlignTop, note);
        }
    };
    add(std::move(block));
}

// Where each block stands: its page and its top on that page.
struct Placed {
    // Points into the vector given to paginate(), which must stay alive and unchanged while the
    // pages are in use.
    const Block* block;
    qreal top;
};

std::vector<std::vector<Placed>> paginate(const std::vector<Block>& blocks, qreal bodyHeight)
{
    std::vector<std::vector<Placed>> pages(1);
    qreal y = 0.0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        // A block that keeps with the next one needs room for both.
        qreal needed = block.height;
        for (std::size_t j = i; j + 1 < blocks.size() && blocks[j].keepWithNext; ++j)
            needed += blocks[j + 1].spaceBefore + blocks[j + 1].height;
        const qreal space = pages.back().empty() ? 0.0 : block.spaceBefore;
        if (!pages.back().empty() && y + space + needed > bodyHeight) {
            pages.emplace_back();
            y = 0.0;
            // A table that runs on onto the new page heads it with its
            // header row again, so that its columns are known there.
            if (block.header) {
                const Block& header = blocks[*block.header];
                pages.back().push_back({&header, y});
                y += header.height;
            }
        }
        if (!pages.back().empty())
            y += block.spaceBefore;
        pages.back().push_back({&block, y});
        y += block.height;
    }
    return pages;
}

} // namespace

ReportPages::ReportPages(DesignReport report, NumberText numbers)
    : report_(std::move(report))
    , numbers_(std::move(numbers))
{
}

int ReportPages::reportResolution()
{
    // Charts are laid out in screen pixels and copied one to one, so a device at the screen's
    // resolution keeps their text in proportion to the rest of the page. Without a screen 96 is
    // used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

QString ReportPages::footerLine(const QFontMetricsF& metrics, qreal width) const
{
    QString full = qText(report_.footer);
    if (metrics.horizontalAdvance(full) <= width)
        return full;
    // Too long, it is the project's particulars that give way, cut with an
    // ellipsis, so that the arrangement and its inputs stay on every page.
    const QString particulars = qText(report_.particulars);
    const QString joint = QStringLiteral(" - ");
    if (!particulars.isEmpty() && full.startsWith(particulars + joint)) {
        const QString design = full.mid(particulars.size());
        const qreal left = width - metrics.horizontalAdvance(design);
        const QString cut = metrics.elidedText(particulars, Qt::ElideRight, left);
        // Some of the particulars besides the ellipsis, or none of them.
        if (cut.size() > 1)
            return cut + design;
    }
    return metrics.elidedText(full, Qt::ElideRight, width);
}

bool ReportPages::paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    PageLayout layout(report_, numbers_, device);
    const std::vector<Block> blocks = layout.blocks();
    const QFont footerFont = reportFont(8);
    const qreal footerHeight = layout.metrics(footerFont).height() + layout.points(8);
    const QRectF body(0, 0, device.width(), device.height() - footerHeight);
    const std::vector<std::vector<Placed>> pages = paginate(blocks, body.height());

    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        for (const Placed& placed : pages[page])
            placed.block->paint(painter, QRectF(body.left(), placed.top, body.width(), placed.block->height));

        const QRectF footer(body.left(), body.bottom(), body.width(), footerHeight);
        painter.fillRect(QRectF(footer.left(), footer.top() + layout.points(3), footer.width(), layout.points(0.5)),
                         kMuted);
        painter.setPen(kMuted);
        painter.setFont(footerFont);
        const QRectF line(footer.left(), footer.top() + layout.points(6), footer.width(),
                          footerHeight - layout.points(6));
        // The page number stands whole at the right; the design's line takes
        // what is left of the width, a gap short of it.
        const QString number = qText(DesignReport::pageText(page + 1, pages.size()));
        const QFontMetricsF footerMetrics = layout.metrics(footerFont);
        const qreal numberWidth = footerMetrics.horizontalAdvance(number);
        const qreal room = std::max<qreal>(0.0, line.width() - numberWidth - layout.points(12));
        const QString design = footerLine(footerMetrics, room);
        painter.drawText(QRectF(line.left(), line.top(), room, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         design);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, number);
    }
    return painter.end();
}

} // namespace dravelin

#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/NumberText.h"
#include "core/report/ChartTexts.h"

#include <QChartView>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

class QGraphicsEllipseItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QMenu;
class QValueAxis;

namespace dravelin {

// The chart MSChart1 of a chart window, on Qt Charts: one data row of 300
// columns drawn as one line over the wave frequency.
//
// It is written the way the filling code thinks of a chart: select a point
// with setPointIndex, then give its value as number text with setPointValue.
// The values are only kept; draw() hands all 300 to the series at once,
// because a series redraws on every change and 300 single updates per curve
// would cost 300 repaints.
//
// Column i stands at the wave frequency i * 0.005 rad/s, and that is where
// the curve draws it, so the horizontal axis reads in rad/s; the stored
// column labels ("C1", ... "C300") stay the data's own. Resting the mouse
// over the plot shows the nearest point's index, frequency and value; the
// context menu (ChartContextMenu) copies the data as a table, copies the
// chart as an image or saves it as PNG or SVG.
class PointChart : public QChartView {
    Q_OBJECT

  public:
    static constexpr int Columns = 300;
    // The frequency step between two columns, rad/s.
    static constexpr double FrequencyStep = 0.005;

    PointChart(const ChartTexts& texts, NumberText numbers, QWidget* parent = nullptr);
    ~PointChart() override;

    // Selects point `index` (1 ... Columns) for the next setPointValue; an
    // index outside that range selects nothing.
    void setPointIndex(std::int16_t index);
    // Sets the selected point to the number `text` stands for (plain CY text
    // under the regional decimal separator). A text that is no number, or no
    // point selected, changes nothing.
    void setPointValue(std::string_view text);
    // Sets the selected point to `value` itself: the value its plain CY text
    // would read back as, without writing and reading the text.
    void setPointValue(CY value);

    // Gives the series all kept values and fits the axes to them.
    void draw();

    double value(int index) const;
    int selectedIndex() const { return selected_; }
    // "C1", "C2", "C3", "S(w)", "C5", ... "C300".
    QString columnLabel(int index) const;
    QString rowLabel() const { return rowLabel_; }

    QLineSeries* series() const { return series_; }
    QValueAxis* axisX() const { return axisX_; }
    QValueAxis* axisY() const { return axisY_; }

    // The frequency of column `index`, rad/s.
    static double frequency(int index) { return index * FrequencyStep; }
    // That frequency as text, exactly and to three decimals under the
    // regional decimal separator: 79 -> "0.395".
    QString frequencyText(int index) const;
    // What resting the mouse on point `index` tells: "Point 79",
    // "ω: 0.395 rad/s" and "Wave spectrum S(ω): 22.88 m²·s" (the quantity,
    // its value in the regional format, grouped, with two decimals more
    // than the axis' ticks and at most four, and its true unit), one to a
    // line. Empty outside 1 ... Columns.
    QString pointText(int index) const;
    // The point nearest in frequency to `position` (in the view's
    // coordinates) when that lies over the plot, else 0.
    int pointIndexAt(QPointF position) const;

    // The points as a tab-separated table for a spreadsheet: a header line
    // "Point", "Frequency (rad/s)" and the vertical axis title, then one
    // line per point of its index, frequency and value text, each line
    // ending in a newline.
    QString dataTable() const;
    // The note on a spectrum: the significant wave height that the curve's
    // own points stand for and the frequency of its peak, so that a user
    // sees at once whether the sea is the one typed in. Off by default.
    void setShowsSeaState(bool shown);
    bool showsSeaState() const { return seaStateShown_; }
    // The wave height (whole metres) the spectrum's points were computed
    // for, so the note can say how much of that sea the charted band holds;
    // 0 where it is not known.
    void setSeaWaveHeight(std::int32_t metres) { seaWaveHeight_ = metres; }
    // "Hs from spectrum 10.03 m, peak 0.395 rad/s", from the points drawn;
    // for a sea mostly above the band, what the band holds of it.
    QString seaStateText() const;
    // The note in the chart, or nullptr before it was first shown. Its text
    // is seaStateText(), broken into lines where the plot is too narrow.
    QGraphicsSimpleTextItem* seaStateItem() const { return seaState_; }

    // The context menu of the chart windows (ChartContextMenu), whose
    // "Copy data" copies dataTable(). The caller owns it.
    QMenu* createContextMenu();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void placeSeaState();
    void hideHover();

    NumberText numbers_;
    std::array<CY, Columns> values_{};
    int selected_ = 0;
    QString rowLabel_;
    QString quantity_;
    QString unit_;
    QLineSeries* series_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    bool seaStateShown_ = false;
    std::int32_t seaWaveHeight_ = 0;
    QGraphicsSimpleTextItem* seaState_ = nullptr;
    QString seaNote_;
    QGraphicsEllipseItem* hoverMarker_ = nullptr;
    int hoverIndex_ = 0;
};

} // namespace dravelin

#pragma once

#include "charts/ChartTexts.h"
#include "numeric/NumberText.h"

#include <QChartView>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

class QLineSeries;
class QValueAxis;

namespace dravelin {

// The chart MSChart1 of a chart window, on Qt Charts: one data row of 300
// columns drawn as one line, x the column index.
//
// It is written the way the filling code thinks of a chart: select a point
// with SetPointIndex, then give its value as number text with SetPointValue.
// The values are only kept; draw() hands all 300 to the series at once,
// because a series redraws on every change and 300 single updates per curve
// would cost 300 repaints.
class PointChart : public QChartView {
    Q_OBJECT

  public:
    static constexpr int Columns = 300;

    PointChart(const ChartTexts& texts, NumberText numbers, QWidget* parent = nullptr);

    // Selects point `index` (1 ... Columns) for the next SetPointValue; an
    // index outside that range selects nothing.
    void SetPointIndex(std::int16_t index);
    // Sets the selected point to the number `text` stands for (plain CY text
    // under the regional decimal separator). A text that is no number, or no
    // point selected, changes nothing.
    void SetPointValue(std::string_view text);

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

  private:
    NumberText numbers_;
    std::array<double, Columns> values_{};
    int selected_ = 0;
    QString rowLabel_;
    QLineSeries* series_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
};

} // namespace dravelin

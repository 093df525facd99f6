#pragma once

#include "core/numeric/NumberText.h"
#include "ui/charts/ChartWindowLayout.h"

#include <QWidget>

namespace dravelin {

class PointChart;
struct Curve;

// A chart window (Form2, Form3 or Form5): one chart MSChart1 of fixed size at
// the top-left corner of the client area, and nothing else. Closing it
// destroys it.
class ChartWindow : public QWidget {
    Q_OBJECT

  public:
    ChartWindow(const ChartWindowLayout& layout, NumberText numbers, QWidget* parent = nullptr);

    const ChartWindowLayout& layout() const { return layout_; }

    // Gives the chart all 300 points of `curve`, each as its index and then
    // its value text, in index order.
    void feed(const Curve& curve);
    // Draws the points given so far and shows the window, or brings it to the
    // front if it is shown already.
    void showChart();

    PointChart* chart = nullptr; // its object name is MSChart1

  signals:
    // The window was closed and is about to be destroyed.
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    const ChartWindowLayout& layout_;
};

} // namespace dravelin

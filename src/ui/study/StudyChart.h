#pragma once

#include "core/numeric/NumberText.h"
#include "core/study/StudyEvaluation.h"

#include <QChartView>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsEllipseItem;
class QLineSeries;
class QValueAxis;

namespace dravelin {

// The chart of a design study: the varied input across, one curve per
// arrangement and plotted quantity, the first quantity on the left axis and
// a second on its own axis on the right (dashed). An arrangement keeps its
// colour in both.
//
// A carpet has one curve per value of its second input as well: each value
// has a colour of its own and the legend names it ("Payload 450 tonnes");
// the arrangements are told apart by the line's style (solid, dotted,
// dash-dotted) and named in the legend where there are several.
//
// A design that stopped is a gap: a curve is drawn as one line series per
// run of complete designs, so a line never bridges a design that has no
// value. Resting the mouse over the plot rings the design nearest across
// on every curve and tells its input and each curve's value or error.
//
// Zoom and pan: drag a rectangle with the left button to zoom into it, turn
// the wheel to zoom about the pointer, drag with the middle button or press
// the arrow keys to pan, and double-click or press Home to reset; "+" and
// "-" zoom about the centre.
class StudyChart : public QChartView {
    Q_OBJECT

  public:
    // One arrangement's one quantity: its runs of complete designs.
    struct Curve {
        QString name; // "40: Steel weight"; of a carpet "40: Steel weight, Payload 450 tonnes"
        int percent = 0;
        std::size_t arrangement = 0; // in the result's order
        std::size_t quantity = 0;    // 0 on the left axis, 1 on the right
        std::uint64_t curve = 0;     // of a carpet, the value of its input; 0 without
        QString legend;              // what the legend names it by, empty where it names it not
        QList<QLineSeries*> segments;
        int points = 0; // the complete designs drawn
    };

    explicit StudyChart(NumberText numbers, QWidget* parent = nullptr);
    ~StudyChart() override;

    // Draws `result` in place of what was shown; nullptr clears the chart.
    void showResult(std::shared_ptr<const StudyResult> result);

    const std::vector<Curve>& curves() const { return curves_; }
    QValueAxis* axisX() const { return axisX_; }
    QValueAxis* axisY() const { return axisY_; }
    // The right axis, or nullptr with one quantity.
    QValueAxis* secondAxisY() const { return axisY2_; }

    // The design nearest across to `position` (the view's coordinates)
    // over the plot, if any.
    std::optional<std::uint64_t> designAt(QPointF position) const;
    // The design nearest across; of a carpet, on the curve nearest the
    // pointer.
    // What resting the mouse on design `design` tells: the varied input (and
    // of a carpet the curves' input), then one line per curve through it
    // with its value and unit, or its error.
    QString pointText(std::uint64_t design) const;

    // Back to the axes the study was drawn with, after a zoom or a pan.
    void resetZoom();
    bool isZoomed() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void clear();
    void hideHover();
    // The text that names value `curve` of the carpet's input.
    QString curveLabel(std::uint64_t curve) const;

    NumberText numbers_;
    std::shared_ptr<const StudyResult> result_;
    std::vector<Curve> curves_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QValueAxis* axisY2_ = nullptr;
    std::vector<QGraphicsEllipseItem*> markers_; // one per curve
    std::optional<std::uint64_t> hovered_;
    std::optional<QPointF> panFrom_; // the middle button's last position
    bool zoomed_ = false;
};

} // namespace dravelin

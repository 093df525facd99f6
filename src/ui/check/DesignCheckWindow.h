#pragma once

#include "core/check/DesignCheck.h"
#include "core/numeric/NumberText.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

class QChart;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QTableWidget;
class QValueAxis;

namespace dravelin {

class CheckChart;
class HullPointsPanel;
class PitchChart;
class RollChart;
class SeaGroup;
class SiteScatterView;
class StabilityPanel;
struct SeaChoice;

// The "Design check" window of one results window: the design as shown,
// worked through again with consistent hydrostatics and a linear heave
// response in the typed sea (core/check), beside the figures.
//
// It shows the check's table (quantity, ballast, loaded, unit) in the
// regional number format, the sea as the check sees it, the notes with the
// warnings marked, a damping ratio that recomputes the check at once, and a
// chart over the sea's band (at least 0-2 rad/s) of the wave spectrum, both
// heave response spectra and both RAOs, each on an axis of its own kind,
// with the peak frequency and both natural frequencies marked. The figures
// scroll in a pane above the chart, so the window fits a laptop screen.
// Pages beside the chart show the site, stability and strength, pitch, roll
// (its RAO and response, or why there is none) and the points on the hull:
// the engineer's typed into a table beside the bow's, and every point's
// motions. The damping box's bottom is the radiation damping, where the
// check starts; above it a constant ratio of critical.
// Ctrl+C copies the table as the results windows copy theirs; the chart has
// the chart windows' copy and save menu; Escape and Ctrl+W close it.
//
// An error inside the check (a negative mass from a strongly negative
// payload, a wave height of 0) is shown in the window as the check's own; the
// design and its windows are untouched.
class DesignCheckWindow : public QWidget {
    Q_OBJECT

  public:
    // `resultsTitle` names the arrangement of the results window it belongs
    // to ("Cubic 50"), for its title "Design check - Cubic 50";
    // `inputs` the check's inputs of that window's design (its damping ratio
    // is where the box starts).
    DesignCheckWindow(const QString& resultsTitle, const check::DesignCheckInputs& inputs, NumberText numbers,
                      QWidget* parent = nullptr);

    // Recomputes the check with heave and pitch damped at the constant
    // ratio `zeta` of critical (0 < zeta < 1) and shows it.
    void setDampingRatio(double zeta);
    // Recomputes it with the radiation damping, the damping box's bottom.
    void setRadiationDamping();
    // The ratio the check takes where it is not the radiation damping.
    double dampingRatio() const;
    bool radiationDamping() const;

    // The inputs of the last outcome shown: the design's, with the sea, the
    // site and the KG chosen here.
    const check::DesignCheckInputs& inputs() const { return inputs_; }

    // The last outcome shown.
    const check::DesignCheckOutcome& outcome() const { return outcome_; }

    // The check as a table for a spreadsheet: a header line "Quantity",
    // "Ballast", "Loaded", "Unit", one line per quantity, the sea's three
    // figures, the site's limits and the points' motions each under its own
    // header line, then one line per note; or the check's error.
    QString tableText() const;
    void copyTable() const;

    QChart* chart() const;

    // The sea, the site, stability and strength, and the pitch chart.
    SeaGroup* seaGroup() const { return seaGroup_; }
    SiteScatterView* siteView() const { return siteView_; }
    StabilityPanel* stabilityPanel() const { return stabilityPanel_; }
    PitchChart* pitchChart() const { return pitchChart_; }
    RollChart* rollChart() const { return rollChart_; }
    HullPointsPanel* pointsPanel() const { return pointsPanel_; }

    // Asks for a scatter file with the system's file dialog and opens it.
    void chooseSite();
    // Opens the site of the scatter file at `path` and checks the design at
    // it. A file that is no scatter diagram, or a site the check stops at,
    // is told in the site's group with its line and column and nothing is
    // computed: the window keeps what it showed. True when the site is shown.
    bool openSite(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void recompute();
    // Checks `candidate` and, when the check completes, shows it and keeps
    // it as the window's inputs; otherwise changes nothing and returns the
    // check's error in words.
    std::optional<QString> tryInputs(const check::DesignCheckInputs& candidate);
    void chooseSea(const SeaChoice& choice);
    // Makes the window tall enough for its notes as they wrap now.
    void growToNotes();
    // Writes each condition's figures into the table, `texts(row)` giving
    // the ballast and the loaded cell of a row.
    void setFigures(const std::function<std::pair<QString, QString>(int row)>& texts);
    void chooseKg(std::optional<double> kg);
    // The engineer's points, each read: the check with them, or the
    // check's problem told on the points' page and nothing changed.
    void choosePoints(const std::vector<check::HullPoint>& points);
    // A further option of the check typed into its box: applied through its
    // row when it reads and is within its range, else told below the boxes.
    void chooseFurtherOption(const std::string& keyword, const QString& typed);
    void chooseTextOption(const std::string& keyword, const QString& typed);
    void showOptionProblem(const QString& problem);
    // A new limit or design life: the site's verdicts again from the
    // responses already worked out, without the frequency grid.
    void changeSiteSettings(double heaveLimit, double years);
    void showResult(const check::DesignCheckResult& result);
    void showError(const ArithmeticError& error);
    QWidget* legendOf(QChart* chart);
    CheckChart* checkChart() const;

    check::DesignCheckInputs inputs_;
    NumberText numbers_;
    check::DesignCheckOutcome outcome_;
    QDoubleSpinBox* dampingBox_ = nullptr;
    QLabel* optionProblem_ = nullptr;
    QLabel* sea_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* notes_ = nullptr;
    QChartView* chartView_ = nullptr;
    SeaGroup* seaGroup_ = nullptr;
    SiteScatterView* siteView_ = nullptr;
    StabilityPanel* stabilityPanel_ = nullptr;
    PitchChart* pitchChart_ = nullptr;
    RollChart* rollChart_ = nullptr;
    HullPointsPanel* pointsPanel_ = nullptr;
    QLabel* rollNote_ = nullptr;
    QString siteName_;   // the scatter file's name, as the site group shows it
    QString siteFolder_; // where the dialog opens next
};

} // namespace dravelin

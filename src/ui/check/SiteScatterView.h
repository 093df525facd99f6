#pragma once

#include "core/check/SiteCheck.h"
#include "core/numeric/NumberText.h"

#include <QGroupBox>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableView;
class QTableWidget;

namespace dravelin {

class SiteScatterModel;

// The "Site" group of the check window: the site's scatter diagram as a
// table of Hs rows and period columns, each cell coloured by the significant
// heave of the chosen condition against the heave limit, and beside it the
// condition's operability, its long-term heave over the design life and its
// worst sea state. The limit and the design life are set here; the window
// recomputes and shows the site again.
class SiteScatterView : public QGroupBox {
    Q_OBJECT

  public:
    explicit SiteScatterView(NumberText numbers, QWidget* parent = nullptr);

    // The site of `fileName` and its check; its limit and life go into the
    // boxes. A diagram whose check the window could not make (nullptr) shows
    // no table.
    // `limits` are the limits beside the heave's the site was checked
    // with, whose values the table of the limits states.
    void showSite(const QString& fileName, const dravelin::ScatterDiagram& diagram, const check::SiteCheck& site,
                  const check::MotionLimits& limits = {});
    // A file that is no scatter diagram: said here; whatever site was shown
    // stays shown.
    void showFileProblem(const QString& problem);
    // A problem of the limit or the design life, beside their boxes.
    void showSettingsProblem(const QString& problem);

    check::SiteConditionKind condition() const;
    // The site's limit and life as the boxes hold them.
    double heaveLimit() const;
    double years() const;

    QComboBox* conditionBox = nullptr;
    QDoubleSpinBox* heaveLimitBox = nullptr;
    QDoubleSpinBox* yearsBox = nullptr;
    QTableView* scatterTable = nullptr;
    QLabel* fileLabel = nullptr;
    QLabel* operabilityLabel = nullptr;
    QLabel* longTermHeaveLabel = nullptr;
    QLabel* worstSeaStateLabel = nullptr;
    // With the motions: the long-term pitch, roll, relative motion at the
    // bow and each point's vertical acceleration of the chosen condition,
    // and every limit with its own operability in both conditions.
    QLabel* longTermMotionsLabel = nullptr;
    QTableWidget* limitsTable = nullptr;
    QLabel* legendLabel = nullptr;
    QLabel* problemLabel = nullptr;
    SiteScatterModel* model = nullptr;

  signals:
    // The limit or the design life was changed in its box.
    void settingsChanged(double heaveLimit, double years);

  private:
    void showCondition();
    void showLimits();

    NumberText numbers_;
    QString shownFile_;
    std::optional<dravelin::ScatterDiagram> diagram_;
    std::optional<check::SiteCheck> site_;
    check::MotionLimits limits_;
};

} // namespace dravelin

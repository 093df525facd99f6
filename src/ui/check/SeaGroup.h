#pragma once

#include "core/numeric/NumberText.h"
#include "ui/check/SeaChoice.h"

#include <QGroupBox>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dravelin {

// The "Sea" group of the check window: the textbook sea of the typed Hs, or
// a sea state of Hs, a peak period Tp and a peakedness gamma, both boxes
// read under the regional separators; and "Site..." to give the site's
// scatter diagram.
//
// A box that does not read as a sea (not a number, Tp not above 0, gamma
// outside 1 ... 7) is told beside the boxes and nothing is chosen, so the
// window keeps what it showed; seaChosen is emitted only for a sea that
// reads.
class SeaGroup : public QGroupBox {
    Q_OBJECT

  public:
    SeaGroup(double waveHeight, NumberText numbers, QWidget* parent = nullptr);

    // Tells a problem of the sea beside the boxes (empty: none).
    void showProblem(const QString& problem);

    QRadioButton* textbookButton = nullptr;
    QRadioButton* seaStateButton = nullptr;
    QLineEdit* peakPeriodBox = nullptr;
    QLineEdit* peakednessBox = nullptr;
    QLabel* problemLabel = nullptr;
    QPushButton* siteButton = nullptr;

  signals:
    void seaChosen(const dravelin::SeaChoice& choice);
    void siteRequested();

  private:
    void readBoxes();
    std::optional<double> number(const QLineEdit* box) const;

    double waveHeight_;
    NumberText numbers_;
};

} // namespace dravelin

#pragma once

#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <QWidget>

#include <string_view>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dravelin {

class PanelStatusBar;
class SpectrumList;
class StatusClock;
class TimeSource;
class Twips;
struct Curve;

// The main window: the three design inputs, the three arrangements' buttons,
// the hidden spectrum list and the status-bar clock. It holds no numbers of
// its own; a press whose inputs pass the numeric test is handed on as
// arrangementAccepted, and whoever runs the calculation reads the inputs
// back.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    MainWindow(NumberText numbers, const TimeSource& time, QWidget* parent = nullptr);

    DesignInputs inputs() const;
    // Appends one spectrum to spectrumList.
    void appendSpectrum(const Curve& spectrum);

    // The controls, in their stacking order; each carries its control name
    // (txtwave, txtHs, ... Label2) as its object name.
    SpectrumList* spectrumList = nullptr;
    QLineEdit* waveHeightBox = nullptr;
    QLineEdit* payloadBox = nullptr;
    PanelStatusBar* statusBar = nullptr;
    QPushButton* cubic60Button = nullptr;
    QPushButton* cubic50Button = nullptr;
    QPushButton* cubic40Button = nullptr;
    QLineEdit* capacityBox = nullptr;
    QLabel* waveHeightCaption = nullptr;
    QLabel* payloadUnit = nullptr;
    QLabel* payloadCaption = nullptr; // Label12_1
    QLabel* capacityUnit = nullptr;   // Label12_0
    QFrame* buttonRule = nullptr;
    QFrame* titleRule = nullptr;
    QLabel* heading = nullptr;
    QLabel* capacityCaption = nullptr;
    StatusClock* clock = nullptr;
    // "Design study…" (Ctrl+T anywhere in the window, and the window's
    // context menu): whoever shows windows connects it. The three input
    // boxes name the shortcut in their tooltips.
    QAction* designStudyAction = nullptr;

  signals:
    // All three inputs are numbers: run the arrangement.
    void arrangementAccepted(dravelin::Arrangement arrangement);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  public slots:
    // A press of the arrangement's button: the numeric test of the three
    // inputs in order, then arrangementAccepted.
    void pressArrangement(dravelin::Arrangement arrangement);

  private:
    // The box of a design input.
    QLineEdit* inputBox(DesignInput input) const;
    // A text that failed the numeric test: reported, its box emptied and
    // focused.
    void reportNotANumber(QLineEdit* box);

    // `roomEnd` is where the free space around the label ends, in twips: the
    // left edge of the next control on its right and the top of the next one
    // below. The caption may grow into it (see fitCaption()).
    QLabel* addLabel(const char* name, const QString& caption, const Twips& twips, QRect twipRect, qreal pointSize,
                     QPoint roomEnd);
    QLineEdit* addBox(std::string_view name, const Twips& twips, QRect twipRect);
    QPushButton* addButton(const char* name, const QString& caption, const Twips& twips, QRect twipRect);
    QFrame* addLine(const char* name, const Twips& twips, int left, int top, int right);

    NumberText numbers_;
};

} // namespace dravelin

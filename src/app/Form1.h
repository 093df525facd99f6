#pragma once

#include "hull/LoadSequence.h"
#include "numeric/NumberText.h"

#include <QWidget>

#include <array>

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

// The main window: the three design inputs, the three variant buttons, the
// hidden spectrum list and the status-bar clock. It holds no numbers of its
// own; a press whose inputs pass the numeric test is handed on as
// variantAccepted, and whoever runs the calculation reads the inputs back.
class Form1 : public QWidget {
    Q_OBJECT

  public:
    Form1(NumberText numbers, const TimeSource& time, QWidget* parent = nullptr);

    DesignInputs inputs() const;
    // Appends one spectrum to txtwave.
    void appendSpectrum(const Curve& spectrum);

    // The controls, in the window's stored order.
    SpectrumList* txtwave = nullptr;
    QLineEdit* txtHs = nullptr;
    QLineEdit* txtPay = nullptr;
    PanelStatusBar* status1 = nullptr;
    QPushButton* cmdcub60 = nullptr;
    QPushButton* cmdcub50 = nullptr;
    QPushButton* cmdcub40 = nullptr;
    QLineEdit* txtOSC = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 2> Label12{};
    QFrame* Line2 = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label2 = nullptr;
    StatusClock* clock = nullptr;

  signals:
    // All three inputs are numbers: run the variant of `percent` (40, 50, 60).
    void variantAccepted(int percent);

  public slots:
    void cmdcub40_Click();
    void cmdcub50_Click();
    void cmdcub60_Click();

  private:
    void pressVariant(int percent);
    // The numeric test of one box; a failure is reported, the box emptied
    // and focused.
    bool isNumberOrReport(QLineEdit* box);

    QLabel* addLabel(const char* name, const QString& caption, const Twips& twips, QRect twipRect, qreal pointSize);
    QLineEdit* addBox(const char* name, const Twips& twips, QRect twipRect);
    QPushButton* addButton(const char* name, const QString& caption, const Twips& twips, QRect twipRect);
    QFrame* addLine(const char* name, const Twips& twips, int left, int top, int right);

    NumberText numbers_;
};

} // namespace dravelin

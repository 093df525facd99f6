#pragma once

#include <QStatusBar>
#include <QString>

#include <array>

class QLabel;

namespace dravelin {

class Twips;

// The status bar `status1` along the bottom edge of a window: four text
// panels numbered from 1, each 1440 twips wide, in its left part; the rest of
// the bar stays empty.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    static constexpr int PanelCount = 4;
    static constexpr int PanelWidthTwips = 1440;

    PanelStatusBar(const Twips& twips, QWidget* parent);

    // Panel numbers run from 1 to PanelCount; any other number is ignored.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;

  private:
    std::array<QLabel*, PanelCount> panels_{};
};

} // namespace dravelin

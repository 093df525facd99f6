#pragma once

#include <QStatusBar>
#include <QString>

#include <array>

class QLabel;

namespace dravelin {

class Twips;

// The status bar `status1` along the bottom edge of a window: four text
// panels numbered from 1, each exactly 1440 twips wide, side by side from the
// bar's left edge; the rest of the bar stays empty.
//
// The panels are placed by the bar itself rather than by QStatusBar's own
// layout, which keeps a margin at the left and a gap between widgets and
// would push the four panels past their 5760 twips.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    static constexpr int PanelCount = 4;
    static constexpr int PanelWidthTwips = 1440;

    PanelStatusBar(const Twips& twips, QWidget* parent);

    // Panel numbers run from 1 to PanelCount; any other number is ignored.
    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    // The panel itself (1 ... PanelCount), or nullptr.
    QLabel* panel(int panel) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placePanels();

    int panelWidth_;
    std::array<QLabel*, PanelCount> panels_{};
};

} // namespace dravelin

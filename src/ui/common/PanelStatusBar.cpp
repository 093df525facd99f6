/*
 * Creates the panels as child labels of the bar, without addWidget, and sets their geometry at
 * construction and again on each resize. Callers count panels from 1 and the array from 0, so each
 * accessor checks the range first and then subtracts 1.
 */
#include "ui/common/PanelStatusBar.h"

#include "ui/common/Twips.h"

#include <QLabel>
#include <QResizeEvent>

namespace dravelin {

PanelStatusBar::PanelStatusBar(const Twips& twips, QWidget* parent)
    : QStatusBar(parent)
    , panelWidth_(twips.x(PanelWidthTwips))
{
    setObjectName(QStringLiteral("status1"));
    setSizeGripEnabled(false);
    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[static_cast<std::size_t>(i)] = panel;
    }
    placePanels();
}

void PanelStatusBar::placePanels()
{
    // With a panel width of 96 pixels the panels start at 0, 96, 192 and 288. Their height is the
    // bar's, which is why a resize has to place them again.
    for (int i = 0; i < PanelCount; ++i)
        panels_[static_cast<std::size_t>(i)]->setGeometry(i * panelWidth_, 0, panelWidth_, height());
}

void PanelStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    placePanels();
}

QLabel* PanelStatusBar::panel(int panel) const
{
    if (panel < 1 || panel > PanelCount)
        return nullptr;
    return panels_[static_cast<std::size_t>(panel - 1)];
}

void PanelStatusBar::setPanelText(int panel, const QString& text)
{
    if (panel < 1 || panel > PanelCount)
        return;
    panels_[static_cast<std::size_t>(panel - 1)]->setText(text);
}

QString PanelStatusBar::panelText(int panel) const
{
    if (panel < 1 || panel > PanelCount)
        return {};
    return panels_[static_cast<std::size_t>(panel - 1)]->text();
}

} // namespace dravelin

#include "app/PanelStatusBar.h"

#include "app/Twips.h"

#include <QLabel>

namespace dravelin {

PanelStatusBar::PanelStatusBar(const Twips& twips, QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("status1"));
    setSizeGripEnabled(false);
    const int width = twips.x(PanelWidthTwips);
    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        // A permanent widget would be pushed to the right end; plain widgets
        // stay packed at the left as the panels are.
        addWidget(panel);
        panels_[static_cast<std::size_t>(i)] = panel;
    }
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

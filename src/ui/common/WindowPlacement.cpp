#include "ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dravelin {

namespace {

// The gap between the two frames.
constexpr int kGap = 8;

} // namespace

void placeBeside(QWidget& window, const QWidget& anchor)
{
    const QScreen* screen = anchor.screen() ? anchor.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = anchor.frameGeometry();
    // A window not yet shown has no frame of its own: it will get one as
    // wide as the anchor's.
    const QSize frame = window.size() + (beside.size() - anchor.size());
    int x = beside.right() + 1 + kGap;
    if (x + frame.width() > room.right() + 1) {
        x = beside.left() - kGap - frame.width();
        if (x < room.left())
            x = std::max(room.left(), room.right() + 1 - frame.width());
    }
    const int y = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    window.move(x, y);
}

} // namespace dravelin

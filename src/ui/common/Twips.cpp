/*
 * Takes the scale from a screen, or 96 DPI without one, and rounds to whole pixels.
 */
#include "ui/common/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace dravelin {

Twips Twips::forScreen(const QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {96.0, 96.0};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

int Twips::toPixels(int twips, qreal dpi) noexcept
{
    // 100 twips at 96 DPI are 6.67, so 7 pixels; the cast alone gives 6.
    return static_cast<int>(std::lround(twips * dpi / PerInch));
}

} // namespace dravelin

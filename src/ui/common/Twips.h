#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace dravelin {

// Window geometry is laid out in twips, 1440 to the inch. The screen's logical
// DPI turns them into the device-independent pixels Qt positions widgets in,
// so a window keeps the proportions of its layout, and the fit of its
// point-sized fonts, on any screen.
class Twips {
  public:
    static constexpr int PerInch = 1440;

    Twips(qreal dpiX, qreal dpiY) noexcept
        : dpiX_(dpiX)
        , dpiY_(dpiY)
    {
    }
    // The logical DPI of `screen`, or of the primary screen when null.
    static Twips forScreen(const QScreen* screen = nullptr);

    // The one conversion every window uses: twips to pixels at `dpi`.
    static int toPixels(int twips, qreal dpi) noexcept;

    int x(int twips) const noexcept { return toPixels(twips, dpiX_); }
    int y(int twips) const noexcept { return toPixels(twips, dpiY_); }
    QPoint point(int left, int top) const noexcept { return {x(left), y(top)}; }
    QSize size(int width, int height) const noexcept { return {x(width), y(height)}; }
    QRect rect(int left, int top, int width, int height) const noexcept
    {
        return {point(left, top), size(width, height)};
    }

  private:
    qreal dpiX_;
    qreal dpiY_;
};

} // namespace dravelin

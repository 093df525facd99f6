#include "ui/common/WindowLook.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace dravelin {

QFont msSansSerif(qreal pointSize)
{
    QFont font;
    // Liberation Sans (installed with Dravelin), Arial, Nimbus Sans and
    // Helvetica share one set of metrics, close to those of MS Sans Serif;
    // DejaVu Sans is wider and comes last.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont dialogFont()
{
    return msSansSerif(8.0);
}

void setBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setFieldColour(QWidget* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

namespace {

// The width a caption takes on one line, with a pixel for the last glyph's
// antialiased edge.
int oneLineWidth(const QLabel* label, const QFont& font)
{
    return QFontMetrics(font).horizontalAdvance(label->text()) + 1;
}

int wrappedHeight(const QLabel* label, int width)
{
    const QRect bounds =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, label->text());
    return bounds.height();
}

} // namespace

bool captionFits(const QLabel* label)
{
    if (label->wordWrap())
        return wrappedHeight(label, label->width()) <= label->height() &&
               QFontMetrics(label->font())
                       .boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft,
                                     label->text())
                       .width() <= label->width();
    return oneLineWidth(label, label->font()) <= label->width() &&
           QFontMetrics(label->font()).height() <= label->height();
}

bool fitCaption(QLabel* label, const QRect& room)
{
    if (captionFits(label))
        return true;
    if (!label->wordWrap() && oneLineWidth(label, label->font()) <= room.width()) {
        label->resize(oneLineWidth(label, label->font()), label->height());
        if (captionFits(label))
            return true;
    }
    // Wrapping lines up nothing, but it loses no word of the caption.
    const bool wasWrapping = label->wordWrap();
    label->setWordWrap(true);
    const int wrapped = wrappedHeight(label, room.width());
    if (wrapped <= room.height()) {
        label->resize(room.width(), std::max(label->height(), wrapped));
        return true;
    }
    label->setWordWrap(wasWrapping);
    // Last, a smaller size on one line over the whole room.
    label->setWordWrap(false);
    QFont font = label->font();
    for (qreal size = font.pointSizeF() - 0.5; size >= 5.0; size -= 0.5) {
        font.setPointSizeF(size);
        if (oneLineWidth(label, font) <= room.width() && QFontMetrics(font).height() <= room.height()) {
            label->setFont(font);
            label->resize(std::max(label->width(), std::min(room.width(), oneLineWidth(label, font))), label->height());
            return true;
        }
    }
    return false;
}

} // namespace dravelin

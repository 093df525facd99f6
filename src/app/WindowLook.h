#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace dravelin {

// The cream background of the main and results windows, RGB (255, 255, 192).
inline const QColor kFormBackground{255, 255, 192};

// "MS Sans Serif" at `pointSize`, falling back to sans-serif faces of similar
// width where it is not installed, so captions laid out for it still fit.
QFont msSansSerif(qreal pointSize);
// The default dialog font the windows were laid out with: MS Sans Serif 8 pt.
QFont dialogFont();

// Paints the widget's own background (a window or a label) in `colour`.
void setBackColour(QWidget* widget, const QColor& colour);
// Sets the colour behind the text of a text box.
void setFieldColour(QWidget* box, const QColor& colour);

} // namespace dravelin

#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QRect;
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

// Makes a caption readable whole in whatever font the system has. The label
// geometries were chosen for MS Sans Serif; a wider face would cut a unit or
// the end of a word off. `room` is the free space the label may take, from
// its own top-left corner to the next control on its right and below it.
// In this order, the first that shows the whole caption wins:
//  - the label as laid out;
//  - wider, into the free space on its right (one line keeps the runs of
//    blanks that line the units up);
//  - wrapped, where the room below holds the extra lines (a word-wrapping
//    label only ever takes this step);
//  - on one line in a smaller size, in half points, down to 5 pt.
// Returns whether the caption now fits.
bool fitCaption(QLabel* label, const QRect& room);
// Whether the label shows its whole caption within its own geometry.
bool captionFits(const QLabel* label);

} // namespace dravelin

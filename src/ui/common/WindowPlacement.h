#pragma once

class QWidget;

namespace dravelin {

// Moves the top-level `window` (not yet shown) beside `anchor`, the window
// it belongs to: to its right where the screen has room, else to its left,
// else as far right as the screen allows; top edges level, and the whole
// frame on the anchor's screen wherever that fits. The user reads the two
// side by side instead of one hiding the other.
void placeBeside(QWidget& window, const QWidget& anchor);

} // namespace dravelin

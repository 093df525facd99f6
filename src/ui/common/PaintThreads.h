#pragma once

namespace dravelin {

// Keeps the windows' painting off a crowd of helper threads. Qt 6.4's raster
// paint engine hands a fill of more than about a hundred spans (a rectangle
// or a line a hundred pixels tall, a curve, a frame) in up to four pieces to
// Qt's global thread pool and waits until every piece is done, and it
// converts and scales large images the same way. Each piece wakes a pool
// thread; on a machine whose cores are all busy, the window thread then
// waits for the last of several woken threads to get a core, once per fill,
// and a repaint made of a few dozen such fills misses its frame. With one
// pool thread the pieces run one after another on the one thread, which is
// already awake for the next: the pixels are the same, and an idle machine
// paints as fast (the pieces are small).
//
// Dravelin itself runs nothing on the global pool (a study runs on threads
// of its own), so the pool serves only Qt's painting. Called once, after the
// application object is made, by every program that shows or paints the
// windows.
void paintWithOnePoolThread();

} // namespace dravelin

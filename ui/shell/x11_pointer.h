#pragma once
// What the X server says of the pointer now, and the end of a move that the
// window manager took over. Elsewhere than on X11 neither is known.

#include <optional>

class QWindow;

namespace trix::x11 {

// Whether the left mouse button is down at this moment, as the server has
// it (an event's buttons are as old as the event); nullopt off X11.
std::optional<bool> leftButtonDown();

// Asks the window manager to end the move it was asked to run for
// `window`. Nothing off X11, and nothing for a manager running no move.
void cancelMove(QWindow* window);

}  // namespace trix::x11

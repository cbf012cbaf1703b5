#pragma once
// Where a window opens next to the window it was opened from, so that it
// hides as little of that window as the screen allows. Plain arithmetic on
// rectangles in screen coordinates: no widget is read or moved here.

#include <QList>
#include <QRect>
#include <optional>

namespace trix::placement {

// What of the opener a window should leave in sight: the elements the user
// works with, then the columns of results, in screen coordinates.
struct InSight {
  QList<QRect> essentials;
  QList<QRect> columns;
};

enum class Side { Right, Left, Below, Above };

// The top left of a window of `size` on `side` of `opener`: tops aligned
// to its right or left, left edges aligned below or above it; then moved as
// little as keeps it inside `area` (its top left inside where it is larger).
QPoint atSide(const QRect& area, const QRect& opener, QSize size, Side side);

// The place on the first of `sides` where the window covers nothing of the
// opener; else the one that covers none of the essentials, then hides the
// fewest columns, then leaves the opener the most room on that side.
QPoint nextTo(const QRect& area, const QRect& opener, QSize size, const QList<Side>& sides,
              const InSight& keep);

struct Pair {
  QPoint window;
  std::optional<QPoint> opener;  // where the opener moves, if it does
};

// A window opened beside `opener`: right, left, below or above it where it
// covers nothing of it; where none has room but the area holds both side by
// side and the opener may move, the two side by side, centred in the area;
// else against a side of the area, as nextTo chooses.
Pair beside(const QRect& area, const QRect& opener, QSize size, bool openerMayMove,
            const InSight& keep);

// A window opened from `opener` without belonging to it, while the user is
// still to act on it: below it, else to its right or left, else above.
QPoint below(const QRect& area, const QRect& opener, QSize size, const InSight& keep);

// Centred over `opener`, moved as little as keeps it inside `area`.
QPoint over(const QRect& area, const QRect& opener, QSize size);

}  // namespace trix::placement

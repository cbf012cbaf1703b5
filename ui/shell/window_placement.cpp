/*
 * Computes where a window of a given size goes next to an opener rectangle, inside a screen area,
 * with plain rectangle arithmetic. atSide puts the window against one side of the opener and
 * clampInto keeps it in the area. nextTo tries sides in order and falls back to a scored choice.
 * beside, below and over build on these, and beside may also move the opener.
 */
#include "ui/shell/window_placement.h"

#include <algorithm>
#include <tuple>

namespace trix::placement {

namespace {

// The top left of a rectangle of `size` moved as little as keeps it inside
// `area`, its top left first where it is larger.
QPoint clampInto(const QRect& area, QPoint at, QSize size) {
  // The upper bound is where the far edge meets the area's edge: for an area 0..999 and a width of
  // 300, an x of 800 becomes 700. The max keeps that bound at least the area's left, so std::clamp
  // gets a valid range when the window is wider than the area.
  return {std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
          std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

// Free room between the opener and the area's edge on that side.
int room(const QRect& area, const QRect& opener, Side side) {
  // The value is negative when the opener reaches past the area's edge on that side.
  switch (side) {
    case Side::Right:
      return area.right() - opener.right();
    case Side::Left:
      return opener.left() - area.left();
    case Side::Below:
      return area.bottom() - opener.bottom();
    case Side::Above:
      return opener.top() - area.top();
  }
  return 0;
}

}  // namespace

QPoint atSide(const QRect& area, const QRect& opener, QSize size, Side side) {
  QPoint at;
  switch (side) {
    case Side::Right:
      at = {opener.right() + 1, opener.top()};
      break;
    case Side::Left:
      // The window's right edge lands on opener.left() - 1, touching the opener without
      // overlapping it.
      at = {opener.left() - size.width(), opener.top()};
      break;
    case Side::Below:
      at = {opener.left(), opener.bottom() + 1};
      break;
    case Side::Above:
      at = {opener.left(), opener.top() - size.height()};
      break;
  }
  return clampInto(area, at, size);
}

QPoint nextTo(const QRect& area, const QRect& opener, QSize size, const QList<Side>& sides,
              const InSight& keep) {
  for (const Side side : sides) {
    const QPoint at = atSide(area, opener, size, side);
    // The test runs after clamping, because clampInto may push the window back over the opener
    // near an edge.
    if (!QRect(at, size).intersects(opener)) return at;
  }
  // Smaller is better: covers an essential, columns hidden, room refused.
  using Score = std::tuple<bool, qsizetype, int>;
  // Tuples compare member by member, and false sorts before true. The strict < keeps the earlier
  // side on a tie, and negating the room makes more room rank first.
  std::optional<std::pair<Score, QPoint>> best;
  for (const Side side : sides) {
    const QPoint at = atSide(area, opener, size, side);
    const QRect placed(at, size);
    const auto hits = [&](const QRect& r) { return placed.intersects(r); };
    const Score score{std::any_of(keep.essentials.begin(), keep.essentials.end(), hits),
                      std::count_if(keep.columns.begin(), keep.columns.end(), hits),
                      -room(area, opener, side)};
    if (!best || score < best->first) best = {score, at};
  }
  // best stays empty only when `sides` is empty.
  return best ? best->second : clampInto(area, opener.topLeft(), size);
}

Pair beside(const QRect& area, const QRect& opener, QSize size, bool openerMayMove,
            const InSight& keep) {
  const QList<Side> sides{Side::Right, Side::Left, Side::Below, Side::Above};
  for (const Side side : sides) {
    const QPoint at = atSide(area, opener, size, side);
    if (!QRect(at, size).intersects(opener)) return {at, std::nullopt};
  }
  // For example, an area 1000 wide with an opener 600 wide and a window 500 wide gives 1100 >
  // 1000, so the pair does not fit and the opener stays put.
  const bool pairFits = opener.width() + size.width() <= area.width() &&
                        std::max(opener.height(), size.height()) <= area.height();
  if (openerMayMove && pairFits) {
    // The pair's spare width is split evenly. Area 0..999, opener 600 and window 300 give x = 50,
    // so the opener spans 50..649 and the window starts at 650.
    const QPoint moved = clampInto(
        area, {area.left() + (area.width() - opener.width() - size.width()) / 2, opener.top()},
        opener.size());
    const QRect openerThere(moved, opener.size());
    return {atSide(area, openerThere, size, Side::Right), moved};
  }
  return {nextTo(area, opener, size, sides, keep), std::nullopt};
}

QPoint below(const QRect& area, const QRect& opener, QSize size, const InSight& keep) {
  return nextTo(area, opener, size, {Side::Below, Side::Right, Side::Left, Side::Above}, keep);
}

QPoint over(const QRect& area, const QRect& opener, QSize size) {
  // Integer division leaves the window up to a pixel off centre. When the window is larger than
  // the opener, the offset goes negative and clampInto brings it back into the area.
  return clampInto(area,
                   {opener.left() + (opener.width() - size.width()) / 2,
                    opener.top() + (opener.height() - size.height()) / 2},
                   size);
}

}  // namespace trix::placement

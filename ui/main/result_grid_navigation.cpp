// Moving through the grid: from a cell to its neighbours, along its row, to
// the grid's ends, and to the cell under the pointer.
#include <QCoreApplication>
#include <QMouseEvent>

#include "ui/main/result_grid.h"

namespace trix {

ResultCell* ResultGrid::neighbour(const ResultCell* c, Direction d) const {
  if (!c) return nullptr;
  const int f = c->formula_;
  const int k = c->row_;
  auto usable = [this](ResultCell* n) { return n && !covers(n) ? n : nullptr; };
  switch (d) {
    case Direction::Up:
      for (int r = k - 1; r >= 1; --r)
        if (ResultCell* n = usable(cell(f, r))) return n;
      break;
    case Direction::Down:
      for (int r = k + 1; r <= GridModel::rows(f); ++r)
        if (ResultCell* n = usable(cell(f, r))) return n;
      break;
    case Direction::Left:
    case Direction::Right: {
      const int step = d == Direction::Left ? -1 : 1;
      for (int col = screenColumn(f) + step; col >= 0 && col < kFormulaCount; col += step)
        if (ResultCell* n = usable(cell(kScreenOrder[static_cast<size_t>(col)], k))) return n;
      break;
    }
  }
  return nullptr;
}

ResultCell* ResultGrid::rowEnd(const ResultCell* c, bool first) const {
  if (!c) return nullptr;
  ResultCell* found = nullptr;
  for (const int f : kScreenOrder) {
    ResultCell* n = cell(f, c->row_);
    if (!n || covers(n)) continue;
    if (first) return n;
    found = n;
  }
  return found;
}

ResultCell* ResultGrid::gridEnd(bool first) const {
  ResultCell* corner =
      cell(kScreenOrder.front(), first ? 1 : GridModel::rows(kScreenOrder.front()));
  return covers(corner) ? nullptr : corner;
}

ResultCell* ResultGrid::cellAt(const QPoint& p) const {
  for (int f = 1; f <= kFormulaCount; ++f) {
    const ResultCell* top = cells_[static_cast<size_t>(f)][1];
    if (p.x() < top->rect_.left() || p.x() > top->rect_.right()) continue;
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      ResultCell* c = cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
      if (c->rect_.contains(p)) return c;
    }
  }
  return nullptr;
}

// The pointer: a press on a painted cell moves the editor there and goes on
// to it, as does the rest of that press (drag, release), so that the text is
// selected as in a text field.
void ResultGrid::mousePressEvent(QMouseEvent* e) {
  ResultCell* c = cellAt(e->position().toPoint());
  if (!c) {
    e->ignore();
    return;
  }
  placeEditorForMouse(c);
  editor_->setFocus(Qt::MouseFocusReason);
  forwarding_ = true;
  forwardToEditor(e);
}

void ResultGrid::mouseMoveEvent(QMouseEvent* e) {
  if (forwarding_) {
    forwardToEditor(e);
    return;
  }
  const bool overCell = cellAt(e->position().toPoint()) != nullptr;
  if (overCell == testAttribute(Qt::WA_SetCursor)) return;
  if (overCell)
    setCursor(Qt::IBeamCursor);
  else
    unsetCursor();
}

void ResultGrid::mouseReleaseEvent(QMouseEvent* e) {
  if (!forwarding_) return;
  if (e->buttons() == Qt::NoButton) forwarding_ = false;
  forwardToEditor(e);
}

void ResultGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// The editor places the caret from where it last drew its text: it is
// drawn in its new cell before it takes the mouse.
void ResultGrid::placeEditorForMouse(ResultCell* c) {
  if (c == current_) return;
  setCurrent(c, false);
  editor_->repaint();
}

void ResultGrid::contextMenuEvent(QContextMenuEvent* e) {
  ResultCell* c = cellAt(e->pos());
  if (!c) {
    e->ignore();
    return;
  }
  placeEditorForMouse(c);
  QContextMenuEvent forwarded(e->reason(), editor_->mapFrom(this, e->pos()), e->globalPos(),
                              e->modifiers());
  QCoreApplication::sendEvent(editor_, &forwarded);
}

void ResultGrid::forwardToEditor(QMouseEvent* e) {
  const QPointF local = e->position() - QPointF(editor_->pos());
  QMouseEvent forwarded(e->type(), local, e->scenePosition(), e->globalPosition(), e->button(),
                        e->buttons(), e->modifiers(), e->pointingDevice());
  forwarded.setTimestamp(e->timestamp());
  QCoreApplication::sendEvent(editor_, &forwarded);
  e->setAccepted(forwarded.isAccepted());
}

}  // namespace trix

#include "ui/main/cell_editor.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <optional>

#include "ui/main/result_grid.h"

namespace trix {

CellEditor::CellEditor(ResultGrid* grid) : QLineEdit(grid), grid_(grid) {
  setObjectName(QStringLiteral("cellEditor"));
  setReadOnly(true);
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setTextMargins(kTextMargin, 0, kTextMargin, 0);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The frame is painted first; the line edit's own background stays clear of it.
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::transparent);
  setPalette(pal);
}

void CellEditor::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    grid_->paintCellFrame(p, rect(), hasFocus());
  }
  QLineEdit::paintEvent(e);
}

void CellEditor::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier) {
    std::optional<ResultGrid::Direction> d;
    switch (e->key()) {
      case Qt::Key_Up:
        d = ResultGrid::Direction::Up;
        break;
      case Qt::Key_Down:
        d = ResultGrid::Direction::Down;
        break;
      case Qt::Key_Left:
        d = ResultGrid::Direction::Left;
        break;
      case Qt::Key_Right:
        d = ResultGrid::Direction::Right;
        break;
      default:
        break;
    }
    if (d) {
      if (ResultCell* next = grid_->neighbour(grid_->current(), *d)) grid_->setCurrent(next, true);
      e->accept();
      return;
    }
  }
  // Home and End go along the row, with Ctrl through the whole grid; with
  // Shift they still select inside the cell.
  if ((mods == Qt::NoModifier || mods == Qt::ControlModifier) &&
      (e->key() == Qt::Key_Home || e->key() == Qt::Key_End)) {
    const bool home = e->key() == Qt::Key_Home;
    if (ResultCell* next =
            mods == Qt::NoModifier ? grid_->rowEnd(grid_->current(), home) : grid_->gridEnd(home))
      grid_->setCurrent(next, true);
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void CellEditor::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (!grid_->actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(grid_->actions());
  }
  menu->popup(e->globalPos());
}

void CellEditor::mousePressEvent(QMouseEvent* e) {
  // A third click soon after a double click keeps the whole number selected.
  if (e->button() == Qt::LeftButton && doubleClickTime_ >= 0 &&
      e->timestamp() - doubleClickTime_ <
          static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
      (e->position().toPoint() - doubleClickAt_).manhattanLength() <
          QGuiApplication::styleHints()->startDragDistance()) {
    doubleClickTime_ = -1;
    selectAll();
    wholeSelected_ = true;
    e->accept();
    return;
  }
  doubleClickTime_ = -1;
  QLineEdit::mousePressEvent(e);
}

void CellEditor::mouseMoveEvent(QMouseEvent* e) {
  if (wholeSelected_ && (e->buttons() & Qt::LeftButton)) {
    e->accept();
    return;
  }
  QLineEdit::mouseMoveEvent(e);
}

void CellEditor::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) wholeSelected_ = false;
  QLineEdit::mouseReleaseEvent(e);
}

// The keyboard never lands in a cell the overlay hides: it enters the grid
// beside it, in the same row.
void CellEditor::focusInEvent(QFocusEvent* e) {
  ResultCell* c = grid_->current();
  if (grid_->covers(c)) {
    ResultCell* beside = grid_->neighbour(c, ResultGrid::Direction::Left);
    if (!beside) beside = grid_->neighbour(c, ResultGrid::Direction::Right);
    if (beside) grid_->setCurrent(beside, true);
  }
  QLineEdit::focusInEvent(e);
}

// A cell holds one number: a double click selects all of it, not the
// digits on one side of the decimal comma.
void CellEditor::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    QLineEdit::mouseDoubleClickEvent(e);
    return;
  }
  selectAll();
  wholeSelected_ = true;
  doubleClickAt_ = e->position().toPoint();
  doubleClickTime_ = static_cast<qint64>(e->timestamp());
  e->accept();
}

}  // namespace trix

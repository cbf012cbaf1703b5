#pragma once
// The read-only line editor that moves from cell to cell of the result
// grid, so that a cell's text can be selected and copied as in a text field.
// The arrow keys, Home and End move it through the grid; a double click
// selects the whole number, and a third click soon after keeps it so.

#include <QLineEdit>
#include <QPoint>

namespace trix {

class ResultGrid;

class CellEditor : public QLineEdit {
  Q_OBJECT
 public:
  explicit CellEditor(ResultGrid* grid);

  // Text margins of a cell, left and right, as its text field had them.
  static constexpr int kTextMargin = 2;
  // The inner margin a line edit keeps on each side of its text line.
  static constexpr int kLineEditMargin = 2;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  // The text field's menu, then the grid's actions.
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  ResultGrid* grid_;
  bool wholeSelected_ = false;  // a double click selected the number; a drag may not shrink it
  QPoint doubleClickAt_;
  qint64 doubleClickTime_ = -1;  // event time in ms, for a third click
};

}  // namespace trix

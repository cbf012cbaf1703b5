#pragma once
// One result cell as the grid shows it: a small object named like the cell
// (`Rst1A`) that tells what it shows. The grid paints every cell itself.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

namespace trix {

class ResultGrid;

class ResultCell : public QObject {
  Q_OBJECT
 public:
  ResultCell(int formula, int row, const QRect& rect, ResultGrid* grid);

  int formula() const { return formula_; }
  int row() const { return row_; }
  const QString& text() const { return text_; }
  bool highlighted() const { return highlighted_; }
  bool sunken() const;

  // What the cell is drawn with: bold red when highlighted, regular black otherwise.
  QFont font() const;
  QColor textColour() const;

  // Its place in the grid's parent (the window's client area), and in the grid.
  QRect geometry() const;
  const QRect& rectInGrid() const { return rect_; }

  // True while the line editor is in this cell and has the keyboard focus.
  bool hasFocus() const;
  // Moves the line editor into this cell and gives it the focus.
  void setFocus();

  // Hidden under the warning overlay.
  bool covered() const;

  ResultGrid* grid() const;

 signals:
  void textChanged(const QString& text);

 private:
  friend class ResultGrid;
  const int formula_;
  const int row_;
  const QRect rect_;
  QString text_;
  bool highlighted_ = false;
};

}  // namespace trix

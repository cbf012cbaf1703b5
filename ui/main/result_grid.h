#pragma once
// The 144 result cells of the main window. One widget paints every cell
// (text, colour, weight, frame) with one painter; a single read-only line
// editor sits in the current cell, so that its text can be selected and
// copied with the mouse or the keyboard as in a text field. Each cell is a
// small object named like the cell (`Rst1A`) that tells what it shows.
//
// Keyboard: the grid is one Tab stop. Inside it the arrow keys move from
// cell to cell (skipping the cells the warning overlay hides), Home and End
// to the ends of the row, Ctrl+Home and Ctrl+End to the grid's first and
// last cells; the cell reached has its whole text selected. Shift with the
// arrows, Home and End selects within the cell; Ctrl+C copies.
//
// Screen readers see a table whose cells take the focus, each with its
// column and row headers; the moving editor is not shown to them.

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "ui/main/cell_editor.h"
#include "ui/main/cell_frames.h"
#include "ui/main/result_cell.h"
#include "engine/grid.h"

class QAccessibleEvent;

namespace trix {

class NumberGlyphs;

class ResultGrid : public QWidget {
  Q_OBJECT
 public:
  // Creates the cells in `parent` (the window's client area) at their places.
  explicit ResultGrid(QWidget* parent);
  ~ResultGrid() override;

  // f in 1..13, k in 1..19; null for a cell that does not exist.
  ResultCell* cell(int f, int k) const;
  // By name, e.g. "Rst1A"; null for a name of no cell.
  ResultCell* cell(const QString& name) const;

  // Shows the model's texts and display states; repaints only what changed.
  void display(const GridModel& model);

  // Sunken three-dimensional frames, or flat single lines.
  void setSunken(bool on);
  bool sunken() const { return sunken_; }

  // The widget whose visibility hides the cells it lies over.
  void setCover(QWidget* cover) { cover_ = cover; }
  bool covers(const ResultCell* c) const;

  CellEditor* editor() const { return editor_; }
  // The cell the line editor is in.
  ResultCell* current() const { return current_; }
  // Puts the line editor into c; with selectAll its whole text is selected.
  void setCurrent(ResultCell* c, bool selectAll);

  enum class Direction { Up, Down, Left, Right };
  // The nearest cell from c in that direction that the overlay does not hide, or null.
  ResultCell* neighbour(const ResultCell* c, Direction d) const;
  // The first or last cell of c's row that the overlay does not hide.
  ResultCell* rowEnd(const ResultCell* c, bool first) const;
  // The grid's first cell (Rst11A) or last (Rst11S), unless hidden.
  ResultCell* gridEnd(bool first) const;
  // The cell under a point of the grid, or null.
  ResultCell* cellAt(const QPoint& p) const;

  const QFont& cellFont(bool highlighted) const { return highlighted ? bold_ : regular_; }

  // Where the text of c starts, left end of its baseline, in the grid; the
  // first form for a text of that width.
  QPointF textOrigin(const ResultCell& c, qreal width) const;
  QPointF textOrigin(const ResultCell& c) const;

  // Paints the background and frame of a cell of that height at r.
  void paintCellFrame(QPainter& p, const QRect& r, bool focused);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  friend class CellEditor;
  void forwardToEditor(QMouseEvent* e);
  void tellFocus();
  void editorAccessibilityEvent(QAccessibleEvent* e);
  void placeEditorForMouse(ResultCell* c);
  void syncEditor();
  void paintCellText(QPainter& p, const ResultCell& c);

  std::array<std::array<ResultCell*, kMaxReps + 1>, kFormulaCount + 1> cells_{};
  CellEditor* editor_;
  ResultCell* current_ = nullptr;
  QPointer<QWidget> cover_;
  bool sunken_ = true;
  bool forwarding_ = false;  // a press on a painted cell went to the editor
  bool moving_ = false;      // the editor is being moved or refilled

  // Where the grid is opaque, in its own coordinates: a few blocks of cells.
  std::vector<QRect> blocks_;
  QFont regular_;
  QFont bold_;
  struct LineMetrics {
    int height;
    qreal ascent;
  };
  std::array<LineMetrics, 2> lineMetrics_{};  // [0] regular, [1] bold
  // How numbers are drawn in each weight: [0] regular, [1] bold; made at first use.
  std::array<std::unique_ptr<NumberGlyphs>, 2> faces_;
  CellFrames frames_;
};

// A cell as a screen reader says it: its column's formula, its row and its
// value with the unit, e.g. "EPLEY, 2 reps, 109,383 kg" ("vide" when empty).
// Its description says when it is in the row of the count done.
// A cell under the warning overlay says "masqué" in place of its value.
QString cellAccessibleName(int f, int k, const QString& text, bool covered = false);
QString cellAccessibleDescription(bool highlighted);
// Column and row headers as a screen reader says them: "EPLEY", "maxi théorique".
QString columnHeaderName(int f);
QString rowHeaderName(int k);
// Tells screen readers that the cells within `cover` (in the grid's parent)
// went out of view (covered) or came back into view.
void tellCovering(const ResultGrid& grid, const QRect& cover, bool covered);

}  // namespace trix

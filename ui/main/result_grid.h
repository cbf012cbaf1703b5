#pragma once
// The 144 result cells of the main window, shown from the engine's grid
// model: read-only fields whose text can be selected and copied.

#include <QLineEdit>
#include <array>

#include "engine/grid.h"

namespace trix {

class ResultCell : public QLineEdit {
  Q_OBJECT
 public:
  ResultCell(const QString& name, QWidget* parent);

  void setHighlighted(bool on);
  bool highlighted() const { return highlighted_; }

  // Sunken three-dimensional frame, or a flat single line.
  void setSunken(bool on);
  bool sunken() const { return sunken_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool highlighted_ = false;
  bool sunken_ = true;
};

class ResultGrid {
 public:
  // Creates the cells in `parent` at their places (twips from the window).
  explicit ResultGrid(QWidget* parent);

  ResultCell* cell(int f, int k) const;

  // Shows the model: texts and display states; only what changed is touched.
  void show(const GridModel& model);

  void setSunken(bool on);

  // Left edge of a formula's column, in twips.
  static int columnLeftTw(int f);

 private:
  std::array<std::array<ResultCell*, kMaxReps + 1>, kFormulaCount + 1> cells_{};
};

}  // namespace trix

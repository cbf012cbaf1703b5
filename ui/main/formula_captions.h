#pragma once
// The column captions above the result grid and the information panel
// below it: a click on a caption shows that formula's text and marks its
// caption in red bold type.

#include <QLabel>
#include <array>

#include "engine/formulas.h"

namespace trix {

// A label that reports a left click (press and release on it).
class ClickableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool pressed_ = false;
};

class FormulaCaptions : public QObject {
  Q_OBJECT
 public:
  explicit FormulaCaptions(QWidget* parent);

  QLabel* infos() const { return infos_; }
  // The first-line (clickable) and second-line (or null) labels of formula f.
  ClickableLabel* firstLine(int f) const { return first_[static_cast<size_t>(f)]; }
  QLabel* secondLine(int f) const { return second_[static_cast<size_t>(f)]; }

  // Shows formula f's text and marks its caption alone.
  void select(int f);

 private:
  void setMarked(QLabel* label, bool marked);

  QLabel* infos_;
  std::array<ClickableLabel*, kFormulaCount + 1> first_{};
  std::array<QLabel*, kFormulaCount + 1> second_{};
};

// Text of the engine (lines split by CR LF) as a label shows it.
QString displayText(std::string_view text);

}  // namespace trix

#pragma once
// The column captions above the result grid and the information panel
// below it: a click on a caption shows that formula's text and marks its
// caption in red bold type.

#include <QFont>
#include <QLabel>
#include <QStringList>
#include <array>
#include <functional>

#include "ui/shell/caption.h"
#include "engine/formulas.h"

class QFontMetricsF;

namespace trix {

// A caption label that reports a left click (press and release) inside its
// click box, or Space or Enter while it has the keyboard focus (by Tab only). The label may be
// wider than its click box, to show a text that needs more room; a press in that margin belongs to
// the caption whose box holds the point, if any.
class ClickableLabel : public Caption {
  Q_OBJECT
 public:
  using Caption::Caption;

  // The click box in the parent's coordinates.
  void setClickBox(const QRect& box) { clickBox_ = box; }
  QRect clickBox() const { return clickBox_; }
  // Finds the caption whose click box holds a point of the parent.
  void setNeighbours(std::function<ClickableLabel*(QPoint)> find) { neighbours_ = std::move(find); }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  ClickableLabel* ownerOf(QPoint inParent);

  QRect clickBox_;
  std::function<ClickableLabel*(QPoint)> neighbours_;
  ClickableLabel* pressed_ = nullptr;  // the caption a left press went to
};

// The information panel: its text wraps at spaces and line breaks only, so
// that no number or formula is ever cut between two lines.
class InfoLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // The lines the text is drawn in at the label's width; kept while the
  // text, font, width and resolution stay the same.
  const QStringList& lines() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Wrapped {
    QString text;
    QFont font;
    qreal width = -1;
    int dpi = 0;
    QStringList lines;
  };
  mutable Wrapped wrapped_;
};

// Splits `text` into lines of at most `width` pixels, breaking only at
// spaces (which the break swallows) and at line breaks. A word wider than
// the line stands alone on its line.
QStringList wrapAtSpaces(const QString& text, const QFontMetricsF& metrics, qreal width);

class FormulaCaptions : public QObject {
  Q_OBJECT
 public:
  // The captions take their parent's font, regular or bold.
  explicit FormulaCaptions(QWidget* parent);

  InfoLabel* infos() const { return infos_; }
  // The first-line (clickable) and second-line (or null) labels of formula f.
  ClickableLabel* firstLine(int f) const { return first_[static_cast<size_t>(f)]; }
  QLabel* secondLine(int f) const { return second_[static_cast<size_t>(f)]; }
  // The design boxes of those labels, in the parent's coordinates.
  QRect firstLineBox(int f) const { return firstBox_[static_cast<size_t>(f)]; }
  QRect secondLineBox(int f) const { return secondBox_[static_cast<size_t>(f)]; }

  // Shows formula f's text and marks its caption alone.
  void select(int f);

 private:
  void setMarked(QWidget* label, const QRect& box, bool marked);
  void keepApart(QWidget* label, const QRect& box);
  ClickableLabel* captionAt(QPoint inParent) const;

  InfoLabel* infos_;
  std::array<ClickableLabel*, kFormulaCount + 1> first_{};
  std::array<QLabel*, kFormulaCount + 1> second_{};
  std::array<QRect, kFormulaCount + 1> firstBox_{};
  std::array<QRect, kFormulaCount + 1> secondBox_{};
};

// Text of the engine (lines split by CR LF) as a label shows it.
QString displayText(std::string_view text);

}  // namespace trix

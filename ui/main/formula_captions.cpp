#include "ui/main/formula_captions.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/main/grid_geometry.h"
#include "ui/shell/pressable.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/twips.h"

namespace trix {

namespace {

struct CaptionNames {
  int formula;
  const char* first;
  const char* second;  // nullptr for a one-line caption
};

constexpr CaptionNames kCaptionNames[] = {
    {11, "Label24", "Label37"}, {1, "Label13", nullptr},   {2, "Label14", nullptr},
    {3, "Label15", nullptr},    {4, "Label17", "Label16"}, {5, "Label18", "Label19"},
    {6, "Label20", "Label21"},  {7, "Label22", nullptr},   {9, "Label26", nullptr},
    {10, "Label25", nullptr},   {8, "Label23", nullptr},   {12, "Label38", nullptr},
    {13, "Label41", "Label42"},
};

constexpr const char* kInvitation =
    "Cliquez sur les noms au-dessus de chaque colonne pour avoir des informations sur les "
    "inventeurs de ces formules...";

// Pixels kept free beyond a text's advance, for the ink of bold and italic
// glyphs that reaches past it.
constexpr int kInkMargin = 2;

// Places a caption (first-line caption or second-line label) in its design
// box, widened evenly on both sides when its text, in its own font, needs
// more room.
void fitToText(QWidget* label, const QRect& box) {
  const QFontMetricsF metrics(label->font(), label);
  qreal advance = 0;
  for (const QString& line : label->property("text").toString().split(QLatin1Char('\n')))
    advance =
        std::max({advance, metrics.horizontalAdvance(line), metrics.boundingRect(line).width()});
  const int needed = static_cast<int>(std::ceil(advance)) + kInkMargin;
  int extra = std::max(0, needed - box.width());
  extra += extra % 2;
  label->setGeometry(box.adjusted(-extra / 2, 0, extra / 2, 0));
}

// Logical pixels kept clear between a marked caption's letters and its
// neighbours' on the same line.
constexpr qreal kClearPx = 4;
// Letters are drawn closer by steps of a tenth of a pixel (or 1,5 % where
// the font's spacing is in per cent), a pixel and a half at most.
constexpr int kTighteningSteps = 15;
constexpr qreal kPixelStep = 0.1;
constexpr qreal kPercentStep = 1.5;

// Where a label's letters reach across, in its parent's coordinates: its
// text (one line) is centred over its design box.
std::pair<qreal, qreal> inkSpan(const QWidget* label, const QRect& box) {
  const QFontMetricsF m(label->font(), label);
  const QString text = label->property("text").toString();
  const qreal left = box.x() + box.width() / 2.0 - m.horizontalAdvance(text) / 2;
  const QRectF ink = m.boundingRect(text);
  return {left + ink.left(), left + ink.right()};
}

}  // namespace

QString displayText(std::string_view text) {
  QString s = toQString(text);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return s;
}

ClickableLabel* ClickableLabel::ownerOf(QPoint inParent) {
  if (clickBox_.contains(inParent)) return this;
  return neighbours_ ? neighbours_(inParent) : nullptr;
}

void ClickableLabel::mousePressEvent(QMouseEvent* e) {
  ClickableLabel* owner = ownerOf(mapToParent(e->position().toPoint()));
  pressed_ = e->button() == Qt::LeftButton ? owner : nullptr;
  if (!owner) e->ignore();  // a margin over no caption: the window's
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
  ClickableLabel* target = std::exchange(pressed_, nullptr);
  if (target && e->button() == Qt::LeftButton &&
      target->clickBox_.contains(mapToParent(e->position().toPoint())))
    emit target->clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* e) {
  if (!isActivationKey(e)) return Caption::keyPressEvent(e);
  emit clicked();
}

void ClickableLabel::paintEvent(QPaintEvent* e) {
  Caption::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(this);
  paintFocusMark(p, QRectF(clickBox_.translated(-pos())));
}

QStringList wrapAtSpaces(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    const QStringList words = paragraph.split(QLatin1Char(' '));
    QString line = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
      const QString longer = line + QLatin1Char(' ') + words[i];
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
        lines << line;
        line = words[i];
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}

const QStringList& InfoLabel::lines() const {
  const qreal width = contentsRect().width() - kInkMargin;
  const int dpi = logicalDpiY();
  Wrapped& w = wrapped_;
  if (w.width != width || w.dpi != dpi || w.text != text() || w.font != font()) {
    w = {text(), font(), width, dpi, wrapAtSpaces(text(), QFontMetricsF(font(), this), width)};
  }
  return w.lines;
}

void InfoLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetricsF metrics(font(), this);
  const QRectF area = contentsRect();
  qreal baseline = area.top() + metrics.ascent();
  for (const QString& line : lines()) {
    p.drawText(QPointF(area.left(), baseline), line);
    baseline += metrics.lineSpacing();
  }
}

FormulaCaptions::FormulaCaptions(QWidget* parent) : QObject(parent) {
  infos_ = new InfoLabel(QString::fromUtf8(kInvitation), parent);
  infos_->setObjectName(QStringLiteral("Infos"));
  infos_->setGeometry(twRect(2040, 5640, 9615, 1455));
  infos_->setWordWrap(true);
  infos_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  infos_->setFont(uiFont(11, false, true));
  setColour(infos_, QPalette::WindowText, QColor(colour::kDarkGrey));
  infos_->setAttribute(Qt::WA_TranslucentBackground);

  for (const CaptionNames& c : kCaptionNames) {
    const Formula& fm = formula(c.formula);
    const int left = grid_tw::columnLeft(c.formula);
    const auto at = static_cast<size_t>(c.formula);
    QLabel* second = nullptr;
    if (c.second) {
      // The second line lies behind the first, whose box covers both lines;
      // the mouse goes through it.
      second = new QLabel(displayText(fm.captionLine2), parent);
      second->setObjectName(QString::fromLatin1(c.second));
      second->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      second->setAttribute(Qt::WA_TranslucentBackground);
      second->setAttribute(Qt::WA_TransparentForMouseEvents);
      secondBox_[at] = twRect(left, 1320, grid_tw::kCellWidth, 195);
    }
    auto* first = new ClickableLabel(displayText(fm.captionLine1), parent);
    first->setObjectName(QString::fromLatin1(c.first));
    if (c.second)
      firstBox_[at] = twRect(left, 1080, grid_tw::kCellWidth, 435);
    else if (c.formula == 12)
      firstBox_[at] = twRect(10950, 1320, 915, 195);
    else
      firstBox_[at] = twRect(left, 1320, grid_tw::kCellWidth, 195);
    first->setClickBox(firstBox_[at]);
    first->setNeighbours([this](QPoint p) { return captionAt(p); });
    first->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    first->setAttribute(Qt::WA_TranslucentBackground);
    QString caption = displayText(fm.captionLine1);
    if (second) caption += QLatin1Char(' ') + second->text();
    makePressable(first, QStringLiteral("Informations sur la formule ") + caption);
    first_[at] = first;
    second_[at] = second;
    setMarked(first, firstBox_[at], false);
    if (second) setMarked(second, secondBox_[at], false);
    const int f = c.formula;
    connect(first, &ClickableLabel::clicked, this, [this, f] { select(f); });
  }
}

void FormulaCaptions::setMarked(QWidget* label, const QRect& box, bool marked) {
  setColour(label, QPalette::WindowText, QColor(marked ? colour::kMarkRed : colour::kBlack));
  QFont f = label->parentWidget()->font();
  f.setBold(marked);
  label->setFont(f);
  fitToText(label, box);
}

// A bold caption may be wider than its box: its letters are drawn closer
// together, as little as keeps kClearPx free on each side of them.
void FormulaCaptions::keepApart(QWidget* label, const QRect& box) {
  qreal from = -1e9, to = 1e9;
  for (int g = 1; g <= kFormulaCount; ++g) {
    const auto at = static_cast<size_t>(g);
    const std::pair<QWidget*, QRect> lines[] = {{first_[at], firstBox_[at]},
                                                {second_[at], secondBox_[at]}};
    for (const auto& [other, otherBox] : lines) {
      if (!other || other == label || otherBox.top() != box.top()) continue;
      const auto [left, right] = inkSpan(other, otherBox);
      if (otherBox.center().x() < box.center().x())
        from = std::max(from, right + kClearPx);
      else
        to = std::min(to, left - kClearPx);
    }
  }
  // Tightened from the spacing the font has: in pixels, or in per cent
  // where it was set so.
  QFont f = label->font();
  const bool percent = f.letterSpacingType() == QFont::PercentageSpacing &&
                       f.letterSpacing() != 0 && f.letterSpacing() != 100;
  const qreal base =
      f.letterSpacingType() == QFont::AbsoluteSpacing || percent ? f.letterSpacing() : 0;
  for (int step = 0; step <= kTighteningSteps; ++step) {
    if (step > 0)
      f.setLetterSpacing(percent ? QFont::PercentageSpacing : QFont::AbsoluteSpacing,
                         base - step * (percent ? kPercentStep : kPixelStep));
    label->setFont(f);
    const auto [left, right] = inkSpan(label, box);
    if (left >= from && right <= to) break;
  }
  fitToText(label, box);
}

ClickableLabel* FormulaCaptions::captionAt(QPoint inParent) const {
  for (ClickableLabel* l : first_)
    if (l && l->clickBox().contains(inParent)) return l;
  return nullptr;
}

void FormulaCaptions::select(int f) {
  infos_->setText(displayText(formula(f).infoText));
  // The focus stays on the caption: the text is read out where it appears.
  speech::announce(infos_, infos_->text());
  for (int g = 1; g <= kFormulaCount; ++g) {
    const auto at = static_cast<size_t>(g);
    setMarked(first_[at], firstBox_[at], g == f);
    if (QLabel* s = second_[at]) setMarked(s, secondBox_[at], g == f);
  }
  const auto at = static_cast<size_t>(f);
  keepApart(first_[at], firstBox_[at]);
  if (QLabel* s = second_[at]) keepApart(s, secondBox_[at]);
}

}  // namespace trix

#include "ui/main/result_grid.h"

#include <QPainter>

#include "platform/qt/style.h"
#include "platform/qt/twips.h"

namespace trix {

namespace {

constexpr QRgb kNormal = fromBgr(0x00000000);
constexpr QRgb kHighlight = fromBgr(0x000000FF);

}  // namespace

ResultCell::ResultCell(const QString& name, QWidget* parent) : QLineEdit(parent) {
  setObjectName(name);
  setReadOnly(true);
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFont(smallFont());
  setTextMargins(2, 0, 2, 0);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, QColor(kNormal));
  setPalette(pal);
}

void ResultCell::setHighlighted(bool on) {
  if (on == highlighted_) return;
  highlighted_ = on;
  QPalette pal = palette();
  pal.setColor(QPalette::Text, QColor(on ? kHighlight : kNormal));
  setPalette(pal);
  QFont f = font();
  f.setBold(on);
  setFont(f);
}

void ResultCell::setSunken(bool on) {
  if (on == sunken_) return;
  sunken_ = on;
  update();
}

void ResultCell::paintEvent(QPaintEvent* e) {
  QLineEdit::paintEvent(e);
  QPainter p(this);
  const QRect r = rect();
  if (sunken_) {
    // Two-tone bevel: shadow on the top and left edges, light on the others.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
    p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(212, 208, 200));
    p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  } else {
    p.setPen(QColor(0, 0, 0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

int ResultGrid::columnLeftTw(int f) {
  static constexpr int kLeft[] = {0,    1920, 2835, 3750,  4665,  5580, 6480,
                                  7380, 10080, 8280, 9180, 960, 10980, 11880};
  return kLeft[f];
}

ResultGrid::ResultGrid(QWidget* parent) {
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      auto* c = new ResultCell(QString::fromStdString(cellName(f, k)), parent);
      c->setGeometry(twRect(columnLeftTw(f), 1560 + 300 * (k - 1), 855, f == 13 ? 270 : 255));
      cells_[static_cast<size_t>(f)][static_cast<size_t>(k)] = c;
    }
  }
}

ResultCell* ResultGrid::cell(int f, int k) const {
  if (!GridModel::exists(f, k)) return nullptr;
  return cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
}

void ResultGrid::show(const GridModel& model) {
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      ResultCell* c = cell(f, k);
      const GridCell& m = model.cell(f, k);
      const QString text = QString::fromStdString(m.text);
      c->setHighlighted(m.highlighted);
      if (c->text() != text) c->setText(text);
    }
  }
}

void ResultGrid::setSunken(bool on) {
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= GridModel::rows(f); ++k) cell(f, k)->setSunken(on);
}

}  // namespace trix

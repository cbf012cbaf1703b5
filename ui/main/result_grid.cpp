#include "ui/main/result_grid.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "ui/main/cell_glyphs.h"
#include "ui/main/grid_geometry.h"
#include "ui/shell/framed_window.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"

namespace trix {

void installResultGridAccessibility();  // result_grid_accessible.cpp

namespace {

QRect cellRectInClient(int f, int k) {
  return twRect(grid_tw::columnLeft(f), grid_tw::rowTop(k), grid_tw::kCellWidth,
                grid_tw::cellHeight(f));
}

}  // namespace

ResultGrid::ResultGrid(QWidget* parent) : QWidget(parent), editor_(nullptr) {
  // Before anything here tells a screen reader about the grid.
  installResultGridAccessibility();
  setObjectName(QStringLiteral("ResultGrid"));
  regular_ = smallFont();
  bold_ = regular_;
  bold_.setBold(true);
  setFont(regular_);
  for (bool b : {false, true}) {
    const QFont& f = cellFont(b);
    lineMetrics_[b ? 1 : 0] = {QFontMetrics(f).height(), QFontMetricsF(f).ascent()};
  }

  QRect bounds;
  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= GridModel::rows(f); ++k) bounds |= cellRectInClient(f, k);
  setGeometry(bounds);
  // The grid is a few blocks of cells: the rows every column has, and below
  // them the longer columns. Between the cells of a block it paints the
  // window's background; the rest of its rectangle (the input line, the
  // information panel) belongs to the window.
  int commonRows = kMaxReps;
  for (int f = 1; f <= kFormulaCount; ++f) commonRows = std::min(commonRows, GridModel::rows(f));
  QRect common;
  std::map<int, QRect> tails;  // by formula
  for (int f = 1; f <= kFormulaCount; ++f) {
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      const QRect r = cellRectInClient(f, k).translated(-bounds.topLeft());
      cells_[static_cast<size_t>(f)][static_cast<size_t>(k)] = new ResultCell(f, k, r, this);
      if (k <= commonRows)
        common |= r;
      else
        tails[f] |= r;
    }
  }
  blocks_.push_back(common);
  for (const auto& [f, r] : tails) blocks_.push_back(r);
  QRegion mask;
  for (const QRect& b : blocks_) mask += b;
  setMask(mask);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A text cursor over the cells, the window's between them.
  setCursor(Qt::IBeamCursor);
  setMouseTracking(true);

  // One Tab stop: the focus goes to the editor in the current cell.
  editor_ = new CellEditor(this);
  // Screen readers hear the cell, not the editor that moves through the cells.
  speech::redirect(editor_, [this](QAccessibleEvent* e) { editorAccessibilityEvent(e); });
  setFocusPolicy(Qt::TabFocus);
  setFocusProxy(editor_);
  setAccessibleName(QStringLiteral("Tableau des estimations"));
  setCurrent(cells_[1][1], false);
}

// The cells go before the editor: from here on the editor speaks for no
// cell, and no cell is current.
ResultGrid::~ResultGrid() {
  speech::endRedirect(editor_);
  current_ = nullptr;
}

ResultCell* ResultGrid::cell(int f, int k) const {
  if (!GridModel::exists(f, k)) return nullptr;
  return cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
}

ResultCell* ResultGrid::cell(const QString& name) const {
  int f = 0;
  int k = 0;
  const std::string s = name.toStdString();
  return parseCellName(s, f, k) ? cell(f, k) : nullptr;
}

bool ResultGrid::covers(const ResultCell* c) const {
  return c && cover_ && !cover_->isHidden() && cover_->geometry().contains(c->geometry());
}

// Screen readers read a cell's text when they reach it: a change of the
// grid is not told cell by cell, which would flood them.
void ResultGrid::display(const GridModel& model) {
  QRegion dirty;
  bool editorChanged = false;
  // Row by row, left to right: each changed cell extends the region at its end.
  for (int k = 1; k <= kMaxReps; ++k) {
    for (const int f : kScreenOrder) {
      ResultCell* c = cell(f, k);
      if (!c) continue;
      const GridCell& m = model.cell(f, k);
      // The engine writes numbers, plain ASCII; any other text only compares unequal.
      const bool textChanged =
          c->text_ != QLatin1String(m.text.data(), static_cast<qsizetype>(m.text.size()));
      const bool markChanged = c->highlighted_ != m.highlighted;
      if (!textChanged && !markChanged) continue;
      c->highlighted_ = m.highlighted;
      if (c == current_)
        editorChanged = true;
      else
        dirty += c->rect_;
      if (textChanged) {
        c->text_ = QString::fromStdString(m.text);
        emit c->textChanged(c->text_);
      }
    }
  }
  if (editorChanged) syncEditor();
  // One rectangle around the changed cells: the display gets them at once.
  if (!dirty.isEmpty()) update(dirty.boundingRect());
}

void ResultGrid::setSunken(bool on) {
  if (on == sunken_) return;
  sunken_ = on;
  update();
  editor_->update();
}

void ResultGrid::setCurrent(ResultCell* c, bool selectAll) {
  if (!c) return;
  ResultCell* old = current_;
  current_ = c;
  {
    // What the editor tells on its way is not the user's doing.
    const QScopedValueRollback<bool> moving(moving_, true);
    if (old != c) {
      if (old) update(old->rect_);
      editor_->setGeometry(c->rect_);
    }
    syncEditor();
    if (selectAll) editor_->selectAll();
  }
  // A screen reader hears the cell reached.
  if (old != c && editor_->hasFocus()) tellFocus();
}

void ResultGrid::tellFocus() {
  if (!QAccessible::isActive() || !current_) return;
  QAccessibleEvent ev(current_, QAccessible::Focus);
  QAccessible::updateAccessibility(&ev);
}

// The editor's events: its focus is the current cell's; its text, caret and
// selection are the cell's own business (readers read the cell's name).
void ResultGrid::editorAccessibilityEvent(QAccessibleEvent* e) {
  if (e->type() == QAccessible::Focus && !moving_) tellFocus();
}

// The editor shows the current cell as the grid would paint it.
void ResultGrid::syncEditor() {
  const ResultCell* c = current_;
  if (!c) return;
  if (editor_->font() != c->font()) editor_->setFont(c->font());
  QPalette pal = editor_->palette();
  if (pal.color(QPalette::Text) != c->textColour()) {
    pal.setColor(QPalette::Text, c->textColour());
    editor_->setPalette(pal);
  }
  if (editor_->text() != c->text_) editor_->setText(c->text_);
}

// --- Painting ----------------------------------------------------------------

void ResultGrid::paintCellFrame(QPainter& p, const QRect& r, bool focused) {
  frames_.paint(p, r, sunken_, focused, palette().color(QPalette::Active, QPalette::Highlight));
}

// The text stands where the line editor puts it, so that it does not move
// when the editor enters the cell: right-aligned in the line the editor
// keeps inside its margins, one pixel left for the caret.
QPointF ResultGrid::textOrigin(const ResultCell& c, qreal width) const {
  const LineMetrics& m = lineMetrics_[c.highlighted_ ? 1 : 0];
  const QRect& r = c.rect_;
  const int lineRight = r.right() - CellEditor::kTextMargin - CellEditor::kLineEditMargin;
  const int x = lineRight - qRound(width) - 1;
  const int top = r.y() + (r.height() - m.height + 1) / 2;
  // The baseline falls where the font's own ascent puts it, between
  // pixels if need be, as in a text layout.
  return QPointF(x, top + m.ascent);
}

QPointF ResultGrid::textOrigin(const ResultCell& c) const {
  return textOrigin(c, QFontMetricsF(cellFont(c.highlighted_)).horizontalAdvance(c.text_));
}

void ResultGrid::paintCellText(QPainter& p, const ResultCell& c) {
  std::unique_ptr<NumberGlyphs>& face = faces_[c.highlighted_ ? 1 : 0];
  if (!face) face = std::make_unique<NumberGlyphs>(cellFont(c.highlighted_));
  QList<quint32> glyphs;
  QList<QPointF> positions;
  qreal width = 0;
  const bool laidOut = face->layOut(c.text_, glyphs, positions, width);
  if (!laidOut) width = QFontMetricsF(face->font()).horizontalAdvance(c.text_);

  const QPointF origin = textOrigin(c, width);
  p.setPen(c.textColour());
  if (laidOut) {
    QGlyphRun run;
    run.setRawFont(face->rawFont());
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(origin, run);
  } else {
    p.setFont(face->font());
    p.drawText(origin, c.text_);
  }
}

void ResultGrid::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect bounds = e->rect();
  const auto* area = qobject_cast<const ClientArea*>(parentWidget());
  for (const QRect& block : blocks_) {
    const QRect part = block & bounds;
    if (part.isEmpty()) continue;
    // One rectangle of clip per block keeps the painter on its fast paths.
    p.setClipRect(part);
    if (area) {
      // The window's background, as the window paints it, between the cells.
      p.save();
      p.translate(-pos());
      area->paintInto(p);
      p.restore();
    }
    for (int f = 1; f <= kFormulaCount; ++f) {
      for (int k = 1; k <= GridModel::rows(f); ++k) {
        const ResultCell* c = cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
        // The editor paints its own cell; the overlay hides the ones under it.
        if (c == current_ || !part.intersects(c->rect_) || covers(c)) continue;
        paintCellFrame(p, c->rect_, false);
        if (!c->text_.isEmpty()) paintCellText(p, *c);
      }
    }
  }
}

}  // namespace trix

#include "ui/main/result_grid.h"

#include <QAccessible>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <QTextLayout>
#include <optional>

#include "ui/main/grid_geometry.h"
#include "ui/shell/framed_window.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/device_pixels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"

namespace trix {

void installResultGridAccessibility();  // result_grid_accessible.cpp

namespace {

// Text margins of a cell, left and right, as its text field had them.
constexpr int kTextMargin = 2;
// The inner margin a line edit keeps on each side of its text line.
constexpr int kLineEditMargin = 2;

QRect cellRectInClient(int f, int k) {
  return twRect(grid_tw::columnLeft(f), grid_tw::rowTop(k), grid_tw::kCellWidth,
                f == 13 ? grid_tw::kLastColumnCellHeight : grid_tw::kCellHeight);
}

}  // namespace

// --- ResultCell --------------------------------------------------------------

ResultCell::ResultCell(int formula, int row, const QRect& rect, ResultGrid* grid)
    : QObject(grid), formula_(formula), row_(row), rect_(rect) {
  setObjectName(QString::fromStdString(cellName(formula, row)));
}

ResultGrid* ResultCell::grid() const { return static_cast<ResultGrid*>(parent()); }

bool ResultCell::sunken() const { return grid()->sunken(); }

QFont ResultCell::font() const { return grid()->cellFont(highlighted_); }

QColor ResultCell::textColour() const {
  return QColor(highlighted_ ? colour::kMarkRed : colour::kBlack);
}

QRect ResultCell::geometry() const { return rect_.translated(grid()->pos()); }

bool ResultCell::hasFocus() const {
  return grid()->current() == this && grid()->editor()->hasFocus();
}

void ResultCell::setFocus() {
  grid()->setCurrent(this, false);
  grid()->editor()->setFocus(Qt::OtherFocusReason);
}

bool ResultCell::covered() const { return grid()->covers(this); }

// --- CellEditor --------------------------------------------------------------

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

// --- Numbers without shaping --------------------------------------------------

// A cell holds a number: digits, a comma, perhaps a minus sign. Shaping
// each text anew would cost more than all the rest of a repaint, so the
// glyphs and advances of these characters are taken once from a layout of
// every pair of them; when that layout shows no kerning or substitution,
// a number is drawn glyph after glyph exactly where a text layout puts it.
struct ResultGrid::TextFace {
  explicit TextFace(const QFont& f) : font(f) {
    static const QString kChars = QStringLiteral("0123456789,-");
    QString pairs;
    for (QChar a : kChars)
      for (QChar b : kChars) pairs.append(a).append(b);
    QTextLayout layout(pairs, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != pairs.size()) return;
    raw = runs[0].rawFont();
    const QList<quint32> indexes = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    const QList<quint32> own = raw.glyphIndexesForString(kChars);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(own);
    if (own.size() != kChars.size() || advances.size() != kChars.size()) return;
    for (qsizetype i = 0; i < kChars.size(); ++i) {
      const auto c = static_cast<size_t>(kChars[i].unicode());
      glyph[c] = own[i];
      advance[c] = advances[i].x();
    }
    qreal total = 0;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
      const auto c = static_cast<size_t>(pairs[i].unicode());
      if (indexes[i] != glyph[c]) return;
      if (i + 1 < pairs.size() && positions[i + 1].x() - positions[i].x() != advance[c]) return;
      total += advance[c];
    }
    if (total != line.naturalTextWidth()) return;
    for (QChar c : kChars) known[c.unicode()] = true;
  }

  // The glyphs of t and their places from its start; false when t holds a
  // character this face does not know (it is then drawn as text).
  bool layOut(const QString& t, QList<quint32>& glyphs, QList<QPointF>& positions,
              qreal& width) const {
    glyphs.resize(t.size());
    positions.resize(t.size());
    qreal x = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
      const char16_t c = t[i].unicode();
      if (c >= known.size() || !known[c]) return false;
      glyphs[i] = glyph[c];
      positions[i] = QPointF(x, 0);
      x += advance[c];
    }
    width = x;
    return true;
  }

  QFont font;
  QRawFont raw;
  std::array<bool, 128> known{};
  std::array<quint32, 128> glyph{};
  std::array<qreal, 128> advance{};
};

// --- ResultGrid --------------------------------------------------------------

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

ResultGrid::~ResultGrid() = default;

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
  if (editor_->font() != c->font()) editor_->setFont(c->font());
  QPalette pal = editor_->palette();
  if (pal.color(QPalette::Text) != c->textColour()) {
    pal.setColor(QPalette::Text, c->textColour());
    editor_->setPalette(pal);
  }
  if (editor_->text() != c->text_) editor_->setText(c->text_);
}

ResultCell* ResultGrid::neighbour(const ResultCell* c, Direction d) const {
  if (!c) return nullptr;
  const int f = c->formula_;
  const int k = c->row_;
  auto usable = [this](ResultCell* n) { return n && !covers(n) ? n : nullptr; };
  switch (d) {
    case Direction::Up:
      for (int r = k - 1; r >= 1; --r)
        if (ResultCell* n = usable(cell(f, r))) return n;
      break;
    case Direction::Down:
      for (int r = k + 1; r <= GridModel::rows(f); ++r)
        if (ResultCell* n = usable(cell(f, r))) return n;
      break;
    case Direction::Left:
    case Direction::Right: {
      const int step = d == Direction::Left ? -1 : 1;
      for (int col = screenColumn(f) + step; col >= 0 && col < kFormulaCount; col += step)
        if (ResultCell* n = usable(cell(kScreenOrder[static_cast<size_t>(col)], k))) return n;
      break;
    }
  }
  return nullptr;
}

ResultCell* ResultGrid::rowEnd(const ResultCell* c, bool first) const {
  if (!c) return nullptr;
  ResultCell* found = nullptr;
  for (const int f : kScreenOrder) {
    ResultCell* n = cell(f, c->row_);
    if (!n || covers(n)) continue;
    if (first) return n;
    found = n;
  }
  return found;
}

ResultCell* ResultGrid::gridEnd(bool first) const {
  ResultCell* corner =
      cell(kScreenOrder.front(), first ? 1 : GridModel::rows(kScreenOrder.front()));
  return covers(corner) ? nullptr : corner;
}

ResultCell* ResultGrid::cellAt(const QPoint& p) const {
  for (int f = 1; f <= kFormulaCount; ++f) {
    const ResultCell* top = cells_[static_cast<size_t>(f)][1];
    if (p.x() < top->rect_.left() || p.x() > top->rect_.right()) continue;
    for (int k = 1; k <= GridModel::rows(f); ++k) {
      ResultCell* c = cells_[static_cast<size_t>(f)][static_cast<size_t>(k)];
      if (c->rect_.contains(p)) return c;
    }
  }
  return nullptr;
}

// --- Painting ----------------------------------------------------------------

// A cell's frame, made once for each size on whole device pixels: each of
// its lines is round(ratio) device pixels wide on every side.
const QPixmap& ResultGrid::framePixmap(const QPainter& painter, const QRect& r, bool focused) {
  const qreal ratio = painter.deviceTransform().m11();
  if (ratio != frameRatio_ || sunken_ != frameSunken_) {
    frameRatio_ = ratio;
    frameSunken_ = sunken_;
    frames_.clear();
  }
  const QSize size = devpx::deviceRect(painter, r).size();
  QPixmap& pm = frames_[{size.width(), size.height(), focused}];
  if (pm.isNull()) {
    pm = QPixmap(size);
    QPainter p(&pm);
    const QRect all = pm.rect();
    const int line = devpx::lineWidth(painter);
    p.fillRect(all, Qt::white);
    if (focused) {
      // The keyboard's cell: in place of the frame, a ring of the selection
      // colour, softened on its inner line.
      const QColor ring = palette().color(QPalette::Active, QPalette::Highlight);
      const QColor inner((ring.red() + 255) / 2, (ring.green() + 255) / 2, (ring.blue() + 255) / 2);
      devpx::frameDevice(p, all, line, {{ring, ring}, {inner, inner}});
    } else if (sunken_) {
      // Two-tone bevel: shadow on the top and left edges, light on the others.
      devpx::frameDevice(p, all, line,
                         {{QColor(colour::kBevelOuterShadow), QColor(colour::kBevelOuterLight)},
                          {QColor(colour::kBevelInnerShadow), QColor(colour::kBevelInnerLight)}});
    } else {
      const QColor black(0, 0, 0);
      devpx::frameDevice(p, all, line, {{black, black}});
    }
    p.end();
    pm.setDevicePixelRatio(ratio);
  }
  return pm;
}

void ResultGrid::paintCellFrame(QPainter& p, const QRect& r, bool focused) {
  const QPixmap& frame = framePixmap(p, r, focused);
  // Drawn pixel for pixel on the device pixels the cell covers.
  const QRectF at = p.deviceTransform().inverted().mapRect(QRectF(devpx::deviceRect(p, r)));
  p.drawPixmap(at, frame, QRectF(frame.rect()));
}

// The text stands where the line editor puts it, so that it does not move
// when the editor enters the cell: right-aligned in the line the editor
// keeps inside its margins, one pixel left for the caret.
QPointF ResultGrid::textOrigin(const ResultCell& c, qreal width) const {
  const LineMetrics& m = lineMetrics_[c.highlighted_ ? 1 : 0];
  const QRect& r = c.rect_;
  const int lineRight = r.right() - kTextMargin - kLineEditMargin;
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
  std::unique_ptr<TextFace>& face = faces_[c.highlighted_ ? 1 : 0];
  if (!face) face = std::make_unique<TextFace>(cellFont(c.highlighted_));
  QList<quint32> glyphs;
  QList<QPointF> positions;
  qreal width = 0;
  const bool laidOut = face->layOut(c.text_, glyphs, positions, width);
  if (!laidOut) width = QFontMetricsF(face->font).horizontalAdvance(c.text_);

  const QPointF origin = textOrigin(c, width);
  p.setPen(c.textColour());
  if (laidOut) {
    QGlyphRun run;
    run.setRawFont(face->raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(origin, run);
  } else {
    p.setFont(face->font);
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

// --- Mouse -------------------------------------------------------------------

// A press on a painted cell moves the editor there and goes on to it, as
// does the rest of that press (drag, release), so that the text is
// selected as in a text field.
void ResultGrid::mousePressEvent(QMouseEvent* e) {
  ResultCell* c = cellAt(e->position().toPoint());
  if (!c) {
    e->ignore();
    return;
  }
  placeEditorForMouse(c);
  editor_->setFocus(Qt::MouseFocusReason);
  forwarding_ = true;
  forwardToEditor(e);
}

void ResultGrid::mouseMoveEvent(QMouseEvent* e) {
  if (forwarding_) {
    forwardToEditor(e);
    return;
  }
  const bool overCell = cellAt(e->position().toPoint()) != nullptr;
  if (overCell == testAttribute(Qt::WA_SetCursor)) return;
  if (overCell)
    setCursor(Qt::IBeamCursor);
  else
    unsetCursor();
}

void ResultGrid::mouseReleaseEvent(QMouseEvent* e) {
  if (!forwarding_) return;
  if (e->buttons() == Qt::NoButton) forwarding_ = false;
  forwardToEditor(e);
}

void ResultGrid::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// The editor places the caret from where it last drew its text: it is
// drawn in its new cell before it takes the mouse.
void ResultGrid::placeEditorForMouse(ResultCell* c) {
  if (c == current_) return;
  setCurrent(c, false);
  editor_->repaint();
}

void ResultGrid::contextMenuEvent(QContextMenuEvent* e) {
  ResultCell* c = cellAt(e->pos());
  if (!c) {
    e->ignore();
    return;
  }
  placeEditorForMouse(c);
  QContextMenuEvent forwarded(e->reason(), editor_->mapFrom(this, e->pos()), e->globalPos(),
                              e->modifiers());
  QCoreApplication::sendEvent(editor_, &forwarded);
}

void ResultGrid::forwardToEditor(QMouseEvent* e) {
  const QPointF local = e->position() - QPointF(editor_->pos());
  QMouseEvent forwarded(e->type(), local, e->scenePosition(), e->globalPosition(), e->button(),
                        e->buttons(), e->modifiers(), e->pointingDevice());
  forwarded.setTimestamp(e->timestamp());
  QCoreApplication::sendEvent(editor_, &forwarded);
  e->setAccepted(forwarded.isAccepted());
}

}  // namespace trix

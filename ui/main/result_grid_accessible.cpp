// What screen readers see of the result grid: a table of 13 columns (in
// screen order) and 19 rows whose 144 cells are read-only cells that take
// the focus, named by their column, row and value, each with its column and
// row header. The line editor that carries the keyboard focus is not part
// of the table: its focus is told as the current cell's.

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>
#include <mutex>
#include <vector>

#include "ui/main/result_grid.h"
#include "ui/toolkit/text.h"
#include "engine/formulas.h"

namespace trix {

namespace {

// Column caption as the window shows it, its two lines joined.
QString columnCaption(int f) {
  // When captionLine2 is empty, no space is added, so a one-line caption comes back unchanged.
  const Formula& fm = formula(f);
  QString s = toQString(fm.captionLine1);
  if (!fm.captionLine2.empty()) s += QLatin1Char(' ') + toQString(fm.captionLine2);
  return s;
}

// The cells in reading order: row by row, left to right.
const std::vector<std::pair<int, int>>& readingOrder() {
  // The list is built once, on first call, and kept for the program's life. Rows run 1..kMaxReps
  // in the outer loop and kScreenOrder in the inner one. Only pairs that GridModel::exists accepts
  // are kept, so list positions are the table's child indices.
  static const std::vector<std::pair<int, int>> order = [] {
    std::vector<std::pair<int, int>> v;
    for (int k = 1; k <= kMaxReps; ++k)
      for (int f : kScreenOrder)
        if (GridModel::exists(f, k)) v.emplace_back(f, k);
    return v;
  }();
  return order;
}

// This is a linear search through the reading order. A pair that is not in the list gives -1,
// which indexOfChild passes on as "not a child".
int readingIndex(int f, int k) {
  const auto& order = readingOrder();
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == std::make_pair(f, k)) return static_cast<int>(i);
  return -1;
}

class GridAccessible;

// A column or row header: not a widget, only a name in the table.
class HeaderAccessible : public QAccessibleInterface {
 public:
  // The grid is held by QPointer, so a header that outlives the grid reports itself invalid
  // instead of reaching a deleted widget.
  HeaderAccessible(ResultGrid* grid, QAccessible::Role role, QString name)
      : grid_(grid), role_(role), name_(std::move(name)) {}
  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return isValid() ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Only the name is answered; every other text kind is empty.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? name_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The header has no place on screen; readers reach it only through a cell's header lists.
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    s.invisible = true;  // the captions show it; the header is only heard
    return s;
  }

 private:
  QPointer<ResultGrid> grid_;
  QAccessible::Role role_;
  QString name_;
};

// One interface per ResultCell, made by gridFactory. The cell is held by QPointer, so once it is
// deleted, queries return empty, null or invalid values. The table-cell interface lets readers ask
// a cell for its column, row and headers.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  explicit CellAccessible(ResultCell* cell) : cell_(cell) {}

  bool isValid() const override { return !cell_.isNull(); }
  QObject* object() const override { return cell_; }
  QWindow* window() const override {
    return isValid() ? grid()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(grid()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      // What the overlay hides is never read: its number may be stale.
      case QAccessible::Name:
        return cellAccessibleName(cell_->formula(), cell_->row(), cell_->text(), cell_->covered());
      case QAccessible::Value:
        return cell_->covered() ? QString() : cell_->text();
      case QAccessible::Description:
        // The description is non-empty only for a highlighted cell.
        return cellAccessibleDescription(cell_->highlighted());
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // rectInGrid is in grid coordinates; only its top-left is mapped to the screen, and the size
    // is kept.
    const QRect r = cell_->rectInGrid();
    return QRect(grid()->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.readOnly = true;
    s.focusable = true;
    s.selectableText = true;
    // This follows the cell object's own focus; the editor's keyboard focus is reported through
    // GridAccessible::focusChild instead.
    s.focused = cell_->hasFocus();
    // A cell counts as invisible when the whole grid is hidden or when the overlay covers it.
    s.invisible = !grid()->isVisible() || cell_->covered();
    return s;
  }

  // No text interface: readers would speak the bare number from it, where
  // the name says the formula, the row and the unit.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // Table cell.
  int columnExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  // The column is the formula's screen position, not its formula number.
  int columnIndex() const override { return isValid() ? screenColumn(cell_->formula()) : -1; }
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  // Row 1 becomes index 0; GridAccessible::cellAt adds the one back.
  int rowIndex() const override { return isValid() ? cell_->row() - 1 : -1; }
  bool isSelected() const override { return false; }
  // The table is the parent interface, the one QAccessible returns for the grid.
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // This dereferences cell_ unchecked; every caller in this class tests isValid() first.
  ResultGrid* grid() const { return cell_->grid(); }

  QPointer<ResultCell> cell_;
};

// The grid's interface: QAccessibleWidget supplies the widget side with role Table. The table
// interface turns zero-based rows and screen columns into cells through ResultGrid::cell. Children
// are the existing cells in reading order.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(ResultGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  // Headers are registered in QAccessible's registry, so the table removes each one it made; a
  // zero id marks a header never made.
  ~GridAccessible() override {
    for (const QAccessible::Id id : headers_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  ResultGrid* grid() const { return static_cast<ResultGrid*>(widget()); }

  // Count, child and indexOfChild all go through readingOrder, so they agree; index 0 is the first
  // existing cell of row 1 in screen order.
  int childCount() const override { return static_cast<int>(readingOrder().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto& order = readingOrder();
    if (index < 0 || index >= static_cast<int>(order.size())) return nullptr;
    const auto [f, k] = order[static_cast<size_t>(index)];
    return QAccessible::queryAccessibleInterface(grid()->cell(f, k));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // Only ResultCells of this grid are children; a cell of another grid, or any other object,
    // gives -1.
    if (auto* c = qobject_cast<ResultCell*>(child->object()); c && c->grid() == grid())
      return readingIndex(c->formula(), c->row());
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // childAt receives screen coordinates, so they are mapped into the grid before cellAt looks
    // them up.
    ResultCell* c = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
    return c ? QAccessible::queryAccessibleInterface(c) : nullptr;
  }
  // The editor holds the keyboard focus but is not in the table, so the current cell is reported
  // as focused. If focus is elsewhere or there is no current cell, there is no focused child.
  QAccessibleInterface* focusChild() const override {
    return grid()->editor()->hasFocus() && grid()->current()
               ? QAccessible::queryAccessibleInterface(grid()->current())
               : nullptr;
  }

  // The header of a screen column (0..12) or of a row (0..18), made at first use.
  QAccessibleInterface* header(Qt::Orientation o, int index) {
    // headers_ keeps column headers in slots 0..kFormulaCount-1 and row headers after them; row
    // index 2 (row 3) uses slot kFormulaCount + 2. The slot is taken by reference, so the first
    // call fills it and later calls reuse the same registered header.
    const int count = o == Qt::Horizontal ? kFormulaCount : kMaxReps;
    if (index < 0 || index >= count) return nullptr;
    QAccessible::Id& id =
        headers_[static_cast<size_t>(o == Qt::Horizontal ? index : kFormulaCount + index)];
    if (!id) {
      const bool column = o == Qt::Horizontal;
      id = QAccessible::registerAccessibleInterface(
          new HeaderAccessible(grid(), column ? QAccessible::ColumnHeader : QAccessible::RowHeader,
                               column ? columnHeaderName(kScreenOrder[static_cast<size_t>(index)])
                                      : rowHeaderName(index + 1)));
    }
    return QAccessible::accessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // Only the table interface is added; other kinds fall back to what QAccessibleWidget offers.
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // Table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Both arguments are zero-based. The column goes through kScreenOrder and the row gets one
  // added, so a cell that does not exist gives null.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (column < 0 || column >= kFormulaCount) return nullptr;
    ResultCell* c = grid()->cell(kScreenOrder[static_cast<size_t>(column)], row + 1);
    return c ? QAccessible::queryAccessibleInterface(c) : nullptr;
  }
  int columnCount() const override { return kFormulaCount; }
  int rowCount() const override { return kMaxReps; }
  QString columnDescription(int column) const override {
    if (column < 0 || column >= kFormulaCount) return {};
    return columnCaption(kScreenOrder[static_cast<size_t>(column)]);
  }
  // Row 1's description is still rowCaption(1), unlike rowHeaderName, which replaces it.
  QString rowDescription(int row) const override {
    if (row < 0 || row >= kMaxReps) return {};
    return toQString(rowCaption(row + 1));
  }
  // The table never reports a selection, and every select or unselect call refuses. Text is
  // selected inside the editor, which is outside the table.
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // One id per column header and per row header, zero until that header is made.
  std::array<QAccessible::Id, kFormulaCount + kMaxReps> headers_{};
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  // The grid's interface comes from gridFactory as a GridAccessible, whose header() this needs.
  auto* table = static_cast<GridAccessible*>(parent());
  // An invalid cell gives index -1, which header() rejects, so the list comes back empty.
  QAccessibleInterface* h = table ? table->header(Qt::Horizontal, columnIndex()) : nullptr;
  return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> CellAccessible::rowHeaderCells() const {
  auto* table = static_cast<GridAccessible*>(parent());
  QAccessibleInterface* h = table ? table->header(Qt::Vertical, rowIndex()) : nullptr;
  return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
}

// Qt passes the object's meta-object class name, which includes the namespace. The grid is also
// checked to be a widget, as QAccessibleWidget needs. Any other class gets null, so Qt tries its
// other factories.
QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("trix::ResultGrid") && object && object->isWidgetType())
    return new GridAccessible(static_cast<ResultGrid*>(object));
  if (className == QLatin1String("trix::ResultCell"))
    return new CellAccessible(static_cast<ResultCell*>(object));
  return nullptr;
}

}  // namespace

QString columnHeaderName(int f) { return columnCaption(f); }

QString rowHeaderName(int k) {
  // Row 1 is spoken as a fixed phrase instead of its caption; other rows use rowCaption.
  return k == 1 ? QStringLiteral("maxi théorique") : toQString(rowCaption(k));
}

// Covered wins over the text, and an empty text gives "vide"; otherwise " kg" follows the text as
// given. For example, covered with any text yields "…, masqué".
QString cellAccessibleName(int f, int k, const QString& text, bool covered) {
  return columnHeaderName(f) + QStringLiteral(", ") + rowHeaderName(k) + QStringLiteral(", ") +
         (covered          ? QStringLiteral("masqué")
          : text.isEmpty() ? QStringLiteral("vide")
                           : text + QStringLiteral(" kg"));
}

void tellCovering(const ResultGrid& grid, const QRect& cover, bool covered) {
  // With no active accessibility client, nothing is sent.
  if (!QAccessible::isActive()) return;
  for (int k = 1; k <= kMaxReps; ++k) {
    for (const int f : kScreenOrder) {
      ResultCell* c = grid.cell(f, k);
      // Only cells lying wholly inside cover are told; a cell only partly under it is skipped.
      if (!c || !cover.contains(c->geometry())) continue;
      // Readers follow the showing state; the name is asked for when read.
      QAccessibleEvent shown(c, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
      QAccessible::updateAccessibility(&shown);
    }
  }
}

QString cellAccessibleDescription(bool highlighted) {
  // Cells outside the highlighted row get an empty description.
  return highlighted ? QStringLiteral("ligne des répétitions effectuées") : QString();
}

void installResultGridAccessibility() {
  static std::once_flag once;
  // call_once installs the factory only once, however many times or from however many threads this
  // is called.
  std::call_once(once, [] { QAccessible::installFactory(gridFactory); });
}

}  // namespace trix

#include "ui/main/reps_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <mutex>

namespace trix {

namespace {

// The list as screen readers see it: a drop-down list whose value is the
// count shown. Readers that find no selected item in the drop-down read the
// list's own text, so the count is also its (read-only) text.
class RepsListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit RepsListAccessible(RepsList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
  }
  RepsList* list() const { return static_cast<RepsList*>(widget()); }

  // The drop-down's item view, built at the first question about it.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == list()->view() ? 0 : -1;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return list()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.hasPopup = true;
    s.expanded = list()->view()->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == showMenuAction() || name == pressAction()) {
      if (list()->view()->isVisible())
        list()->hidePopup();
      else
        list()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  // Text: the count shown, read only.
  QString text(int start, int end) const override {
    const QString all = list()->currentText();
    start = qBound(0, start, all.size());
    end = end < 0 ? all.size() : qBound(start, end, all.size());
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

QAccessibleInterface* repsListFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("trix::RepsList") && object && object->isWidgetType())
    return new RepsListAccessible(static_cast<RepsList*>(object));
  return nullptr;
}

}  // namespace

RepsList::RepsList(QWidget* parent) : QComboBox(parent) {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(repsListFactory); });
  // Installed after the drop-down's own filter (view() builds the drop-down),
  // so it sees the keys first.
  view()->installEventFilter(this);
}

void RepsList::showPopup() {
  QComboBox::showPopup();
  // The drop-down opens on the count shown, which is already its current
  // item: no change of item tells it, so it is told here.
  const QModelIndex current = view()->currentIndex();
  if (QAccessible::isActive() && current.isValid() && view()->isVisible()) {
    QAccessibleEvent focus(view(), QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
  }
}

bool RepsList::eventFilter(QObject* watched, QEvent* e) {
  // Space picks in the open drop-down as Return does.
  if (watched == view() && view()->isVisible() && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier && !k->isAutoRepeat()) {
      QKeyEvent pick(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(view(), &pick);
      return true;
    }
  }
  if (watched == view() && !view()->isVisible()) {
    switch (e->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        e->accept();  // no shortcut either
        return true;
      default:
        break;
    }
  }
  return QComboBox::eventFilter(watched, e);
}

}  // namespace trix

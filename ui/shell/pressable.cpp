/*
 * Marks widgets with properties that a factory, installed once per process on first use, reads to
 * give them a push-button or radio-item interface. The choice property's presence decides the
 * role, and its value is the checked state. Key filtering and the focus mark are shared helpers
 * for the same buttons.
 */
#include "ui/shell/pressable.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>
#include <mutex>

#include "ui/toolkit/colours.h"

namespace trix {

namespace {

const char* const kPressable = "trixPressable";
// Its presence alone makes a widget a radio item, even when it holds false.
const char* const kChecked = "trixChecked";  // set on choices only

// A push-button to screen readers; its press action is what Space does.
class PressableAccessible : public QAccessibleWidget {
 public:
  explicit PressableAccessible(QWidget* w)
      : QAccessibleWidget(
            w, w->property(kChecked).isValid() ? QAccessible::RadioButton : QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // The press action sends a real Space press and release, so the widget's own key handlers run
    // the press and the release as the keyboard would.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(widget(), &down);
    QCoreApplication::sendEvent(widget(), &up);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Focusable only while enabled, since a disabled widget cannot take the focus.
    s.focusable = widget()->isEnabled();
    if (const QVariant checked = widget()->property(kChecked); checked.isValid()) {
      s.checkable = true;
      s.checked = checked.toBool();
    }
    return s;
  }
};

QAccessibleInterface* pressableFactory(const QString&, QObject* object) {
  // Other objects get nullptr, leaving them to other factories or the toolkit's defaults.
  if (object && object->isWidgetType() && object->property(kPressable).toBool())
    return new PressableAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void makePressable(QWidget* w, const QString& accessibleName) {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(pressableFactory); });
  w->setProperty(kPressable, true);
  w->setFocusPolicy(Qt::TabFocus);
  w->setAccessibleName(accessibleName);
}

void makeChoice(QWidget* w, const QString& accessibleName, bool checked) {
  // Set before makePressable, so the interface built later already sees the property and takes the
  // radio role.
  w->setProperty(kChecked, checked);
  makePressable(w, accessibleName);
}

void tellChecked(QWidget* w, bool checked) {
  if (w->property(kChecked).toBool() == checked) return;
  w->setProperty(kChecked, checked);
  QAccessible::State changed;
  // This flag names which state changed; the new value is read back through state().
  changed.checked = true;
  QAccessibleStateChangeEvent ev(w, changed);
  QAccessible::updateAccessibility(&ev);
}

bool isActivationKey(const QKeyEvent* e) {
  // A held key presses only once.
  if (e->isAutoRepeat()) return false;
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return true;
    default:
      return false;
  }
}

void paintFocusMark(QPainter& p, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(colour::kFocusMark), 1.5));
  // Inset by 1.25: the 1.5-wide pen reaches 0.75 each side of its line, leaving half a pixel
  // inside the box.
  p.drawRoundedRect(box.adjusted(1.25, 1.25, -1.25, -1.25), 3, 3);
  p.restore();
}

}  // namespace trix

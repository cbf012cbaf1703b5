#include "ui/shell/drag_strip.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace trix {

namespace {

// Where a program cannot place its own window, the system moves it.
bool systemMovesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

DragStrip::DragStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Privee01"));
  setAttribute(Qt::WA_TranslucentBackground);
}

void DragStrip::mousePressEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  if (systemMovesWindows() && window()->windowHandle()) {
    window()->windowHandle()->startSystemMove();
    return;
  }
  active_ = true;
  grab_ = e->position();
}

void DragStrip::mouseMoveEvent(QMouseEvent* e) {
  if (!active_) return;
  const QPointF shift = e->position() - grab_;
  window()->move(window()->pos() + shift.toPoint());
}

void DragStrip::mouseReleaseEvent(QMouseEvent*) { active_ = false; }

}  // namespace trix

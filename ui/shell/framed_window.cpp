#include "ui/shell/framed_window.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "ui/toolkit/device_pixels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"

namespace trix {

namespace {

// A widget whose elements screen readers take from a list of its own.
class ListedChildrenAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  int childCount() const override { return static_cast<int>(elements().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> all = elements();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(elements().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 protected:
  virtual QList<QAccessibleInterface*> elements() const = 0;
  QList<QAccessibleInterface*> widgetChildren() const {
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
      if (QAccessibleInterface* c = QAccessibleWidget::child(i)) all << c;
    return all;
  }
};

class PlaceOrderAccessible : public ListedChildrenAccessible {
 public:
  explicit PlaceOrderAccessible(QWidget* w) : ListedChildrenAccessible(w) {}

 protected:
  QList<QAccessibleInterface*> elements() const override {
    QList<QAccessibleInterface*> all = widgetChildren();
    std::stable_sort(all.begin(), all.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
      const QRect ra = a->rect();
      const QRect rb = b->rect();
      return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return all;
  }
};

// The window's border: drawn over everything in the window, on whole
// device pixels, so that no element at the client area's edge covers it
// and no pixel of it is shared with them.
class BorderRing : public QWidget {
 public:
  explicit BorderRing(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor c(FramedWindow::kBorderColour);
    devpx::frame(p, rect(), {{c, c}});
  }
};

// A window as screen readers see it: its border is no element of it.
class FramedWindowAccessible : public ListedChildrenAccessible {
 public:
  explicit FramedWindowAccessible(FramedWindow* w)
      : ListedChildrenAccessible(w, w->isDialogRole() ? QAccessible::Dialog : QAccessible::Window) {
  }

 protected:
  QList<QAccessibleInterface*> elements() const override {
    QList<QAccessibleInterface*> all = widgetChildren();
    all.removeIf([](QAccessibleInterface* c) { return dynamic_cast<BorderRing*>(c->object()); });
    return all;
  }
};

QAccessibleInterface* framedWindowFactory(const QString& className, QObject* object) {
  Q_UNUSED(className);
  if (auto* c = qobject_cast<ClientArea*>(object); c && c->readsInPlaceOrder())
    return new PlaceOrderAccessible(c);
  auto* w = qobject_cast<FramedWindow*>(object);
  if (!w) return nullptr;
  return new FramedWindowAccessible(w);
}

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ClientArea::setPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintInto(p);
}

void ClientArea::paintInto(QPainter& p) const {
  // Stretched a fraction of a pixel to whole device pixels, so that the
  // pixels at its edges are its own, not blended with what lies behind.
  const QTransform toDevice = p.deviceTransform();
  const QRectF exact = toDevice.mapRect(QRectF(rect()));
  const QRectF whole(QPointF(std::floor(exact.left()), std::floor(exact.top())),
                     QPointF(std::ceil(exact.right()), std::ceil(exact.bottom())));
  if (whole != exact && !rect().isEmpty()) {
    const QRectF target = toDevice.inverted().mapRect(whole);
    QTransform stretch;
    stretch.translate(target.x(), target.y());
    stretch.scale(target.width() / width(), target.height() / height());
    p.setWorldTransform(stretch, true);
  }
  p.setRenderHint(QPainter::Antialiasing);
  if (painter_)
    painter_(p, rect());
  else
    p.fillRect(rect(), palette().window());
}

namespace {

// A window opened from another is transient for it (a dialog to the window
// manager): kept above its opener and out of the window switcher.
Qt::WindowFlags windowFlagsFor(const QWidget* parent) {
  return (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
}

}  // namespace

FramedWindow::FramedWindow(int clientWidthTw, int clientHeightTw, QWidget* parent)
    : QWidget(parent, windowFlagsFor(parent)),
      client_(new ClientArea(this)),
      border_(new BorderRing(this)) {
  client_->setObjectName(QStringLiteral("client"));
  // No caption is drawn; the task bar and the window list still need a name.
  static const bool installed = (QAccessible::installFactory(framedWindowFactory), true);
  Q_UNUSED(installed);
  setTitle(QStringLiteral("T.R.I.X."), false);
  setFont(windowFont());
  client_->setFont(windowFont());
  fixSize(twSize(clientWidthTw, clientHeightTw));
}

void FramedWindow::setTitle(const QString& title, bool dialog) {
  dialogRole_ = dialog;
  setWindowTitle(title);
  setAccessibleName(title);
}

void FramedWindow::fixSize(QSize clientPx) {
  client_->setGeometry(kBorderPx, kBorderPx, clientPx.width(), clientPx.height());
  setFixedSize(clientPx.width() + 2 * kBorderPx, clientPx.height() + 2 * kBorderPx);
  border_->setGeometry(rect());
  border_->raise();
}

void FramedWindow::setOuterHeightTwips(int outerTw) {
  const QPoint topLeft = pos();
  fixSize(QSize(client_->width(), px(outerTw) - 2 * kBorderPx));
  move(topLeft);
}

int FramedWindow::outerHeightTwips() const { return static_cast<int>(twipsF(height())); }

std::optional<QPoint> FramedWindow::placeIn(const QRect& area, QSize size, Placement placement) {
  const bool fitsAcross = size.width() <= area.width();
  const bool fitsDown = size.height() <= area.height();
  if (placement != Placement::Centred)  // beside no opener: where the system puts it
    return fitsAcross && fitsDown ? std::nullopt : std::optional<QPoint>(area.topLeft());
  return QPoint(fitsAcross ? area.x() + (area.width() - size.width()) / 2 : area.x(),
                fitsDown ? area.y() + (area.height() - size.height()) / 2 : area.y());
}

void FramedWindow::moveTo(QPoint topLeft) {
  move(topLeft);
  given_ = pos();
}

bool FramedWindow::movedByUser() const { return given_ && frameGeometry().topLeft() != *given_; }

bool FramedWindow::canPlaceWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QWidget* FramedWindow::openerWindow() const {
  if (opener_) return opener_->window();
  return parentWidget() ? parentWidget()->window() : nullptr;
}

void FramedWindow::placeOnScreen() {
  QWidget* opener = openerWindow();
  QScreen* screen = opener ? opener->screen() : this->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = frameGeometry().size();
  if (!opener || placement_ == Placement::Centred || placement_ == Placement::SystemDefault) {
    if (const auto at = placeIn(area, size, placement_)) moveTo(*at);
    return;
  }
  const QRect openerFrame = opener->frameGeometry();
  auto* framedOpener = qobject_cast<FramedWindow*>(opener);
  placement::InSight keep = framedOpener ? framedOpener->keepInSight() : placement::InSight{};
  for (QList<QRect>* rects : {&keep.essentials, &keep.columns})
    for (QRect& r : *rects) r.translate(openerFrame.topLeft());
  switch (placement_) {
    case Placement::BesideOpener: {
      const bool openerMayMove = framedOpener && !framedOpener->movedByUser() && canPlaceWindows();
      const placement::Pair pair = placement::beside(area, openerFrame, size, openerMayMove, keep);
      if (pair.opener) framedOpener->moveTo(*pair.opener);
      moveTo(pair.window);
      return;
    }
    case Placement::BelowOpener:
      moveTo(placement::below(area, openerFrame, size, keep));
      return;
    case Placement::OverOpener:
      moveTo(placement::over(area, openerFrame, size));
      return;
    case Placement::Centred:
    case Placement::SystemDefault:
      return;
  }
}

void FramedWindow::becomeTransientFor(QWidget* opener) {
  if (!opener || parentWidget() == opener) return;
  const QPoint at = pos();
  const bool shown = isVisible();
  const bool active = isActiveWindow();
  // The window manager reads the tie when the window is mapped: a new
  // parent, then a new show.
  setParent(opener, windowFlagsFor(opener));
  move(at);
  if (!shown) return;
  show();
  if (active) {
    raise();
    activateWindow();
  }
}

void FramedWindow::placeOnce() {
  if (placed_) return;
  placed_ = true;
  placeOnScreen();
}

void FramedWindow::setVisible(bool visible) {
  if (visible) placeOnce();
  QWidget::setVisible(visible);
  // Where the system put it counts as the program's place.
  if (visible && !given_) given_ = frameGeometry().topLeft();
}

void FramedWindow::createPlaced() {
  placeOnce();
  create();
}

void FramedWindow::paintEvent(QPaintEvent*) {
  // Behind the client area: the border's colour, which the border covers.
  QPainter p(this);
  p.fillRect(rect(), QColor(kBorderColour));
  // At ratios that put the client area's edges inside device pixels, the
  // toolkit may leave a row or column of them out of its clip: they show
  // its picture too.
  const qreal scale = p.deviceTransform().m11();
  if (scale == std::floor(scale)) return;
  p.translate(client_->pos());
  client_->paintInto(p);
}

}  // namespace trix

#include "ui/shell/framed_window.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "platform/qt/style.h"
#include "platform/qt/twips.h"

namespace trix {

namespace {

class PlaceOrderAccessible : public QAccessibleWidget {
 public:
  explicit PlaceOrderAccessible(QWidget* w) : QAccessibleWidget(w) {}
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> all = ordered();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(ordered().indexOf(const_cast<QAccessibleInterface*>(child)));
  }

 private:
  QList<QAccessibleInterface*> ordered() const {
    QList<QAccessibleInterface*> all;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
      if (QAccessibleInterface* c = QAccessibleWidget::child(i)) all << c;
    std::stable_sort(all.begin(), all.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
      const QRect ra = a->rect();
      const QRect rb = b->rect();
      return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    return all;
  }
};

QAccessibleInterface* framedWindowFactory(const QString& className, QObject* object) {
  Q_UNUSED(className);
  if (auto* c = qobject_cast<ClientArea*>(object); c && c->readsInPlaceOrder())
    return new PlaceOrderAccessible(c);
  auto* w = qobject_cast<FramedWindow*>(object);
  if (!w) return nullptr;
  return new QAccessibleWidget(w, w->isDialogRole() ? QAccessible::Dialog : QAccessible::Window);
}

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (painter_) painter_(p, rect());
  else p.fillRect(rect(), palette().window());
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
      client_(new ClientArea(this)) {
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

QPoint FramedWindow::placeBeside(const QRect& area, const QRect& opener, QSize size) {
  const int roomRight = area.right() - opener.right();
  const int roomLeft = opener.left() - area.left();
  int x = area.left();
  if (roomRight >= size.width()) x = opener.right() + 1;
  else if (roomLeft >= size.width()) x = opener.left() - size.width();
  // An opener dragged partly off the area leaves the window inside it.
  x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
  const int y =
      std::clamp(opener.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
  return {x, y};
}

QWidget* FramedWindow::openerWindow() const {
  if (opener_) return opener_->window();
  return parentWidget() ? parentWidget()->window() : nullptr;
}

void FramedWindow::placeOnScreen() {
  const QWidget* opener = openerWindow();
  QScreen* screen = opener ? opener->screen() : this->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  if (placement_ == Placement::BesideOpener && opener) {
    move(placeBeside(area, opener->frameGeometry(), frameGeometry().size()));
    return;
  }
  if (const auto at = placeIn(area, frameGeometry().size(), placement_)) move(*at);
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
}

void FramedWindow::createPlaced() {
  placeOnce();
  create();
}

void FramedWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(64, 64, 72));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace trix

#include "ui/shell/framed_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "platform/qt/style.h"
#include "platform/qt/twips.h"

namespace trix {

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

FramedWindow::FramedWindow(int clientWidthTw, int clientHeightTw, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), client_(new ClientArea(this)) {
  client_->setObjectName(QStringLiteral("client"));
  // No caption is drawn; the task bar and the window list still need a name.
  setWindowTitle(QStringLiteral("T.R.I.X."));
  setFont(windowFont());
  client_->setFont(windowFont());
  fixSize(twSize(clientWidthTw, clientHeightTw));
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

void FramedWindow::centreOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void FramedWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(64, 64, 72));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace trix

/*
 * Saves and composes pictures. Every grab first processes pending events so the widget shows its
 * latest state, and each file is named from the picture's own device pixel ratio.
 */
#include "tools/shots/shots.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>

namespace trix {

QString ShotSink::save(QWidget* window, const QString& name) const {
  QApplication::processEvents();
  return save(window->grab(), name);
}

QString ShotSink::save(const QPixmap& picture, const QString& name) const {
  QDir().mkpath(dir);
  const QString ratio = QString::number(picture.devicePixelRatio(), 'g', 3);
  const QString path = QDir(dir).filePath(QStringLiteral("%1@%2x.png").arg(name, ratio));
  // An empty path tells the caller that the write failed.
  return picture.save(path) ? path : QString();
}

QPixmap grabPart(QWidget* widget, const QRect& area) {
  QApplication::processEvents();
  return widget->grab(area);
}

QPixmap stack(const QList<QPixmap>& parts) {
  if (parts.isEmpty()) return {};
  const qreal ratio = parts.front().devicePixelRatio();
  QSize size;
  for (const QPixmap& p : parts) {
    const QSize s = p.deviceIndependentSize().toSize();
    // The width is the widest part's; the height sums each part plus a 4 pixel gap, so two 20
    // pixel parts give 48.
    size = QSize(std::max(size.width(), s.width()), size.height() + s.height() + 4);
  }
  // Sized in device pixels at the first part's ratio.
  QPixmap all(size * ratio);
  all.setDevicePixelRatio(ratio);
  all.fill(Qt::white);
  QPainter painter(&all);
  int y = 0;
  for (const QPixmap& p : parts) {
    painter.drawPixmap(0, y, p);
    y += p.deviceIndependentSize().toSize().height() + 4;
  }
  return all;
}

}  // namespace trix

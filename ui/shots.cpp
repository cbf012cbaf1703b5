/*
 * Grabs a window's current paint into a PNG named by its scale.
 */
#include "ui/shots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace trix {

void ShotSink::save(QWidget* window, const QString& name) const {
  // Pending layouts and paints run first, so the grab shows the latest state.
  QApplication::processEvents();
  const QPixmap pm = window->grab();
  const int ratio = static_cast<int>(std::lround(pm.devicePixelRatio()));
  QDir().mkpath(dir);
  pm.save(QDir(dir).filePath(QStringLiteral("%1@%2x.png").arg(name).arg(ratio)));
}

}  // namespace trix

/*
 * Chooses the interface font family once and builds antialiased fonts of it at given pixel sizes.
 */
#include "ui/toolkit/style.h"

#include <QFontDatabase>

namespace trix {

QString uiFontFamily() {
  // The static lambda runs on the first call only. Fonts installed afterwards do not change the
  // choice.
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const char* name : {"Verdana", "DejaVu Sans"})
      if (families.contains(QString::fromLatin1(name))) return QString::fromLatin1(name);
    // Neither name is installed, so the system's general font family is used.
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return family;
}

QFont uiFont(int pixelSize, bool bold, bool italic) {
  QFont f(uiFontFamily());
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setItalic(italic);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace trix

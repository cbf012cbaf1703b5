#pragma once
// Fonts and colours of the program.

#include <QColor>
#include <QFont>
#include <cstdint>

namespace trix {

// A colour written &H00BBGGRR.
constexpr QRgb fromBgr(std::uint32_t bbggrr) {
  return qRgb(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
              static_cast<int>((bbggrr >> 16) & 0xFF));
}

// Verdana where installed, otherwise DejaVu Sans; sizes in logical pixels
// (8.25 pt is 11 px and 6.75 pt is 9 px at 96 dpi).
QString uiFontFamily();
QFont uiFont(int pixelSize = 11, bool bold = false, bool italic = false);
inline QFont windowFont() { return uiFont(11); }
inline QFont smallFont() { return uiFont(9); }

}  // namespace trix

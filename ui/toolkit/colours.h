#pragma once
// The program's named colours.

#include <QColor>

#include "ui/toolkit/style.h"

namespace trix::colour {

inline constexpr QRgb kBlack = fromBgr(0x00000000);
inline constexpr QRgb kWhite = fromBgr(0x00FFFFFF);
inline constexpr QRgb kMarkRed = fromBgr(0x000000FF);    // the row picked, warnings, headings
inline constexpr QRgb kDarkRed = fromBgr(0x000000C0);    // the sheet's heading
inline constexpr QRgb kBlue = fromBgr(0x00FF0000);       // the load typed, the contact address
inline constexpr QRgb kGrey = fromBgr(0x00808080);       // second lines, notes, the sheet's date
inline constexpr QRgb kDarkGrey = fromBgr(0x00404040);   // information texts, load labels
inline constexpr QRgb kSilver = fromBgr(0x00C0C0C0);     // the sheet's axes and rule
inline constexpr QRgb kPaleGrey = fromBgr(0x00E0E0E0);   // the sheet's grid and table panel
inline constexpr QRgb kAttention = fromBgr(0x00D1BAB1);  // the notice, the load field blinking
// A sunken cell's two-tone bevel, outer line then inner line: shadow on
// the top and left edges, light on the others.
inline constexpr QRgb kBevelOuterShadow = qRgb(128, 128, 128);
inline constexpr QRgb kBevelOuterLight = qRgb(255, 255, 255);
inline constexpr QRgb kBevelInnerShadow = qRgb(64, 64, 64);
inline constexpr QRgb kBevelInnerLight = qRgb(212, 208, 200);

}  // namespace trix::colour

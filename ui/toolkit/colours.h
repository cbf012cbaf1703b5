#pragma once
// The program's named colours, each written &H00BBGGRR (blue, green, red
// bytes) and defined once; a role that shares a colour names it.

#include <QColor>

#include "ui/toolkit/style.h"

namespace trix::colour {

inline constexpr QRgb kBlack = fromBgr(0x00000000);
inline constexpr QRgb kWhite = fromBgr(0x00FFFFFF);
inline constexpr QRgb kMarkRed = fromBgr(0x000000FF);      // the row picked, warnings, headings
inline constexpr QRgb kDarkRed = fromBgr(0x000000C0);      // the sheet's heading
inline constexpr QRgb kBlue = fromBgr(0x00FF0000);         // the load typed, the contact address
inline constexpr QRgb kGrey = fromBgr(0x00808080);         // second lines, notes, the sheet's date
inline constexpr QRgb kDarkGrey = fromBgr(0x00404040);     // information texts, load labels
inline constexpr QRgb kSilver = fromBgr(0x00C0C0C0);       // the sheet's axes and rule
inline constexpr QRgb kPaleGrey = fromBgr(0x00E0E0E0);     // the sheet's grid and table panel
inline constexpr QRgb kAttention = fromBgr(0x00D1BAB1);    // the notice, the load field blinking
inline constexpr QRgb kFrameBorder = fromBgr(0x00484040);  // every window's one-pixel border

// A sunken cell's two-tone bevel, outer line then inner line: shadow on
// the top and left edges, light on the others.
inline constexpr QRgb kBevelOuterShadow = kGrey;
inline constexpr QRgb kBevelOuterLight = kWhite;
inline constexpr QRgb kBevelInnerShadow = kDarkGrey;
inline constexpr QRgb kBevelInnerLight = fromBgr(0x00C8D0D4);

// The pictures' palette (title band, emblem, buttons, panels): cool greys,
// a deep slate, one red, one amber.
inline constexpr QRgb kSlate = fromBgr(0x00422C22);
inline constexpr QRgb kSlateLight = fromBgr(0x006C4C3C);
inline constexpr QRgb kInk = fromBgr(0x00362A24);
inline constexpr QRgb kArtRed = fromBgr(0x002824C4);
inline constexpr QRgb kAmber = fromBgr(0x0024A0E8);
inline constexpr QRgb kHairline = fromBgr(0x00C2B6B0);

}  // namespace trix::colour

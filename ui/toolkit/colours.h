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

// A named colour with an alpha channel (0 clear, 255 solid). QColor(QRgb)
// drops the alpha: paint these through QColor::fromRgba.
constexpr QRgb withAlpha(QRgb rgb, int alpha) {
  return (rgb & 0x00FFFFFFu) | (static_cast<QRgb>(alpha & 0xFF) << 24);
}

// Buttons' faces: a gradient top to bottom, raised then pressed.
inline constexpr QRgb kFaceTop = fromBgr(0x00FEFDFD);
inline constexpr QRgb kFaceBottom = fromBgr(0x00EAE4E0);
inline constexpr QRgb kFacePressedTop = fromBgr(0x00D2C9C4);
inline constexpr QRgb kFacePressedBottom = fromBgr(0x00E5DEDA);
inline constexpr QRgb kFacePressedBorder = fromBgr(0x00988B84);
inline constexpr QRgb kFacePressedShadow = withAlpha(kBlack, 28);  // along the top edge
inline constexpr QRgb kFocusMark = fromBgr(0x00A05224);            // ring round the focused control

// The pictures' surfaces, each a gradient top to bottom.
inline constexpr QRgb kTitleBandTop = kWhite;
inline constexpr QRgb kTitleBandBottom = fromBgr(0x00F4EEEA);
inline constexpr QRgb kBodyTop = fromBgr(0x00F7F4F2);  // a window's body
inline constexpr QRgb kBodyBottom = fromBgr(0x00E8E2DE);
inline constexpr QRgb kPanelTop = withAlpha(kWhite, 235);  // a panel over the body
inline constexpr QRgb kPanelBottom = withAlpha(fromBgr(0x00FBF8F6), 235);
inline constexpr QRgb kPanelBorder = fromBgr(0x00D4CAC4);
inline constexpr QRgb kBottomBandTop = fromBgr(0x00E3DBD6);
inline constexpr QRgb kBottomBandBottom = fromBgr(0x00D0C5BE);
// The emblem's bar and outer plates, and its backdrop in the about window.
inline constexpr QRgb kOffWhite = fromBgr(0x00FDFBFA);

// The embossed notice: a grey plate, letters pressed in, lit from below.
inline constexpr QRgb kNoticePlateTop = fromBgr(0x00EAE5E2);
inline constexpr QRgb kNoticePlateBottom = fromBgr(0x00D5CDC8);
inline constexpr QRgb kEmbossInk = fromBgr(0x006A5E58);
inline constexpr QRgb kEmbossLight = withAlpha(kWhite, 190);

// The startup warning's card, with an amber edge.
inline constexpr QRgb kCardBorder = fromBgr(0x00A0BECC);
inline constexpr QRgb kCardFill = fromBgr(0x00F4FCFF);

// The avatar's backdrop.
inline constexpr QRgb kAvatarTop = fromBgr(0x00F2E8E2);
inline constexpr QRgb kAvatarBottom = fromBgr(0x00DECEC4);

// The about window's tick box.
inline constexpr QRgb kTickBorder = fromBgr(0x008E8078);
inline constexpr QRgb kTickPressed = fromBgr(0x00ECE6E2);  // the fill while held down, unticked
inline constexpr QRgb kTickedBorder = fromBgr(0x00643C28);
inline constexpr QRgb kTickedFill = fromBgr(0x00804E34);
inline constexpr QRgb kTickFocus = withAlpha(kTickedFill, 110);

// The graph window's foot under the chart, and the chart frame's shadow.
inline constexpr QRgb kGraphFootTop = fromBgr(0x00F9F7F6);
inline constexpr QRgb kGraphFootBottom = fromBgr(0x00EDE9E6);
inline constexpr QRgb kGraphFootRule = fromBgr(0x00CBC3BE);
inline constexpr QRgb kChartShadow = withAlpha(kBlack, 14);  // one of six soft layers

// The graph's colour schemes: the curve, the chart's background, axes and
// grid; then the shades of the pictures behind them (title band, around
// the plot frame, inside it), each a gradient top to bottom.
inline constexpr QRgb kVertCurve = fromBgr(0x0000FF00);
inline constexpr QRgb kVertBackground = fromBgr(0x00003300);
inline constexpr QRgb kVertAxes = fromBgr(0x00008000);
inline constexpr QRgb kVertGrid = fromBgr(0x00095700);
inline constexpr QRgb kVertBandTop = fromBgr(0x00001C00);
inline constexpr QRgb kVertBandBottom = fromBgr(0x000C5C00);
inline constexpr QRgb kVertOuterTop = fromBgr(0x00001E00);
inline constexpr QRgb kVertOuterBottom = fromBgr(0x00063E00);
inline constexpr QRgb kVertInnerTop = fromBgr(0x00043A00);
inline constexpr QRgb kVertInnerBottom = fromBgr(0x00084800);

inline constexpr QRgb kBleuCurve = fromBgr(0x00FFFF00);
inline constexpr QRgb kBleuBackground = fromBgr(0x00800000);
inline constexpr QRgb kBleuAxes = fromBgr(0x00D77B00);
inline constexpr QRgb kBleuGrid = fromBgr(0x00993900);
inline constexpr QRgb kBleuBandTop = fromBgr(0x00400000);
inline constexpr QRgb kBleuBandBottom = fromBgr(0x00AA2810);
inline constexpr QRgb kBleuOuterTop = fromBgr(0x004E0000);
inline constexpr QRgb kBleuOuterBottom = fromBgr(0x008C0C00);
inline constexpr QRgb kBleuInnerTop = fromBgr(0x008C1004);
inline constexpr QRgb kBleuInnerBottom = fromBgr(0x00A01C08);

inline constexpr QRgb kRougeCurve = kMarkRed;
inline constexpr QRgb kRougeBackground = fromBgr(0x00000040);
inline constexpr QRgb kRougeAxes = fromBgr(0x000000AA);
inline constexpr QRgb kRougeGrid = fromBgr(0x00020062);
inline constexpr QRgb kRougeBandTop = fromBgr(0x00000024);
inline constexpr QRgb kRougeBandBottom = fromBgr(0x000A0A80);
inline constexpr QRgb kRougeOuterTop = fromBgr(0x00000022);
inline constexpr QRgb kRougeOuterBottom = fromBgr(0x0002024C);
inline constexpr QRgb kRougeInnerTop = fromBgr(0x00000046);
inline constexpr QRgb kRougeInnerBottom = fromBgr(0x00040454);

inline constexpr QRgb kBlancCurve = kMarkRed;
inline constexpr QRgb kBlancBackground = kWhite;
inline constexpr QRgb kBlancAxes = kGrey;
inline constexpr QRgb kBlancGrid = kSilver;
inline constexpr QRgb kBlancBandTop = fromBgr(0x00605A58);
inline constexpr QRgb kBlancBandBottom = fromBgr(0x00A09996);
inline constexpr QRgb kBlancOuterTop = fromBgr(0x00D4D0CE);
inline constexpr QRgb kBlancOuterBottom = fromBgr(0x00F0EDEC);
inline constexpr QRgb kBlancInnerTop = kWhite;
inline constexpr QRgb kBlancInnerBottom = fromBgr(0x00FAF8F7);

}  // namespace trix::colour

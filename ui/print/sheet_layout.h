#pragma once
// The sheet's elements and places, in its designed state: black cells, no
// title date or time yet.

#include "ui/print/sheet_page.h"

namespace trix {

// The sheet's size in twips.
inline constexpr int kSheetWidthTw = 12135;
inline constexpr int kSheetHeightTw = 14130;
// The rule under the title: from the left edge, at this height, this long.
inline constexpr int kRuleTopTw = 2760;
inline constexpr int kRuleLengthTw = 11400;
// The rows the sheet prints: 1 to 10 repetitions, A to J.
inline constexpr int kSheetRows = 10;

// Names of the elements filled at each print.
inline constexpr const char* kTitleName = "Label11";
inline constexpr const char* kDateName = "LabelDate";
inline constexpr const char* kTimeName = "LabelHeure";

SheetPage designedSheet();

}  // namespace trix

#pragma once
// Where the graph window's elements stand, in twips of its client area (or
// of the menu or panel named).

#include <QPoint>
#include <QRect>
#include <array>

namespace trix::graph_tw {

inline constexpr int kClientWidth = 8655;
inline constexpr int kClientHeight = 8250;

inline constexpr QPoint kInstruction{840, 570};             // Label11
inline constexpr QPoint kFormulasHeading{7440, 1080};       // Label12
inline constexpr QRect kChartFrame{225, 1545, 6950, 5870};  // Shape1
inline constexpr QRect kChartPanel{240, 1560, 6920, 5840};  // Picture0
inline constexpr int kChartAreaTop = 480;                   // Picture1, in the panel
inline constexpr QPoint kCurveTitle{1080, 150};             // Descriptif, in the panel

// The four buttons along the top: caption labels, and their faces above them.
inline constexpr int kTopButtonTop = 1035;
inline constexpr int kTopButtonFaceTop = 960;
inline constexpr int kButtonWidth = 990;
inline constexpr int kTopButtonHeight = 300;
struct TopButton {
  const char* name;
  const char* caption;  // UTF-8
  int left;
  int releasedImage;
  int pressedImage;
};
inline constexpr std::array<TopButton, 4> kTopButtons = {{
    {"Graphique", "Couleur", 120, 9, 10},
    {"Logo", "Visibilité", 1200, 37, 38},
    {"Imprimer", "Imprimer", 2280, 40, 41},
    {"Tchao", "FERMER", 3360, 43, 44},
}};

// Formula buttons from top to bottom: formula, label top, label height, and
// the numbers of its released and pressed images. Their faces stand 60 twips
// above a tall label, 75 above a short one.
inline constexpr int kFormulaButtonLeft = 7440;
inline constexpr int kTallFormulaButton = 315;
inline constexpr int kTallFaceAbove = 60;
inline constexpr int kShortFaceAbove = 75;
struct FormulaButton {
  int formula;
  int top;
  int height;
  int releasedImage;
  int pressedImage;
};
inline constexpr std::array<FormulaButton, 13> kFormulaButtons = {{
    {1, 1620, 315, 15, 16},
    {2, 2100, 315, 17, 18},
    {3, 2580, 315, 19, 20},
    {4, 3060, 315, 21, 22},
    {5, 3540, 315, 23, 24},
    {6, 4020, 315, 25, 26},
    {7, 4500, 315, 27, 28},
    {9, 4995, 300, 29, 30},
    {10, 5475, 300, 31, 32},
    {8, 5955, 300, 33, 34},
    {11, 6435, 300, 35, 36},
    {12, 6915, 300, 45, 46},
    {13, 7395, 300, 47, 48},
}};

// The drop-down menus, and in each its options one pitch apart and its
// pictures (image number, top), front first.
inline constexpr QRect kColourMenu{120, 1350, 990, 1455};  // Picture2
inline constexpr QRect kWidthMenu{1200, 1350, 990, 735};   // Picture3
inline constexpr int kFirstOptionTop = 75;
inline constexpr int kOptionPitch = 360;
inline constexpr int kOptionHeight = 300;
inline constexpr std::array<std::array<int, 2>, 4> kColourMenuPictures = {
    {{12, 0}, {11, 240}, {13, 720}, {14, 1080}}};
inline constexpr std::array<std::array<int, 2>, 2> kWidthMenuPictures = {{{39, 0}, {42, 240}}};

// The hidden stand-ins, below and right of the client area.
inline constexpr QRect kFirstValue{1320, 8640, 495, 285};  // Graph1; Graph2 .. to its right
inline constexpr int kValuePitch = 600;
inline constexpr QRect kFirstSchemePicture{1200, 9000, 795, 480};  // Image1; Image2 .. to its right
inline constexpr int kSchemePicturePitch = 840;
struct CheckBoxPlace {
  const char* name;  // and caption
  QPoint at;
  bool ticked;
};
inline constexpr std::array<CheckBoxPlace, 4> kCheckBoxes = {{
    {"logo1", {9120, 960}, true},
    {"logo2", {9120, 1200}, false},
    {"Logo3", {9960, 960}, false},
    {"Logo4", {9960, 1200}, false},
}};

}  // namespace trix::graph_tw

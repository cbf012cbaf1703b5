#pragma once
// The curve chart: axes, grid, axis labels and the nine segments, painted by
// one routine in the chart area's twips. The graph window and the printed
// sheet paint the same chart with their own colours, widths and stacking.

#include <QColor>
#include <QPainter>
#include <array>

#include "engine/curve.h"

namespace trix::chart {

// Chart area size in twips.
inline constexpr int kWidth = 7095;
inline constexpr int kHeight = 5350;

// Groups of elements, painted in the order a style lists them (back first).
enum class Layer {
  TopGridLine,  // the grid line nearest the top frame (380)
  Grid,         // every other grid line
  AxisLabels,   // repetition and load labels
  Segments,
  HorizontalAxis,
  VerticalAxis,
  TopFrame,
  RepsCaption,  // "Reps :"
};

struct LoadLabel {
  const char* text;
  int top;
  int height;
};
using LoadLabels = std::array<LoadLabel, 13>;

// Load label places on screen and on the sheet (the two differ slightly).
extern const LoadLabels kScreenLoadLabels;
extern const LoadLabels kSheetLoadLabels;

struct Style {
  QColor curve;
  int curveWidthPx = 1;
  QColor axes;
  int axisWidthPx = 1;  // horizontal and vertical axis
  int topFrameWidthPx = 1;
  QColor grid;
  QColor repLabels;
  QColor loadLabels;
  QColor repsCaption;
  const LoadLabels* loadLabelPlaces = &kScreenLoadLabels;
  std::array<Layer, 8> backToFront{};
  // On screen the axes and grid lines are laid on whole device pixels, so
  // that each shows exactly its colour; on paper they stay exact vectors.
  bool snapToDevicePixels = false;
};

// Screen stacking: the axes cover the curve, the curve covers the grid.
inline constexpr std::array<Layer, 8> kScreenOrder = {
    Layer::TopGridLine,    Layer::AxisLabels,   Layer::Grid,        Layer::Segments,
    Layer::HorizontalAxis, Layer::VerticalAxis, Layer::RepsCaption, Layer::TopFrame};
// Sheet stacking: the curve covers everything.
inline constexpr std::array<Layer, 8> kSheetOrder = {
    Layer::HorizontalAxis, Layer::VerticalAxis, Layer::TopFrame,    Layer::TopGridLine,
    Layer::AxisLabels,     Layer::Grid,         Layer::RepsCaption, Layer::Segments};

// Paints the chart; the painter's coordinates must be the chart area's twips.
// A line of an odd pixel width covers the pixel below and right of its
// coordinate, one of an even width straddles it; with snapToDevicePixels the
// axes and grid lines are then moved to the nearest whole device pixels and
// drawn as solid bands at least one device pixel thick. The curve is always
// antialiased.
void paint(QPainter& p, const Style& style, const curve::Segments& segments);

}  // namespace trix::chart

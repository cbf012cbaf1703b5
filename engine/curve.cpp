/*
 * Converts cell texts into whole-number plot values, their texts and chart ordinates, and sets
 * segment ends, using the number parsing and formatting from numtext.
 */
#include "engine/curve.h"

#include "platform/numtext.h"

namespace trix::curve {

float ordinate(double v) {
  // For example, 100 kg gives s ≈ 703.846 and an ordinate of 4575 − 328.846 ≈ 4246.15.
  const double s = v * 7.03846153846154;  // 650 kg -> 4575
  return static_cast<float>(4575.0 - (s - 375.0));
}

std::optional<double> plottedValue(std::string_view cellText) {
  const std::optional<double> v = parseNumber(cellText);
  if (!v) return std::nullopt;
  return roundTo(*v, 0);
}

std::string valueText(double v) {
  // A whole number always has a text; -0 is written 0.
  return formatNumber(v == 0 ? 0.0 : v).value_or("0");
}

std::optional<float> ordinateOfText(std::string_view text) {
  const std::optional<double> v = parseNumber(text);
  if (!v) return std::nullopt;
  return ordinate(*v);
}

void setPoint(Segments& segments, int k, float y) {
  // Point 1 only starts segment [0] and point 10 only ends segment [8]. k=3 sets y2 of [1] and y1
  // of [2]. A k outside 1..10 makes at() throw std::out_of_range.
  if (k >= 2) segments.at(static_cast<size_t>(k - 2)).y2 = y;
  if (k <= kSegments) segments.at(static_cast<size_t>(k - 1)).y1 = y;
}

std::optional<std::array<std::string, kPoints>> valueTexts(
    const std::function<std::string(int row)>& cellText) {
  std::array<std::string, kPoints> texts;
  for (int k = 1; k <= kPoints; ++k) {
    const std::optional<double> v = plottedValue(cellText(k));
    // Stops at the first non-number, so a partly filled set is never returned.
    if (!v) return std::nullopt;
    texts[static_cast<size_t>(k - 1)] = valueText(*v);
  }
  return texts;
}

}  // namespace trix::curve

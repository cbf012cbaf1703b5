#pragma once
// The curve of one formula: ten whole-kilogram values for 1 to 10
// repetitions, joined by nine segments over a fixed chart. Coordinates are
// twips in the chart area, y pointing down.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace trix::curve {

inline constexpr int kPoints = 10;
inline constexpr int kSegments = 9;  // Trait02 .. Trait10

// Plot frame.
inline constexpr int kLeft = 1080;
inline constexpr int kRight = 6480;
inline constexpr int kTop = 120;
inline constexpr int kAxisY = 4920;  // horizontal axis; the flat curve lies on it
inline constexpr int kStepX = 600;

// Abscissa of repetition n (1..10).
constexpr int pointX(int n) { return kLeft + kStepX * (n - 1); }

// Ordinate of a load v in kilograms: 4950 - 7.03846153846154 v, formed in
// double precision and stored in single precision. Not clamped: loads above
// about 703.28 kg give negative ordinates.
float ordinate(double v);

// The value plotted for a cell text: the number rounded to a whole number
// with ties to even (122,5 -> 122, 123,5 -> 124), or nullopt for a text that
// is not a number.
std::optional<double> plottedValue(std::string_view cellText);

// Text of a plotted value ("124").
std::string valueText(double v);

// Ordinate for the text of a value field, or nullopt when it is not a number.
std::optional<float> ordinateOfText(std::string_view valueText);

struct Segment {
  float y1 = kAxisY;
  float y2 = kAxisY;
  friend bool operator==(const Segment&, const Segment&) = default;
};
using Segments = std::array<Segment, kSegments>;  // [0] is Trait02

// Sets the ends that meet at point k (1..10) to y: the end of the segment
// arriving at k and the start of the one leaving it.
void setPoint(Segments& segments, int k, float y);

// The ten value texts of a plot, from the cell texts of rows 1..10; nullopt
// when any of them is not a number (the plot is then left as it was).
std::optional<std::array<std::string, kPoints>> valueTexts(
    const std::function<std::string(int row)>& cellText);

}  // namespace trix::curve

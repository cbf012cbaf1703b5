#pragma once
// The graph window's colour schemes and its pictures, painted as vectors.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace trix {

// The options of the colour menu, Option1 to Option4.
enum class Scheme { Vert = 1, Bleu, Rouge, Blanc };

struct SchemeColours {
  const char* caption;  // the option's caption
  QColor curve;
  QColor background;  // chart panel and chart area
  QColor axes;        // both axes and the top frame line
  QColor grid;
  QColor labels;  // repetition and load labels, "Reps :"
  QColor title;
};

const SchemeColours& schemeColours(Scheme s);

namespace art {

// Picture sizes in pixels.
inline constexpr QSizeF kGraphWindowPx{577, 550};
inline constexpr QSizeF kSchemePanelPx{461, 32};
inline constexpr QSizeF kSchemeChartPx{461, 357};

// The graph window's background: title band, grey body, lighter bottom band.
void paintGraphBackground(QPainter& p, const QRectF& r);

// The band behind the curve's title, dark at the top, lighter below.
void paintSchemePanel(QPainter& p, const QRectF& r, Scheme s);

// Behind the chart: a gradient in the scheme's hue, a lighter inner panel
// on the plot frame with a soft shadow and a faint emblem. Designed for the
// chart picture's 461 x 357 pixels; other sizes are scaled.
void paintSchemeChart(QPainter& p, const QRectF& r, Scheme s);

}  // namespace art
}  // namespace trix

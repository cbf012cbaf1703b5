#pragma once
// Qt's scale factors, taken from QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS,
// checked before the toolkit reads them: a negative, zero, huge or
// non-numeric factor would crash the toolkit or leave windows that cannot be
// seen or closed. Once the application exists, a factor that leaves the main
// window larger than the screen is told, with the largest one that fits.

#include <QByteArray>
#include <QSize>
#include <string>

namespace trix {

// Whether Qt may use `value`: a finite number from 0.25 to 8, read as Qt
// reads it (a decimal point, whatever the locale).
bool usableScaleFactor(const QByteArray& value);

// Removes an unusable QT_SCALE_FACTOR from the environment; the French
// warning to show on standard error, or nothing when the variable is unset,
// empty or usable.
std::string dropUnusableScaleFactor();

// QT_SCREEN_SCALE_FACTORS, in either of Qt's forms ("1.5;2", one factor per
// screen in order, or "HDMI-1=1.5;DP-1=2", by screen name), with each
// unusable factor taken out as QT_SCALE_FACTOR's is: a named entry is
// dropped, an entry in order becomes 1, so that the next ones keep their
// screens. Empty entries stay, as Qt skips them. The result is the new
// value (empty: unset it) and one French line per entry taken out.
struct ScreenFactors {
  QByteArray value;
  std::string warnings;
};
ScreenFactors guardScreenScaleFactors(const QByteArray& value);

// Applies guardScreenScaleFactors to the environment; its warnings.
std::string dropUnusableScreenScaleFactors();

// The French line telling that a window of `windowPx` logical pixels does
// not fit in `availablePx` logical pixels of a screen at device pixel ratio
// `ratio`, and the largest ratio that fits, with the QT_SCALE_FACTOR that
// gives it when `userFactor` is the one in force now; nothing if it fits.
std::string fitWarning(QSize windowPx, QSize availablePx, double ratio, double userFactor);

// fitWarning for the main window on the primary screen, at the factors in
// force. Needs the application object.
std::string mainWindowFitWarning();

}  // namespace trix

/*
 * Checks Qt's scale factor variables before the toolkit reads them, and later warns when the main
 * window will not fit on the primary screen. The two drop functions edit the environment: an
 * unusable QT_SCALE_FACTOR is unset, while QT_SCREEN_SCALE_FACTORS is rewritten entry by entry.
 * Each returns French lines for standard error. The fit warning runs once the application exists
 * and reads QT_SCALE_FACTOR back, expecting it to be usable or unset by then.
 */
#include "app/scale_factor.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "ui/main/main_window.h"
#include "ui/toolkit/twips.h"
#include "platform/echo.h"
#include "platform/numtext.h"

namespace trix {

namespace {

constexpr char kVariable[] = "QT_SCALE_FACTOR";
constexpr char kScreenVariable[] = "QT_SCREEN_SCALE_FACTORS";
// Both bounds are inclusive in usableScaleFactor.
constexpr double kSmallest = 0.25;
constexpr double kLargest = 8;

// One line per rejected value; the value is echoed through echoArgument rather than printed raw.
std::string ignoredLine(const char* variable, const QByteArray& value) {
  return "trix : " + std::string(variable) + " « " + echoArgument(value.toStdString()) +
         " » est ignoré : il faut un nombre de 0,25 à 8, écrit avec un point (par exemple "
         "1.5).\n";
}

// A factor as the user reads it (decimal comma) and as the variable takes
// it (decimal point), down to the hundredth.
double hundredthsBelow(double x) { return std::floor(x * 100 + 1e-9) / 100; }
// The 1e-9 in hundredthsBelow keeps 1.15, whose product with 100 falls just under 115 in doubles,
// from dropping to 1.14.
double hundredthsNearest(double x) { return std::round(x * 100) / 100; }
std::string french(double x) { return formatNumber(x).value_or("?"); }
// The French text with its comma turned into a point, so "1,5" becomes "1.5" as the variable takes
// it.
std::string typed(double x) {
  std::string text = french(x);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace

bool usableScaleFactor(const QByteArray& value) {
  bool ok = false;
  // Returns false for text that does not parse, and for infinite or out-of-range values.
  const double factor = QString::fromLocal8Bit(value).toDouble(&ok);  // as Qt reads it
  return ok && std::isfinite(factor) && factor >= kSmallest && factor <= kLargest;
}

std::string dropUnusableScaleFactor() {
  const QByteArray value = qgetenv(kVariable);
  // An unset or empty variable leaves nothing to check.
  if (value.isEmpty() || usableScaleFactor(value)) return {};
  qunsetenv(kVariable);
  return ignoredLine(kVariable, value);
}

ScreenFactors guardScreenScaleFactors(const QByteArray& value) {
  ScreenFactors result;
  QList<QByteArray> kept;
  for (const QByteArray& entry : value.split(';')) {
    // Qt splits a name from its factor at the last '='.
    const qsizetype equals = entry.lastIndexOf('=');
    // With no '=', the whole entry is the factor: "abc" is a screen in order, "HDMI-1=abc" a named
    // one.
    const QByteArray factor = equals < 0 ? entry : entry.mid(equals + 1);
    if (entry.isEmpty() || usableScaleFactor(factor)) {
      kept << entry;
      continue;
    }
    result.warnings += ignoredLine(kScreenVariable, entry);
    // A bad entry in order becomes "1" so later screens keep their places; a bad named entry is
    // simply left out.
    if (equals < 0) kept << QByteArrayLiteral("1");
  }
  // When only empty entries remain, for example from "HDMI-1=0", the value stays empty and the
  // caller unsets the variable.
  if (std::any_of(kept.begin(), kept.end(), [](const QByteArray& e) { return !e.isEmpty(); }))
    result.value = kept.join(';');
  return result;
}

std::string dropUnusableScreenScaleFactors() {
  const QByteArray value = qgetenv(kScreenVariable);
  if (value.isEmpty()) return {};
  const ScreenFactors guarded = guardScreenScaleFactors(value);
  // Without warnings, the environment is left as it was.
  if (guarded.warnings.empty()) return {};
  if (guarded.value.isEmpty())
    qunsetenv(kScreenVariable);
  else
    qputenv(kScreenVariable, guarded.value);
  return guarded.warnings;
}

std::string fitWarning(QSize windowPx, QSize availablePx, double ratio, double userFactor) {
  // `!(ratio > 0)` also rejects NaN.
  if (windowPx.isEmpty() || availablePx.isEmpty() || !(ratio > 0)) return {};
  if (windowPx.width() <= availablePx.width() && windowPx.height() <= availablePx.height())
    return {};
  // What the screen holds in device pixels, at least: the toolkit rounds
  // its logical size to the nearest pixel. Then the largest ratio at which
  // the window's device pixels stay within it.
  const auto held = [ratio](int logical) {
    // For example, 1366 logical pixels at ratio 1.5 give ceil(1365.5 × 1.5) = 2049; the 1e-6 keeps
    // an exact product from gaining a pixel.
    return std::ceil(std::max(0.0, logical - 0.5) * ratio - 1e-6);
  };
  const double largest = std::min(held(availablePx.width()) / windowPx.width(),
                                  held(availablePx.height()) / windowPx.height());
  const auto device = [ratio](int logical) { return std::to_string(std::lround(logical * ratio)); };
  std::string text = "trix : au facteur d'échelle " + french(hundredthsNearest(ratio)) +
                     ", la fenêtre principale (" + device(windowPx.width()) + " × " +
                     device(windowPx.height()) +
                     " pixels) dépasse la place libre de l'écran principal : une partie de la "
                     "fenêtre et de ses boutons sera hors de vue.\n";
  // The same ratio from QT_SCALE_FACTOR alone, the other factors unchanged.
  const double user = hundredthsBelow(userFactor * largest / ratio);
  // The ratio scales with QT_SCALE_FACTOR, so ratio 2 under factor 2 with largest 1.5 gives user
  // 1.5; below 0.25 no usable factor fits.
  if (user < kSmallest)
    return text + "Le plus grand facteur qui la laisse entière est " +
           french(hundredthsBelow(largest)) +
           " ; avec les autres réglages d'échelle en place, même QT_SCALE_FACTOR=0.25 ne suffit "
           "pas.\n";
  // The ratio shown is taken from the rounded-down factor, so it is the one that factor really
  // gives.
  return text + "Le plus grand facteur qui la laisse entière est " +
         french(hundredthsNearest(user * ratio / userFactor)) + " (QT_SCALE_FACTOR=" + typed(user) +
         ").\n";
}

std::string mainWindowFitWarning() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // The client size from twips, plus one border on each side.
  const QSize window = twSize(MainWindow::kClientWidthTw, MainWindow::kClientHeightTw) +
                       2 * QSize(FramedWindow::kBorderPx, FramedWindow::kBorderPx);
  const QByteArray factor = qgetenv(kVariable);  // usable by now, or unset
  // An unset variable counts as a factor of 1.
  const double userFactor = factor.isEmpty() ? 1 : QString::fromLocal8Bit(factor).toDouble();
  return fitWarning(window, screen->availableGeometry().size(), screen->devicePixelRatio(),
                    userFactor);
}

}  // namespace trix

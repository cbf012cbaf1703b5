#include "app/scale_factor.h"

#include <QString>
#include <cmath>

#include "platform/echo.h"

namespace trix {

namespace {

constexpr char kVariable[] = "QT_SCALE_FACTOR";
constexpr double kSmallest = 0.25;
constexpr double kLargest = 8;

}  // namespace

bool usableScaleFactor(const QByteArray& value) {
  bool ok = false;
  const double factor = QString::fromLocal8Bit(value).toDouble(&ok);  // as Qt reads it
  return ok && std::isfinite(factor) && factor >= kSmallest && factor <= kLargest;
}

std::string dropUnusableScaleFactor() {
  const QByteArray value = qgetenv(kVariable);
  if (value.isEmpty() || usableScaleFactor(value)) return {};
  qunsetenv(kVariable);
  return "trix : " + std::string(kVariable) + " « " + echoArgument(value.toStdString()) +
         " » est ignoré : il faut un nombre de 0,25 à 8, écrit avec un point (par exemple "
         "1.5).\n";
}

}  // namespace trix

#pragma once
// Qt's scale factor taken from QT_SCALE_FACTOR, checked before the toolkit
// reads it: a negative, zero, huge or non-numeric factor would crash the
// toolkit or leave windows that cannot be seen or closed.

#include <QByteArray>
#include <string>

namespace trix {

// Whether Qt may use `value`: a finite number from 0.25 to 8, read as Qt
// reads it (a decimal point, whatever the locale).
bool usableScaleFactor(const QByteArray& value);

// Removes an unusable QT_SCALE_FACTOR from the environment; the French
// warning to show on standard error, or nothing when the variable is unset,
// empty or usable.
std::string dropUnusableScaleFactor();

}  // namespace trix

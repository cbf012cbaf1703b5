/*
 * Singular only for exactly one; 0 gives "0 reps".
 */
#include "ui/common/count_text.h"

namespace trix {

QString countText(int reps) {
  return reps == 1 ? QStringLiteral("1 rep") : QStringLiteral("%1 reps").arg(reps);
}

}  // namespace trix

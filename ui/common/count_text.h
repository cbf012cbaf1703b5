#pragma once
// A count of repetitions as the windows say it: "1 rep", "5 reps".

#include <QString>

namespace trix {

QString countText(int reps);

}  // namespace trix

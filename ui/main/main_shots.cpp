#include "ui/shots.h"

namespace trix {

void shootMainWindow(const ShotSink&) {}

}  // namespace trix

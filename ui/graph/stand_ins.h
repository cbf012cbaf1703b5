#pragma once
// The graph window's hidden elements, below and right of its client area:
// they exist but are never seen. The plotted values are the curve's store;
// the scheme pictures and the check boxes stand as the window had them,
// logo1 choosing the chart's backgrounds.

#include <array>

#include "engine/curve.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace trix {

struct StandIns {
  std::array<QLineEdit*, curve::kPoints> values{};  // Graph1 .. Graph10
  QCheckBox* logo1 = nullptr;
};

// Makes them in `client`, hidden.
StandIns buildStandIns(QWidget* client);

}  // namespace trix

#pragma once
// The tests' view of the windows' insides, through the friendship these
// classes grant: parts the program itself never hands out.

#include "ui/graph/graph_window.h"
#include "ui/main/main_window.h"
#include "ui/shell/image_button.h"

namespace trix {

struct TestAccess {
  static FacePicture* releasedFace(const ImageButton& b) { return b.released_; }
  static FacePicture* pressedFace(const ImageButton& b) { return b.pressed_; }
  // True while the chart panels show the scheme's pictures rather than the
  // window's background.
  static bool showsSchemePictures(const GraphWindow& w) { return w.schemePictures_; }
  static QAction* copyTableAction(const MainWindow& w) { return w.copyTable_; }
};

}  // namespace trix

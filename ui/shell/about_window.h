#pragma once
// The about window: the product, its two features, the author's address and
// a reminder of the start-up warning. The box Check1 grows the window to show
// that warning and shrinks it back; "X" (Quitter) closes and deletes it.
// Every instance starts collapsed and unticked, placed where it is opened from
// (FramedWindow::setPlacement).

#include <QCheckBox>

#include "ui/shell/framed_window.h"

namespace trix {

class DragStrip;
class ImageButton;

// A bare tick box drawn the same way on every platform style.
class TickBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit TickBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  bool hitButton(const QPoint& pos) const override;
};

class AboutWindow : public FramedWindow {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // Outer heights and tops of the bottom band, in twips.
  static constexpr int kCollapsedOuterTw = 3420;
  static constexpr int kExpandedOuterTw = 4860;
  static constexpr int kCollapsedBandTopTw = 3000;
  static constexpr int kExpandedBandTopTw = 4440;

  bool expanded() const;

 private:
  void applyBox();
  // Sets the outer height, the same number of device pixels at every ratio
  // whatever the window manager.
  void resizeExactly(int outerTw);

  TickBox* box_;
  QWidget* band_;
};

}  // namespace trix

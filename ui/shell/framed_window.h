#pragma once
// A top-level window without system title bar: a one-pixel border around a
// client area whose background is painted in code. Elements are children of
// client() and are placed in twips relative to it.

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/shell/window_placement.h"
#include "ui/toolkit/colours.h"

namespace trix {

class ClientArea : public QWidget {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, const QRect&)>;
  explicit ClientArea(QWidget* parent);
  void setPainter(Painter painter);
  // Screen readers take the elements top to bottom, then left to right,
  // whatever their order in front of one another.
  void setReadInPlaceOrder() { placeOrder_ = true; }
  bool readsInPlaceOrder() const { return placeOrder_; }
  // Paints the area's background with `p` set to its coordinates, on whole
  // device pixels.
  void paintInto(QPainter& p) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Painter painter_;
  bool placeOrder_ = false;
};

class FramedWindow : public QWidget {
  Q_OBJECT
 public:
  // Client size in twips. The window is not resizable by the user.
  FramedWindow(int clientWidthTw, int clientHeightTw, QWidget* parent = nullptr);

  ClientArea* client() const { return client_; }

  // What the window is to screen readers and the task bar: its title (also
  // its accessible name), and whether it is a dialog or a frame.
  void setTitle(const QString& title, bool dialog);
  bool isDialogRole() const { return dialogRole_; }

  // Outer height in twips (border included); the top edge stays where it is.
  void setOuterHeightTwips(int outerTw);
  int outerHeightTwips() const;

  // Where a window opens: at the centre of its screen's available area,
  // where the system puts new windows, beside the window it was opened from
  // hiding as little of it as the screen allows (placement::beside), centred
  // over that window, or below it (placement::below). Centred or where the
  // system puts it, a window larger than the area opens at the area's top
  // left, so that its title band is on screen.
  enum class Placement { Centred, SystemDefault, BesideOpener, OverOpener, BelowOpener };
  void setPlacement(Placement placement) { placement_ = placement; }

  // The window this one is opened from without belonging to it: it opens on
  // that window's screen, and beside, over or below it as its placement
  // says. A window with a parent is opened from its parent.
  void setOpener(QWidget* opener) { opener_ = opener; }

  // Places the window now, inside the available area of its screen (its
  // opener's screen for a window opened from another). Beside an opener
  // that the user has not moved, the opener may move too, so that both are
  // whole.
  void placeOnScreen();

  // The top left for a window of `size` in `area`; nullopt leaves the
  // window where the system puts it.
  static std::optional<QPoint> placeIn(const QRect& area, QSize size, Placement placement);

  // What a window opened next to this one should leave in sight, in this
  // window's coordinates. Nothing in particular unless a window says so.
  virtual placement::InSight keepInSight() const { return {}; }

  // Moves the window as the program's own choice: until the user moves it
  // elsewhere, it counts as not moved.
  void moveTo(QPoint topLeft);
  // The window stands elsewhere than where the program last put it.
  bool movedByUser() const;

  // Whether the program can place its windows and stack them; Wayland
  // compositors do both themselves.
  static bool canPlaceWindows();

  // Makes the window transient for `opener` from now on (kept above it by
  // the window manager), where it stands, shown again if it was shown.
  void becomeTransientFor(QWidget* opener);

  // One pixel of border on every side, drawn over the client area's edge
  // on whole device pixels.
  static constexpr int kBorderPx = 1;
  static constexpr QRgb kBorderColour = colour::kFrameBorder;

  // Placed when first shown, on the screen it opens on, before its native
  // window exists: made where it will stay, the window never stands at 0,0
  // while the window manager frames it, so the toolkit cannot take that
  // for its place. Later shows keep the place the user dragged it to.
  void setVisible(bool visible) override;

  // Makes the native window ahead of the first show, placed as that show
  // would place it.
  void createPlaced();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void fixSize(QSize clientPx);
  // Places the window the first time it is made or shown.
  void placeOnce();
  QWidget* openerWindow() const;
  ClientArea* client_;
  QWidget* border_;
  QPointer<QWidget> opener_;
  Placement placement_ = Placement::Centred;
  bool placed_ = false;
  std::optional<QPoint> given_;  // where the program last put the window
  bool dialogRole_ = false;
};

}  // namespace trix

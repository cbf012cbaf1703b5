#pragma once
// A top-level window without system title bar: a one-pixel border around a
// client area whose background is painted in code. Elements are children of
// client() and are placed in twips relative to it.

#include <QWidget>
#include <functional>

namespace trix {

class ClientArea : public QWidget {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, const QRect&)>;
  explicit ClientArea(QWidget* parent);
  void setPainter(Painter painter);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Painter painter_;
};

class FramedWindow : public QWidget {
  Q_OBJECT
 public:
  // Client size in twips. The window is not resizable by the user.
  FramedWindow(int clientWidthTw, int clientHeightTw, QWidget* parent = nullptr);

  ClientArea* client() const { return client_; }

  // Outer height in twips (border included); the top edge stays where it is.
  void setOuterHeightTwips(int outerTw);
  int outerHeightTwips() const;

  // Places the window at the centre of its screen's available area.
  void centreOnScreen();

  // One pixel of border on every side.
  static constexpr int kBorderPx = 1;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void fixSize(QSize clientPx);
  ClientArea* client_;
};

}  // namespace trix

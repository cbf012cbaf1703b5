#pragma once
// The program's push-button: a transparent caption label in front of a
// released face that covers a pressed face of the same size. A press with
// any mouse button anywhere on the label or the face shows the pressed face;
// the release, wherever it happens, shows the released face again. The
// action runs on the press or on the release, as the button is built. A
// disabled button greys its caption and ignores the mouse. From the
// keyboard the button takes the focus by Tab only; Space or Enter presses
// it and the key's release releases it, as the mouse would.

#include <QWidget>

#include "ui/shell/caption.h"

namespace trix {

enum class FaceSize { Wide, Small };  // 990 x 360 and 360 x 360 twips

// One face picture, painted in code.
class FacePicture : public QWidget {
  Q_OBJECT
 public:
  FacePicture(FaceSize size, bool pressed, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  FaceSize size_;
  bool pressed_;
};

class ImageButton : public Caption {
  Q_OBJECT
 public:
  enum class Trigger {
    Release,         // face back, then the action (most buttons)
    Press,           // action, then the pressed face (menus, formula buttons)
    ReleaseThenFace  // action on release, face back after it (printing)
  };

  // Creates the label and its two faces in `parent`. labelTw is the label's
  // left, top, width, height; faceTw the faces' left and top, in twips.
  ImageButton(QWidget* parent, const QString& name, const QString& caption, QRect labelTw,
              QPoint faceTw, FaceSize size, const QString& releasedName, const QString& pressedName,
              Trigger trigger = Trigger::Release);

  Trigger trigger() const { return trigger_; }
  // True while a key (not the mouse) holds the button down.
  bool pressedByKey() const { return heldKey_ != 0; }
  // Keeps the pressed face shown, whatever the mouse and the keys do, until
  // the hold ends (while the work the button started goes on).
  void holdPressed(bool hold);

 signals:
  void triggered();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  friend class FaceArea;
  friend struct TestAccess;
  void press();
  void release(Qt::MouseButtons stillHeld);
  void showReleasedFace();

  FacePicture* pressed_;
  FacePicture* released_;
  QWidget* area_;
  Trigger trigger_;
  int heldKey_ = 0;  // the key that pressed the button, until its release
  bool held_ = false;
};

}  // namespace trix

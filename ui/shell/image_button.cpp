#include "ui/shell/image_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/shell/artwork.h"
#include "ui/shell/pressable.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/twips.h"

namespace trix {

// Covers the face, in front of it and behind the caption label, and hands
// the mouse to the button, so that no press on the face reaches what lies
// behind it (the drag strip of a title band).
class FaceArea : public QWidget {
 public:
  FaceArea(ImageButton* button, QWidget* parent) : QWidget(parent), button_(button) {}

 protected:
  void mousePressEvent(QMouseEvent*) override { button_->press(); }
  void mouseReleaseEvent(QMouseEvent* e) override { button_->release(e->buttons()); }
  // The keyboard's mark goes round the whole face.
  void paintEvent(QPaintEvent*) override {
    if (!button_->hasFocus()) return;
    QPainter p(this);
    paintFocusMark(p, QRectF(rect()));
  }

 private:
  ImageButton* button_;
};

FacePicture::FacePicture(FaceSize size, bool pressed, QWidget* parent)
    : QWidget(parent), size_(size), pressed_(pressed) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(size == FaceSize::Wide ? twSize(990, 360) : twSize(360, 360));
}

void FacePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  art::paintFace(p, QRectF(rect()), pressed_);
}

ImageButton::ImageButton(QWidget* parent, const QString& name, const QString& caption,
                         QRect labelTw, QPoint faceTw, FaceSize size, const QString& releasedName,
                         const QString& pressedName, Trigger trigger)
    : Caption(caption, parent),
      pressed_(new FacePicture(size, true, parent)),
      released_(new FacePicture(size, false, parent)),
      area_(new FaceArea(this, parent)),
      trigger_(trigger) {
  setObjectName(name);
  pressed_->setObjectName(pressedName);
  released_->setObjectName(releasedName);
  pressed_->move(twPoint(faceTw.x(), faceTw.y()));
  released_->move(twPoint(faceTw.x(), faceTw.y()));
  area_->setGeometry(released_->geometry());
  setGeometry(twRect(labelTw.x(), labelTw.y(), labelTw.width(), labelTw.height()));
  // The caption starts at the top of its label, which lies low on its face.
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setAttribute(Qt::WA_TranslucentBackground);
  // Black while usable; a disabled caption keeps the system's disabled grey.
  QPalette pal = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    pal.setColor(group, QPalette::WindowText, QColor(colour::kBlack));
  setPalette(pal);
  makePressable(this, caption);
  // Front to back: caption, face area, released face, pressed face.
  area_->stackUnder(this);
  released_->stackUnder(area_);
  pressed_->stackUnder(released_);
}

void ImageButton::mousePressEvent(QMouseEvent*) { press(); }

void ImageButton::mouseReleaseEvent(QMouseEvent* e) { release(e->buttons()); }

void ImageButton::keyPressEvent(QKeyEvent* e) {
  if (!isActivationKey(e) || heldKey_) return Caption::keyPressEvent(e);
  heldKey_ = e->key();
  press();
}

void ImageButton::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat() || e->key() != heldKey_) return Caption::keyReleaseEvent(e);
  heldKey_ = 0;
  release(Qt::NoButton);
}

void ImageButton::focusInEvent(QFocusEvent* e) {
  area_->update();
  Caption::focusInEvent(e);
}

void ImageButton::focusOutEvent(QFocusEvent* e) {
  // A press whose key is released elsewhere still ends with the face back.
  if (heldKey_) {
    heldKey_ = 0;
    showReleasedFace();
  }
  area_->update();
  Caption::focusOutEvent(e);
}

void ImageButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) area_->setEnabled(isEnabled());
  Caption::changeEvent(e);
}

void ImageButton::press() {
  if (trigger_ == Trigger::Press) emit triggered();
  released_->setVisible(false);
}

void ImageButton::release(Qt::MouseButtons stillHeld) {
  // One action for a press-release cycle, even when several buttons were held.
  if (stillHeld != Qt::NoButton) return;
  switch (trigger_) {
    case Trigger::Release:
      showReleasedFace();
      emit triggered();
      break;
    case Trigger::Press:
      showReleasedFace();
      break;
    case Trigger::ReleaseThenFace:
      emit triggered();
      showReleasedFace();
      break;
  }
}

void ImageButton::holdPressed(bool hold) {
  held_ = hold;
  if (hold)
    released_->setVisible(false);
  else if (!heldKey_)
    showReleasedFace();
}

void ImageButton::showReleasedFace() {
  if (!held_) released_->setVisible(true);
}

}  // namespace trix

#include "ui/shell/image_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/twips.h"
#include "ui/shell/artwork.h"

namespace trix {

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
    : QLabel(caption, parent),
      pressed_(new FacePicture(size, true, parent)),
      released_(new FacePicture(size, false, parent)),
      trigger_(trigger) {
  setObjectName(name);
  pressed_->setObjectName(pressedName);
  released_->setObjectName(releasedName);
  pressed_->move(twPoint(faceTw.x(), faceTw.y()));
  released_->move(twPoint(faceTw.x(), faceTw.y()));
  setGeometry(twRect(labelTw.x(), labelTw.y(), labelTw.width(), labelTw.height()));
  // The caption starts at the top of its label, which lies low on its face.
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setAttribute(Qt::WA_TranslucentBackground);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  // Front to back: caption, released face, pressed face.
  released_->stackUnder(this);
  pressed_->stackUnder(released_);
}

void ImageButton::mousePressEvent(QMouseEvent*) {
  if (trigger_ == Trigger::Press) emit triggered();
  released_->setVisible(false);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
  // One action for a press-release cycle, even when several buttons were held.
  if (e->buttons() != Qt::NoButton) return;
  switch (trigger_) {
    case Trigger::Release:
      released_->setVisible(true);
      emit triggered();
      break;
    case Trigger::Press:
      released_->setVisible(true);
      break;
    case Trigger::ReleaseThenFace:
      emit triggered();
      released_->setVisible(true);
      break;
  }
}

}  // namespace trix

#pragma once
// The panel that covers the formulas that do not apply beyond ten
// repetitions. It shows one of two pictures and switches between them by
// identity on every tick of its timer.

#include <QStringList>
#include <QWidget>
#include <memory>

class QTimer;

namespace trix {

// A picture of embossed capitals; compared by identity, never by content.
struct WarningPicture {
  QStringList lines;
};
using PictureRef = std::shared_ptr<const WarningPicture>;

// A hidden element that only holds a picture.
class PictureHolder : public QWidget {
  Q_OBJECT
 public:
  PictureHolder(const QString& name, PictureRef picture, QWidget* parent);
  PictureRef picture() const { return picture_; }

 private:
  PictureRef picture_;
};

class WarningOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit WarningOverlay(QWidget* parent);

  PictureRef picture() const { return current_; }
  PictureHolder* pictureA() const { return imageA_; }
  PictureHolder* pictureB() const { return imageB_; }
  // Started by the window when it is shown.
  QTimer* timer() const { return timer_; }

  // What the overlay means, told to screen readers when it appears: plain
  // French, whichever picture is shown.
  static QString spokenWarning();

 public slots:
  // Shows B when A's very picture is shown, otherwise A's picture.
  void switchPicture();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void describePicture();

  PictureHolder* imageA_;
  PictureHolder* imageB_;
  PictureRef current_;
  QTimer* timer_;
};

}  // namespace trix

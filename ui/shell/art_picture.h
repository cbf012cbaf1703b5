#pragma once
// A picture element whose content is painted in code, optionally inside a
// single-line border. It lets the mouse through to what lies behind it.

#include <QWidget>
#include <functional>

namespace trix {

class ArtPicture : public QWidget {
  Q_OBJECT
 public:
  using Painter = std::function<void(QPainter&, const QRectF&)>;
  ArtPicture(const QString& name, QRect geometryPx, Painter painter, QWidget* parent,
             bool bordered = false);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Painter painter_;
  bool bordered_;
};

}  // namespace trix

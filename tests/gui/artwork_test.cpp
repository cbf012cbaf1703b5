#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/shell/artwork.h"

using namespace trix;

// The window icon is drawn on demand: every size a desktop asks for, at
// ratio 1 and 2, is the opaque emblem with transparent corners.
TEST(Artwork, IconDrawsTheEmblemAtEverySize) {
  const QIcon icon = art::appIcon();
  ASSERT_FALSE(icon.availableSizes().isEmpty());
  for (int side : {16, 32, 48, 256}) {
    for (qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(testing::Message() << side << "px at ratio " << ratio);
      const QImage image = icon.pixmap(QSize(side, side), ratio).toImage();
      ASSERT_EQ(image.width(), qRound(side * ratio));
      EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
  }
}

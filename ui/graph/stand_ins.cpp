/*
 * Creates the graph window's hidden widgets in client. These are one read-only value field per
 * curve point, side by side, then eight picture holders and the check boxes listed in kCheckBoxes.
 * It returns only the value fields and logo1, the widgets the window reads back later.
 */
#include "ui/graph/stand_ins.h"

#include <QCheckBox>
#include <QLineEdit>

#include "ui/graph/graph_art.h"
#include "ui/graph/graph_layout.h"
#include "ui/shell/framed_window.h"
#include "ui/toolkit/twips.h"

namespace trix {

StandIns buildStandIns(QWidget* client) {
  using namespace graph_tw;
  StandIns made;
  for (int k = 1; k <= curve::kPoints; ++k) {
    auto* value = new QLineEdit(QStringLiteral("0"), client);
    value->setObjectName(QStringLiteral("Graph%1").arg(k));
    value->setReadOnly(true);
    value->setAlignment(Qt::AlignCenter);
    value->setFocusPolicy(Qt::NoFocus);
    // Field k sits (k − 1)·kValuePitch right of kFirstValue; field 3, for example, is two pitches
    // right.
    value->setGeometry(twRect(kFirstValue.x() + kValuePitch * (k - 1), kFirstValue.y(),
                              kFirstValue.width(), kFirstValue.height()));
    value->hide();  // nor shown to screen readers
    made.values[static_cast<size_t>(k - 1)] = value;
  }
  // Image1 .. Image8: the panel and chart pictures of each scheme, stretched.
  for (int i = 0; i < 8; ++i) {
    auto* holder = new ClientArea(client);
    holder->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    holder->setGeometry(twRect(kFirstSchemePicture.x() + kSchemePicturePitch * i,
                               kFirstSchemePicture.y(), kFirstSchemePicture.width(),
                               kFirstSchemePicture.height()));
    // i/2 + 1 pairs the holders by scheme: i = 0,1 give scheme 1 and i = 6,7 give scheme 4. Even
    // holders draw the panel picture, odd ones the chart picture.
    const auto s = static_cast<Scheme>(i / 2 + 1);
    const bool chartPicture = i % 2;
    // Each picture is stretched to the holder's rectangle r.
    holder->setPainter([s, chartPicture](QPainter& p, const QRect& r) {
      if (chartPicture)
        art::paintSchemeChart(p, QRectF(r), s);
      else
        art::paintSchemePanel(p, QRectF(r), s);
    });
    holder->hide();
  }
  for (const CheckBoxPlace& b : kCheckBoxes) {
    auto* box = new QCheckBox(QString::fromLatin1(b.name), client);
    box->setObjectName(QString::fromLatin1(b.name));
    box->move(twPoint(b.at.x(), b.at.y()));
    box->setChecked(b.ticked);
    box->setFocusPolicy(Qt::NoFocus);  // never seen: out of the Tab cycle
    box->hide();
    // The ticked box becomes logo1; with several ticked the last one wins, and with none logo1
    // stays null.
    if (b.ticked) made.logo1 = box;
  }
  return made;
}

}  // namespace trix

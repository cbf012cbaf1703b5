/*
 * Saves the start-up notice before and after five ticks, and the about window before and after
 * clicking its Check1 box. It also saves an ArtworkSheet, which paints the shared art routines
 * side by side at fixed pixel places. The notice and about windows are made on the heap and
 * deleted after their shots; the sheet lives on the stack.
 */
#include <QCheckBox>
#include <QPainter>

#include "tools/shots/shots.h"
#include "ui/shell/about_window.h"
#include "ui/shell/artwork.h"
#include "ui/shell/notice_window.h"

namespace trix {

namespace {

// A sheet of the shared pictures: a title band, both faces of both sizes,
// the emblem and the avatar.
class ArtworkSheet : public QWidget {
 public:
  // The fixed 460 by 190 pixels hold every rectangle used in paintEvent.
  ArtworkSheet() { setFixedSize(460, 190); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The body goes first, so every other element is painted over it.
    art::paintBody(p, rect());
    art::paintTitleBand(p, QRectF(0, 0, width(), art::kTitleBandPx));
    const QRectF wide(10, 70, 66, 24), small(90, 70, 24, 24);
    // Each face is painted twice: the lower copy, 30 pixels down, with the flag set to true.
    art::paintFace(p, wide, false);
    art::paintFace(p, wide.translated(0, 30), true);
    art::paintFace(p, small, false);
    art::paintFace(p, small.translated(0, 30), true);
    art::paintPanel(p, QRectF(130, 66, 110, 62));
    art::paintEmblem(p, QRectF(256, 66, 96, 96));
    art::paintAvatar(p, QRectF(358, 66, 96, 96));
    art::paintBottomBand(p, QRectF(0, 164, width(), 26));
  }
};

}  // namespace

void shootShellWindows(const ShotSink& sink) {
  {
    auto* notice = new NoticeWindow;
    notice->show();
    sink.save(notice, QStringLiteral("notice"));
    for (int i = 0; i < 5; ++i) notice->tick();
    sink.save(notice, QStringLiteral("notice-3s"));
    delete notice;
  }
  {
    auto* about = new AboutWindow;
    about->show();
    sink.save(about, QStringLiteral("about"));
    about->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    sink.save(about, QStringLiteral("about-expanded"));
    delete about;
  }
  ArtworkSheet sheet;
  sheet.show();
  sink.save(&sheet, QStringLiteral("artwork"));
}

}  // namespace trix

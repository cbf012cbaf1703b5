/*
 * Builds the warning panel that lies over part of the result grid. Two hidden PictureHolder
 * children each own one fixed notice, French and English, while the overlay keeps its own current
 * picture, which starts as a copy of the French one. The timer is configured here but not started.
 * Each tick calls switchPicture, which flips current_ by pointer identity, refreshes the
 * accessible name and description from the picture's lines, and repaints. A child outline widget,
 * which lets the mouse pass through, frames the panel in white.
 */
#include "ui/main/warning_overlay.h"

#include <QPainter>
#include <QTimer>

#include "ui/main/grid_geometry.h"
#include "ui/main/result_grid.h"
#include "ui/shell/artwork.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/device_pixels.h"
#include "ui/toolkit/twips.h"

namespace trix {

namespace {

// The first line is the heading; describePicture gives it to screen readers as the name and joins
// the other lines into the description.
WarningPicture frenchNotice() {
  return {{QStringLiteral("ATTENTION"), QStringLiteral("CES CALCULS RESTENT APPROXIAMTIFS"),
           QStringLiteral("ILS NE SONT VALABLES QUE SI VOUS TRAVAILLEZ"),
           QStringLiteral("TOUTES LES FILLIERES"), QStringLiteral("( S'HABITUER AU \"LOURD\" )")}};
}

WarningPicture englishNotice() {
  return {{QStringLiteral("WARNING"), QStringLiteral("RESULTS PROVIDED BECOME UNRELIABLE"),
           QStringLiteral("BEYOND 10 REPS, AND REMAIN VALID"),
           QStringLiteral("PROVIDED YOU TRAIN ON A REGULAR BASIS"),
           QStringLiteral("BOTH HEAVY AND LIGHT"),
           QStringLiteral("( GET ACCUSTOMED TO HEAVY-WEIGHTS )")}};
}

// A thin white rectangle outline, on whole device pixels.
class OutlineShape : public QWidget {
 public:
  // The mouse passes through this outline to the overlay, and its translucent background lets the
  // panel show inside the frame.
  explicit OutlineShape(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Shape1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(twRect(0, 0, 9915, 2955));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QColor white(colour::kWhite);
    devpx::frame(p, rect(), {{white, white}});
  }
};

}  // namespace

// The holder is never shown; it only keeps its picture alive and lets it be found by name.
PictureHolder::PictureHolder(const QString& name, PictureRef picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
  setObjectName(name);
  hide();
}

WarningOverlay::WarningOverlay(QWidget* parent)
    : QWidget(parent),
      imageA_(new PictureHolder(QStringLiteral("Image9"),
                                std::make_shared<const WarningPicture>(frenchNotice()), this)),
      imageB_(new PictureHolder(QStringLiteral("Image10"),
                                std::make_shared<const WarningPicture>(englishNotice()), this)),
      // At load the overlay holds a copy of A of its own.
      current_(std::make_shared<const WarningPicture>(*imageA_->picture())),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("Picture1"));
  // Over the grid, from row A of Brzycki's column on.
  setGeometry(twRect(grid_tw::columnLeft(1), grid_tw::kFirstRowTop, 9910, 2960));
  // Qt does not erase the background before paintEvent, so the painted notice must cover every
  // pixel of the panel.
  setAttribute(Qt::WA_OpaquePaintEvent);
  new OutlineShape(this);
  timer_->setObjectName(QStringLiteral("Timer2"));
  // The interval is in milliseconds, so the picture switches every eight seconds once the timer
  // runs.
  timer_->setInterval(8000);
  connect(timer_, &QTimer::timeout, this, &WarningOverlay::switchPicture);
  describePicture();
  hide();
}

// Names, in screen order, the columns whose row count exceeds kCountsBeforeOverlay; with two such
// columns the list reads "X et Y".
QString WarningOverlay::spokenWarning() {
  QStringList shown;
  for (const int f : kScreenOrder)
    if (GridModel::rows(f) > kCountsBeforeOverlay) shown << columnHeaderName(f);
  return QStringLiteral(
             "Attention : au-delà de %1 répétitions, seules les colonnes %2 restent "
             "affichées ; ces calculs restent approximatifs.")
      .arg(QString::number(kCountsBeforeOverlay), shown.join(QStringLiteral(" et ")));
}

void WarningOverlay::switchPicture() {
  // This compares pointers, not text. At load current_ is an equal copy of A, not A's own picture,
  // so the first tick shows A's picture with the same words. The second tick shows B, and after
  // that the two alternate.
  current_ = current_ == imageA_->picture() ? imageB_->picture() : imageA_->picture();
  describePicture();
  update();
}

// A screen reader reads the picture's text: its heading as the name, the
// other lines as the description.
void WarningOverlay::describePicture() {
  const QStringList& lines = current_->lines;
  // With no lines, value(0) yields an empty name and the description is empty.
  const QString name = lines.value(0);
  const QString description = lines.mid(1).join(QLatin1Char(' '));
  // Each setter is called only when the text differs, so readers are not sent a change for an
  // unchanged picture.
  if (accessibleName() != name) setAccessibleName(name);
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

void WarningOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  art::paintEmbossedNotice(p, QRectF(rect()), current_->lines, true);
}

}  // namespace trix

#include "ui/shell/notice_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "ui/shell/art_picture.h"
#include "ui/shell/artwork.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/device_pixels.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"
#include "platform/numtext.h"

namespace trix {

namespace {

const char* const kTag = "tag";

// A frame of dots one line wide and one line apart, on device pixels.
void dottedFrame(QPainter& p, const QRect& device, const QColor& colour) {
  const int w = devpx::lineWidth(p);
  for (int x = device.left(); x <= device.right() - w + 1; x += 2 * w) {
    devpx::fillDevice(p, QRect(x, device.top(), w, w), colour);
    devpx::fillDevice(p, QRect(x, device.bottom() - w + 1, w, w), colour);
  }
  for (int y = device.top(); y <= device.bottom() - w + 1; y += 2 * w) {
    devpx::fillDevice(p, QRect(device.left(), y, w, w), colour);
    devpx::fillDevice(p, QRect(device.right() - w + 1, y, w, w), colour);
  }
}

}  // namespace

NoticeButton::NoticeButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

// A flat face in the notice's colour inside a plain raised border; pressed,
// the border is sunken and the caption moves a pixel down and right; with
// the focus, a dotted frame surrounds the caption.
void NoticeButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor face(colour::kAttention);
  const QColor light(colour::kWhite), dark(colour::kBlack);
  const QColor shadow(colour::kGrey);
  const QColor lit = face.lighter(112);
  const bool down = isDown();
  devpx::fillDevice(p, devpx::deviceRect(p, rect()), face);
  if (down)
    devpx::frame(p, rect(), {{dark, light}, {shadow, lit}});
  else
    devpx::frame(p, rect(), {{light, dark}, {lit, shadow}});
  const QRect caption = rect().translated(down ? 1 : 0, down ? 1 : 0);
  if (hasFocus()) dottedFrame(p, devpx::deviceRect(p, caption.adjusted(4, 4, -4, -4)), dark);
  p.setPen(dark);
  p.setFont(font());
  p.drawText(caption, Qt::AlignCenter, text());
}

NoticeWindow::NoticeWindow(QWidget* parent)
    : FramedWindow(6855, 2100, parent),
      count_(nullptr),
      timer_(new QTimer(this)),
      ok_(new NoticeButton(QStringLiteral("OK"), client())) {
  setObjectName(QStringLiteral("Form0"));
  setAttribute(Qt::WA_DeleteOnClose);
  client()->setPainter(
      [](QPainter& p, const QRect& r) { p.fillRect(r, QColor(colour::kAttention)); });

  auto* warning = new ArtPicture(QStringLiteral("Image1"), twRect(240, 240, 6360, 1110),
                                 &art::paintStartupWarning, client());
  warning->setAccessibleName(art::startupWarningLines().join(QLatin1Char(' ')));

  const QString before = QStringLiteral("Lancement automatique de l'application dans");
  auto* sentence =
      makeCaption(QStringLiteral("Label2"), before + QStringLiteral("    secondes"), client());
  sentence->move(twPoint(240, 1620));
  sentence->adjustSize();

  // The count stands in the gap of the four spaces, whatever the font's widths.
  count_ = makeCaption(QStringLiteral("Label1"), QStringLiteral("8"), client(), colour::kBlack,
                       uiFont(11, true));
  count_->setAlignment(Qt::AlignCenter);
  const QFontMetricsF fm(sentence->font());
  const double gapCentre =
      fm.horizontalAdvance(before) + fm.horizontalAdvance(QStringLiteral("    ")) / 2;
  const QSize countSize = twSize(240, 255);
  count_->setGeometry(sentence->x() + qRound(gapCentre - countSize.width() / 2.0), px(1620),
                      countSize.width(), countSize.height());

  ok_->setObjectName(QStringLiteral("Command1"));
  ok_->setGeometry(twRect(5400, 1560, 1215, 315));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  ok_->setFocus();
  connect(ok_, &QPushButton::clicked, this, &NoticeWindow::confirm);

  // A screen reader hears the notice once, when it opens (the focus lands
  // on "OK" inside it); the count's labels keep fixed accessible names so
  // that its changes every second are not announced.
  setTitle(QStringLiteral("T.R.I.X. – Avertissement"), true);
  setAccessibleDescription(
      art::startupWarningLines().join(QLatin1Char(' ')) +
      QStringLiteral(" Lancement automatique de l'application dans 8 secondes."));
  sentence->setAccessibleName(QStringLiteral("Lancement automatique de l'application"));
  count_->setAccessibleName(QStringLiteral("compte à rebours"));

  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(1000);
  timer_->setProperty(kTag, QStringLiteral("8"));
  connect(timer_, &QTimer::timeout, this, &NoticeWindow::tick);
}

QString NoticeWindow::remaining() const { return timer_->property(kTag).toString(); }

void NoticeWindow::showEvent(QShowEvent* e) {
  FramedWindow::showEvent(e);
  // The eight seconds count from the moment the notice is seen.
  if (!handedOver_ && !timer_->isActive()) timer_->start();
}

void NoticeWindow::tick() {
  if (handedOver_) return;
  const auto left = parseNumber(remaining().toStdString());
  const auto next = formatNumber(left.value_or(1) - 1);
  timer_->setProperty(kTag, QString::fromStdString(next.value_or("0")));
  count_->setText(remaining());
  if (parseNumber(remaining().toStdString()).value_or(0) <= 0) finish();
}

void NoticeWindow::confirm() {
  timer_->stop();
  finish();
}

void NoticeWindow::finish() {
  if (handedOver_) return;
  handedOver_ = true;
  timer_->stop();
  emit handOver();
  close();
}

void NoticeWindow::paintEvent(QPaintEvent* e) {
  FramedWindow::paintEvent(e);
  if (painted_) return;
  painted_ = true;
  // Once this paint has reached the screen.
  QTimer::singleShot(0, this, &NoticeWindow::firstPainted);
}

void NoticeWindow::closeEvent(QCloseEvent* e) {
  // Closed by the window manager (Alt+F4): the same hand-over as "OK".
  if (!handedOver_) {
    handedOver_ = true;
    timer_->stop();
    emit handOver();
  }
  FramedWindow::closeEvent(e);
}

void NoticeWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    ok_->click();
    return;
  }
  FramedWindow::keyPressEvent(e);
}

placement::InSight NoticeWindow::keepInSight() const {
  placement::InSight keep;
  for (const QWidget* w : {static_cast<const QWidget*>(count_), static_cast<const QWidget*>(ok_)})
    keep.essentials << QRect(w->mapTo(this, QPoint()), w->size());
  return keep;
}

}  // namespace trix

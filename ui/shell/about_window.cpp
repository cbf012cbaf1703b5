#include "ui/shell/about_window.h"

#include <QLabel>
#include <QPainter>

#include "ui/shell/art_picture.h"
#include "ui/shell/artwork.h"
#include "ui/shell/drag_strip.h"
#include "ui/shell/image_button.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/twips.h"

namespace trix {

namespace {

constexpr int kClientWidthTw = 6825;

// The contact shown until the author chooses a public address.
const char* const kContact = "auteur@example.org";

// A transparent label at `at` (twips), sized to its caption but never wider
// than the window leaves it: a caption that would not fit is set smaller.
QLabel* caption(const QString& name, const QString& text, QPoint at, QWidget* parent,
                QRgb colour = colour::kBlack, QFont font = windowFont()) {
  const int room = parent->width() - px(at.x()) - 4;
  while (QFontMetrics(font).horizontalAdvance(text) > room && font.pixelSize() > 8)
    font.setPixelSize(font.pixelSize() - 1);
  auto* label = makeCaption(name, text, parent, colour, font);
  label->move(twPoint(at.x(), at.y()));
  label->adjustSize();
  return label;
}

}  // namespace

TickBox::TickBox(QWidget* parent) : QCheckBox(parent) {}

bool TickBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TickBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool ticked = isChecked();
  p.setPen(QPen(QColor(ticked ? colour::kTickedBorder : colour::kTickBorder), 1));
  p.setBrush(
      QColor(ticked ? colour::kTickedFill : (isDown() ? colour::kTickPressed : colour::kWhite)));
  p.drawRoundedRect(box, 2.5, 2.5);
  if (ticked) {
    QPen check(QColor(colour::kWhite), std::max(1.5, width() / 7.0));
    check.setCapStyle(Qt::RoundCap);
    check.setJoinStyle(Qt::RoundJoin);
    p.setPen(check);
    const double w = width(), h = height();
    p.drawPolyline(QPolygonF{QPointF(w * 0.24, h * 0.52), QPointF(w * 0.43, h * 0.72),
                             QPointF(w * 0.77, h * 0.3)});
  }
  if (hasFocus()) {
    p.setPen(QPen(QColor::fromRgba(colour::kTickFocus), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 2.5, 2.5);
  }
}

AboutWindow::AboutWindow(QWidget* parent)
    : FramedWindow(kClientWidthTw, kCollapsedOuterTw - 2 * 15, parent) {
  setObjectName(QStringLiteral("Form2"));
  setTitle(QStringLiteral("T.R.I.X. – À propos"), true);
  setAttribute(Qt::WA_DeleteOnClose);
  client()->setPainter([](QPainter& p, const QRect& r) {
    art::paintBody(p, QRectF(r));
    art::paintTitleBand(p, QRectF(r.left(), r.top(), r.width(), art::kTitleBandPx));
  });
  client()->setReadInPlaceOrder();
  // Readers speak a dialog's longer texts as it opens, not its one-word
  // ones: the product's name and its address are said here.
  setAccessibleDescription(QStringLiteral("T.R.I.X. : 144 calculs de référence et représentation "
                                          "graphique. Contact : %1.")
                               .arg(QString::fromLatin1(kContact)));
  QWidget* c = client();

  // Back to front.
  caption(QStringLiteral("Label27"), QStringLiteral("Informations auteur - Octobre 2006"),
          {840, 570}, c);
  auto* strip = new DragStrip(c);
  strip->setGeometry(twRect(0, 0, 6855, art::kTitleBandTw));  // in front of the heading
  auto* quit = new ImageButton(c, QStringLiteral("Quitter"), QStringLiteral("X"),
                               QRect(6420, 135, 340, 280), QPoint(6410, 60), FaceSize::Small,
                               QStringLiteral("Image5"), QStringLiteral("Image6"));
  quit->setAccessibleName(QStringLiteral("Fermer"));
  connect(quit, &ImageButton::triggered, this, &QWidget::close);

  caption(QStringLiteral("Label3"), QStringLiteral("T.R.I.X."), {2040, 1080}, c, colour::kMarkRed,
          uiFont(11, true));
  caption(QStringLiteral("Label1"), QStringLiteral("> Représentation graphique"), {1800, 1560}, c);
  caption(QStringLiteral("Label2"), QStringLiteral("> 144 calculs de référence"), {1800, 1320}, c);
  caption(QStringLiteral("Label4"), QString::fromLatin1(kContact), {2040, 1800}, c, colour::kBlue);
  auto* bugs =
      makeCaption(QStringLiteral("Label5"),
                  QStringLiteral("Merci de me signaler par mail, tous les bugs rencontrés"), c,
                  colour::kGrey, uiFont(11, false, true));
  bugs->setWordWrap(true);
  bugs->setGeometry(twRect(1800, 2040, 3330, 435));

  new ArtPicture(QStringLiteral("Image1"), twRect(120, 1000, 1500, 1500), &art::paintAvatar, c,
                 true);
  new ArtPicture(
      QStringLiteral("Image2"), twRect(5220, 1000, 1500, 1500),
      [](QPainter& p, const QRectF& r) {
        p.fillRect(r, QColor(colour::kOffWhite));
        art::paintEmblem(p, r.adjusted(10, 10, -10, -10));
      },
      c, true);
  auto* warning = new ArtPicture(QStringLiteral("Image3"), twRect(240, 3120, 6360, 1110),
                                 &art::paintStartupWarning, c);
  warning->setAccessibleName(art::startupWarningLines().join(QLatin1Char(' ')));
  band_ =
      new ArtPicture(QStringLiteral("Image4"), twRect(0, kCollapsedBandTopTw, kClientWidthTw, 390),
                     &art::paintBottomBand, c);
  auto* reminder = caption(
      QStringLiteral("Label6"),
      QStringLiteral("Pour rappel : Lire l'avertissement affiché au lancement de l'application !"),
      {360, 2640}, c);
  reminder->setAlignment(Qt::AlignCenter);
  quit->raise();

  box_ = new TickBox(c);
  box_->setObjectName(QStringLiteral("Check1"));
  box_->setAccessibleName(QStringLiteral("Revoir l'avertissement du lancement"));
  box_->setGeometry(twRect(120, 2640, 200, 200));
  box_->setFocusPolicy(Qt::StrongFocus);
  box_->setFocus();
  connect(box_, &QCheckBox::clicked, this, &AboutWindow::applyBox);
  setBaseSize(size());  // as resizeExactly does
}

bool AboutWindow::expanded() const { return box_->isChecked(); }

void AboutWindow::resizeExactly(int outerTw) {
  // The toolkit tells the window manager a size increment of one logical
  // pixel rounded to device pixels (two at a ratio of 1.75), from a base of
  // none: a manager that keeps to increments (openbox) would cut an odd
  // height by one. With its whole size as the base, the size stands.
  setBaseSize(width(), px(outerTw));
  setOuterHeightTwips(outerTw);
}

void AboutWindow::applyBox() {
  const bool grow = box_->isChecked();
  resizeExactly(grow ? kExpandedOuterTw : kCollapsedOuterTw);
  band_->move(0, px(grow ? kExpandedBandTopTw : kCollapsedBandTopTw));
  // The warning it reveals is read out; the focus stays on the box.
  if (grow) speech::announce(this, art::startupWarningLines().join(QLatin1Char(' ')));
}

}  // namespace trix

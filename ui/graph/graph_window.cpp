#include "ui/graph/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "ui/graph/graph_layout.h"
#include "ui/graph/option_label.h"
#include "ui/graph/stand_ins.h"
#include "ui/common/count_text.h"
#include "ui/shell/artwork.h"
#include "ui/shell/drag_strip.h"
#include "ui/shell/image_button.h"
#include "ui/shell/pressable.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/device_pixels.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/twips.h"
#include "engine/formulas.h"

namespace trix {

namespace {

using namespace graph_tw;

// Shape1: a white line around the chart panel, one logical pixel wide, on
// the device pixels that surround the panel's own at any ratio, so that
// neither covers the other nor leaves a seam between them. It lies behind
// the panel and reaches a pixel beyond its design rectangle on each side,
// room for the line wherever the panel's edges fall.
class ChartFrame : public QWidget {
 public:
  // Geometry is the design rectangle after twRect, grown by one logical pixel on each side. For
  // example, a rectangle at (10,10) of 100×50 becomes (9,9) of 102×52, leaving room for a line
  // just outside the panel.
  explicit ChartFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Shape1"));
    // Clicks go through to the widgets under the frame.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(twRect(graph_tw::kChartFrame.x(), graph_tw::kChartFrame.y(),
                       graph_tw::kChartFrame.width(), graph_tw::kChartFrame.height())
                    .adjusted(-1, -1, 1, 1));
  }
  // Until this is called, paintEvent draws nothing.
  void surround(const QWidget* panel) {
    panel_ = panel;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!panel_) return;
    QPainter p(this);
    const int width = devpx::lineWidth(p);
    // The panel's rectangle in the frame's own coordinates: its origin is mapped into the shared
    // parent, then the frame's position is subtracted. For example, a panel at (20,30) and a frame
    // at (19,29) give (1,1).
    const QRect panel(panel_->mapTo(parentWidget(), QPoint(0, 0)) - pos(), panel_->size());
    const QColor white(colour::kWhite);
    // The device rectangle grows by one line width, so the line covers the ring of device pixels
    // just outside the panel's own.
    devpx::frameDevice(p, devpx::deviceRect(p, panel).adjusted(-width, -width, width, width), width,
                       {{white, white}});
  }

 private:
  const QWidget* panel_ = nullptr;
};

// For example, 3 gives "Image3".
QString imageName(int n) { return QStringLiteral("Image%1").arg(n); }

}  // namespace

GraphWindow::GraphWindow(CellReader cells, QWidget* parent)
    : FramedWindow(kClientWidth, kClientHeight, parent), cells_(std::move(cells)) {
  setObjectName(QStringLiteral("Form3"));
  setTitle(QStringLiteral("T.R.I.X. – Graphique"), false);
  // Closing deletes the window, so the next opening starts again with the default scheme, width
  // and empty chart.
  setAttribute(Qt::WA_DeleteOnClose);
  setPlacement(Placement::SystemDefault);
  client()->setPainter(
      [](QPainter& p, const QRect& r) { art::paintGraphBackground(p, QRectF(r)); });

  // Order matters: applyScheme below reads widgets that these four calls create, logo1_ among
  // them.
  buildChart();
  buildButtons();
  buildMenus();
  buildHiddenElements();

  captionLabel(client(), QStringLiteral("Label11"),
               QStringLiteral("Veuillez choisir une des formules disponibles pour en afficher "
                              "les résultats..."),
               QRect(kInstruction, QSize()), Qt::AlignLeft, windowFont(), colour::kBlack);
  // Created after the widgets above, so the drag strip lies over them along the title band.
  auto* strip = new DragStrip(client());
  strip->setGeometry(twRect(0, 0, kClientWidth, art::kTitleBandTw));

  // The menus were made before the strip and the instruction label; raising them keeps them in
  // front when shown.
  colourMenu_->raise();
  widthMenu_->raise();

  // Load: the "bleu" scheme with its pictures, whatever logo1 says.
  applyScheme(Scheme::Bleu);
  // applyScheme has just copied logo1's state into schemePictures_; this overrides it for the
  // first display only, and later scheme choices follow logo1.
  schemePictures_ = true;
}

void GraphWindow::buildChart() {
  // Created before the panel, so the frame stacks beneath it.
  auto* frame = new ChartFrame(client());
  panel_ = new ClientArea(client());
  panel_->setObjectName(QStringLiteral("Picture0"));
  panel_->setGeometry(
      twRect(kChartPanel.x(), kChartPanel.y(), kChartPanel.width(), kChartPanel.height()));
  frame->surround(panel_);
  // The panel painter fills with the scheme's background, then draws a fixed-size picture from
  // (0,0); the picture is not stretched to r.
  static_cast<ClientArea*>(panel_)->setPainter([this](QPainter& p, const QRect& r) {
    p.fillRect(r, schemeColours(scheme_).background);
    if (schemePictures_)
      art::paintSchemePanel(p, QRectF(QPointF(0, 0), art::kSchemePanelPx), scheme_);
    else
      art::paintGraphBackground(p, QRectF(QPointF(0, 0), art::kGraphWindowPx));
  });

  // The chart area is a child of the panel, so it moves with it and is clipped by it.
  area_ = new ClientArea(panel_);
  area_->setObjectName(QStringLiteral("Picture1"));
  area_->setGeometry(twRect(0, kChartAreaTop, chart::kWidth, chart::kHeight));
  static_cast<ClientArea*>(area_)->setPainter([this](QPainter& p, const QRect& r) {
    p.fillRect(r, schemeColours(scheme_).background);
    if (schemePictures_)
      art::paintSchemeChart(p, QRectF(QPointF(0, 0), art::kSchemeChartPx), scheme_);
    else  // the picture's top left corner at the area's
      art::paintGraphBackground(p, QRectF(QPointF(0, 0), art::kGraphWindowPx));
    // chart::paint then works in units of kTwipsPerPixel per pixel: a coordinate of
    // 100·kTwipsPerPixel lands on pixel 100.
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    chart::paint(p, chartStyle(), segments_);
  });

  // Ctrl+S, and a right click on the chart panel: the printed page as a PDF file.
  auto* save = new QAction(QStringLiteral("Enregistrer en PDF…"), this);
  save->setObjectName(QStringLiteral("savePdf"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // Ctrl+S works wherever the focus is inside this window.
  save->setShortcutContext(Qt::WindowShortcut);
  addAction(save);
  panel_->setContextMenuPolicy(Qt::CustomContextMenu);
  // A new menu is built on each request and deletes itself on close; the one save action is shared
  // between the shortcut and every menu.
  connect(panel_, &QWidget::customContextMenuRequested, this, [this, save](QPoint at) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(save);
    menu->popup(panel_->mapToGlobal(at));
  });
  // The window only emits pdfRequested; writing the file is left to whoever listens.
  connect(save, &QAction::triggered, this, &GraphWindow::pdfRequested);

  // Starts with kNoCurveTitle; plot replaces the text.
  title_ = captionLabel(panel_, QStringLiteral("Descriptif"), toQString(kNoCurveTitle),
                        QRect(kCurveTitle, QSize()), Qt::AlignLeft, uiFont(11, true, true),
                        colour::kWhite);
}

void GraphWindow::buildButtons() {
  using T = ImageButton::Trigger;
  // Couleur and Visibilité open their menus as they are pressed; Imprimer
  // and FERMER act on the release.
  constexpr std::array<T, 4> kTriggers = {T::Press, T::Press, T::ReleaseThenFace, T::Release};
  std::array<ImageButton*, 4> top{};
  for (size_t i = 0; i < kTopButtons.size(); ++i) {
    const TopButton& b = kTopButtons[i];
    top[i] = new ImageButton(client(), QString::fromLatin1(b.name), QString::fromUtf8(b.caption),
                             QRect(b.left, kTopButtonTop, kButtonWidth, kTopButtonHeight),
                             QPoint(b.left, kTopButtonFaceTop), FaceSize::Wide,
                             imageName(b.releasedImage), imageName(b.pressedImage), kTriggers[i]);
  }
  auto* colour = top[0];
  auto* width = top[1];
  auto* print = print_ = top[2];
  auto* close = top[3];
  colour->setAccessibleName(QStringLiteral("Couleur"));
  width->setAccessibleName(QStringLiteral("Épaisseur de la courbe"));
  print->setAccessibleName(QStringLiteral("Imprimer"));
  close->setAccessibleName(QStringLiteral("Fermer"));
  // A menu opened from the keyboard takes the focus; it gives it back to
  // its button when it closes.
  auto openMenu = [this](ImageButton* button, QWidget* menu) {
    // Only a keyboard press records the opener and focuses the menu's first option, so hideMenu
    // can hand the focus back; a mouse press leaves the focus where it was.
    menu->show();
    if (button->pressedByKey()) {
      menu->setProperty("opener", QVariant::fromValue<QObject*>(button));
      menu->findChild<OptionLabel*>(QString(), Qt::FindDirectChildrenOnly)->setFocus();
    }
  };
  connect(colour, &ImageButton::triggered, this, [=, this] { openMenu(colour, colourMenu_); });
  connect(width, &ImageButton::triggered, this, [=, this] { openMenu(width, widthMenu_); });
  // Starting at close puts the formula buttons after the top buttons in the Tab order.
  QWidget* previous = close;
  setTabOrder(colour, width);
  setTabOrder(width, print);
  setTabOrder(print, close);
  connect(print, &ImageButton::triggered, this, &GraphWindow::printRequested);
  connect(close, &ImageButton::triggered, this, &QWidget::close);

  captionLabel(client(), QStringLiteral("Label12"), QStringLiteral("Formules :"),
               QRect(kFormulasHeading, QSize()), Qt::AlignLeft, uiFont(11, true), colour::kBlack);

  for (const FormulaButton& b : kFormulaButtons) {
    // A tall button at top T has its face at T − kTallFaceAbove; any other height has it at T −
    // kShortFaceAbove.
    const int faceTop = b.top - (b.height == kTallFormulaButton ? kTallFaceAbove : kShortFaceAbove);
    auto* button = new ImageButton(client(), QStringLiteral("Command%1").arg(b.formula),
                                   toQString(formula(b.formula).buttonCaption),
                                   QRect(kFormulaButtonLeft, b.top, kButtonWidth, b.height),
                                   QPoint(kFormulaButtonLeft, faceTop), FaceSize::Wide,
                                   imageName(b.releasedImage), imageName(b.pressedImage), T::Press);
    button->setAccessibleName(plotButtonName(b.formula));
    setTabOrder(previous, button);
    previous = button;
    // Each button captures its own formula number for plot.
    connect(button, &ImageButton::triggered, this, [this, f = b.formula] { plot(f); });
  }
}

void GraphWindow::buildMenus() {
  // Each menu starts hidden and filled with the system's window colour, so it hides what lies
  // under it.
  auto menu = [this](const char* name, QRect tw) {
    auto* m = new QWidget(client());
    m->setObjectName(QString::fromLatin1(name));
    m->setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
    m->setAutoFillBackground(true);
    m->setPalette(QPalette());  // the system's window colour
    m->hide();
    return m;
  };
  // Pictures are listed front first; each is created behind the ones before it.
  auto pictures = [](QWidget* m, const auto& imagesTops) {
    // A widget created later stacks above earlier siblings; stackUnder reverses this, keeping the
    // first listed picture in front.
    QWidget* previous = nullptr;
    for (const auto& [image, top] : imagesTops) {
      auto* face = new FacePicture(FaceSize::Wide, true, m);
      face->setObjectName(imageName(image));
      face->move(twPoint(0, top));
      if (previous) face->stackUnder(previous);
      previous = face;
    }
  };
  // Option i sits at kFirstOptionTop + i·kOptionPitch; option 2, for example, is two pitches below
  // the first.
  auto optionPlace = [](int i) {
    return QRect(0, kFirstOptionTop + kOptionPitch * i, kButtonWidth, kOptionHeight);
  };

  colourMenu_ = menu("Picture2", kColourMenu);
  colourMenu_->setAccessibleName(QStringLiteral("Couleur"));
  pictures(colourMenu_, kColourMenuPictures);
  // Casts 1..4 to Scheme. The option ticked at build matches scheme_, which is still its default
  // here. The menu is hidden before the scheme changes.
  for (int i = 1; i <= 4; ++i) {
    const auto s = static_cast<Scheme>(i);
    new OptionLabel(colourMenu_, QStringLiteral("Option%1").arg(i),
                    QString::fromLatin1(schemeColours(s).caption), optionPlace(i - 1), s == scheme_,
                    [this, s] {
                      hideMenu(colourMenu_);
                      applyScheme(s);
                    });
  }

  widthMenu_ = menu("Picture3", kWidthMenu);
  widthMenu_->setAccessibleName(QStringLiteral("Épaisseur de la courbe"));
  pictures(widthMenu_, kWidthMenuPictures);
  // The widths are named Option5 and Option6, continuing after the colour menu's Option1..4;
  // setCurveWidth finds them by these names.
  for (int w = 1; w <= 2; ++w)
    new OptionLabel(widthMenu_, QStringLiteral("Option%1").arg(4 + w),
                    QStringLiteral("courbe %1").arg(w), optionPlace(w - 1), w == curveWidthPx_,
                    [this, w] {
                      setCurveWidth(w);
                      hideMenu(widthMenu_);
                    });
}

void GraphWindow::buildHiddenElements() {
  const StandIns made = buildStandIns(client());
  values_ = made.values;
  logo1_ = made.logo1;
}

// Before any plot this is kNoCurveTitle.
QString GraphWindow::curveTitle() const { return title_->text(); }

// All three label roles share the scheme's label colour; label places and drawing order are the
// screen's, snapped to device pixels.
chart::Style GraphWindow::chartStyle() const {
  const SchemeColours& c = schemeColours(scheme_);
  chart::Style s;
  s.curve = c.curve;
  s.curveWidthPx = curveWidthPx_;
  s.axes = c.axes;
  s.grid = c.grid;
  s.repLabels = s.loadLabels = s.repsCaption = c.labels;
  s.loadLabelPlaces = &chart::kScreenLoadLabels;
  s.backToFront = chart::kScreenOrder;
  s.snapToDevicePixels = true;
  return s;
}

void GraphWindow::plot(int f) {
  // With no reader, every row reads as an empty string.
  const auto texts = curve::valueTexts(
      [this, f](int row) { return cells_ ? cells_(f, row).toStdString() : std::string(); });
  if (!texts) return;  // a cell is empty or not a number: the plot stays as it is
  // Each point's text goes into its field, then is parsed back. A text that does not parse leaves
  // that point's earlier value in segments_.
  for (int k = 1; k <= curve::kPoints; ++k) {
    QLineEdit* value = values_[static_cast<size_t>(k - 1)];
    value->setText(QString::fromStdString((*texts)[static_cast<size_t>(k - 1)]));
    // The field is the store: the segments are set from what it holds.
    if (const auto y = curve::ordinateOfText(value->text().toStdString()))
      curve::setPoint(segments_, k, *y);
  }
  title_->setText(toQString(formula(f).curveTitle));
  // Resizes the label to the new title's length.
  title_->adjustSize();
  area_->update();
  // The chart's text: its title and its points.
  area_->setAccessibleName(curveTitle());
  area_->setAccessibleDescription(pointsText());
  // The announcement is the title, then the points text, joined by ". ".
  speech::announce(this, curveTitle() + QStringLiteral(". ") + pointsText());
}

// Before any plot every field holds "0", so each point reads "… : 0 kg".
QString GraphWindow::pointsText() const {
  QStringList points;
  for (int k = 1; k <= curve::kPoints; ++k)
    points << QStringLiteral("%1 : %2 kg")
                  .arg(countText(k), values_[static_cast<size_t>(k - 1)]->text());
  return points.join(QStringLiteral(" ; "));
}

void GraphWindow::holdPrintButton(bool hold) { print_->holdPressed(hold); }

bool GraphWindow::closeMenus() {
  // Read before hiding, since hideMenu makes both menus invisible.
  const bool open = colourMenu_->isVisible() || widthMenu_->isVisible();
  hideMenu(colourMenu_);
  hideMenu(widthMenu_);
  return open;
}

void GraphWindow::hideMenu(QWidget* menu) {
  // The opener is read and cleared, so a later mouse opening does not send the focus back to a
  // stale button.
  auto* opener = qobject_cast<QWidget*>(menu->property("opener").value<QObject*>());
  menu->setProperty("opener", QVariant());
  // Checked before hide, because hiding moves the focus out of the menu.
  const bool hadFocus = menu->isAncestorOf(QApplication::focusWidget());
  menu->hide();
  // The focus was in the menu: back to the button that opened it.
  if (hadFocus && opener) opener->setFocus(Qt::OtherFocusReason);
}

void GraphWindow::applyScheme(Scheme s) {
  scheme_ = s;
  // An option that cannot be found by name is skipped.
  for (int i = 1; i <= 4; ++i)
    if (auto* o = colourMenu_->findChild<QWidget*>(QStringLiteral("Option%1").arg(i)))
      tellChecked(o, static_cast<Scheme>(i) == s);
  setColour(title_, QPalette::WindowText, schemeColours(s).title);
  // The panel pictures follow logo1 on every scheme change.
  schemePictures_ = logo1_->isChecked();
  panel_->update();
  area_->update();
}

void GraphWindow::setCurveWidth(int px) {
  curveWidthPx_ = px;
  for (int w = 1; w <= 2; ++w)
    if (auto* o = widthMenu_->findChild<QWidget*>(QStringLiteral("Option%1").arg(4 + w)))
      tellChecked(o, w == px);
  // Only the area draws the curve, so the panel is not repainted.
  area_->update();
}

}  // namespace trix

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

#include "ui/common/count_text.h"
#include "ui/shell/artwork.h"
#include "ui/shell/drag_strip.h"
#include "ui/shell/image_button.h"
#include "ui/shell/pressable.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/device_pixels.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/twips.h"
#include "engine/formulas.h"

namespace trix {

namespace {

constexpr int kClientWidth = 8655;
constexpr int kClientHeight = 8250;

// A menu option: acts on a click, a press and a release on the same label.
// From the keyboard, the open menu takes the focus: the arrow keys go from
// option to option, Space or Enter picks one.
class OptionLabel : public Caption {
  Q_OBJECT  // a class of its own, so that screen readers get its button interface
 public:
  OptionLabel(QWidget* parent, const QString& name, const QString& caption, QRect tw, bool checked,
              std::function<void()> onClick)
      : Caption(caption, parent), onClick_(std::move(onClick)) {
    setObjectName(name);
    setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
    setAlignment(Qt::AlignCenter);
    setColour(this, QPalette::WindowText, Qt::black);
    makeChoice(this, caption, checked);
    setFocusPolicy(Qt::NoFocus);  // reached with the arrow keys, not with Tab
  }

 protected:
  void mousePressEvent(QMouseEvent*) override { armed_ = true; }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const bool click = armed_ && rect().contains(e->position().toPoint());
    armed_ = false;
    if (click && onClick_) onClick_();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (isActivationKey(e)) {
      if (onClick_) onClick_();
      return;
    }
    const int step = e->key() == Qt::Key_Down ? 1 : e->key() == Qt::Key_Up ? -1 : 0;
    if (!step) return Caption::keyPressEvent(e);
    const QList<OptionLabel*> options =
        parentWidget()->findChildren<OptionLabel*>(Qt::FindDirectChildrenOnly);
    const auto at = options.indexOf(this);
    options[(at + step + options.size()) % options.size()]->setFocus(Qt::OtherFocusReason);
  }
  void focusInEvent(QFocusEvent* e) override {
    update();
    Caption::focusInEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    update();
    Caption::focusOutEvent(e);
  }
  void paintEvent(QPaintEvent* e) override {
    Caption::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    paintFocusMark(p, QRectF(rect()));
  }

 private:
  std::function<void()> onClick_;
  bool armed_ = false;
};

// Shape1: a white line around the chart panel, one logical pixel wide, on
// the device pixels that surround the panel's own at any ratio, so that
// neither covers the other nor leaves a seam between them. It lies behind
// the panel and reaches a pixel beyond its design rectangle on each side,
// room for the line wherever the panel's edges fall.
class ChartFrame : public QWidget {
 public:
  explicit ChartFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Shape1"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(twRect(225, 1545, 6950, 5870).adjusted(-1, -1, 1, 1));
  }
  void surround(const QWidget* panel) {
    panel_ = panel;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!panel_) return;
    QPainter p(this);
    const int width = devpx::lineWidth(p);
    const QRect panel(panel_->mapTo(parentWidget(), QPoint(0, 0)) - pos(), panel_->size());
    const QColor white(Qt::white);
    devpx::frameDevice(p, devpx::deviceRect(p, panel).adjusted(-width, -width, width, width), width,
                       {{white, white}});
  }

 private:
  const QWidget* panel_ = nullptr;
};

// Formula buttons from top to bottom: formula, label top, label height, and
// the numbers of its released and pressed images.
struct FormulaButton {
  int formula;
  int top;
  int height;
  int releasedImage;
  int pressedImage;
};
constexpr std::array<FormulaButton, 13> kFormulaButtons = {{
    {1, 1620, 315, 15, 16},
    {2, 2100, 315, 17, 18},
    {3, 2580, 315, 19, 20},
    {4, 3060, 315, 21, 22},
    {5, 3540, 315, 23, 24},
    {6, 4020, 315, 25, 26},
    {7, 4500, 315, 27, 28},
    {9, 4995, 300, 29, 30},
    {10, 5475, 300, 31, 32},
    {8, 5955, 300, 33, 34},
    {11, 6435, 300, 35, 36},
    {12, 6915, 300, 45, 46},
    {13, 7395, 300, 47, 48},
}};

QString imageName(int n) { return QStringLiteral("Image%1").arg(n); }

}  // namespace

QString plotButtonName(int f) {
  QString name = toQString(formula(f).curveTitle);
  name[0] = name[0].toLower();
  // The title's typo stays on screen; the spoken name says the right one.
  name.replace(QLatin1String("NCSA"), QLatin1String("NSCA"));
  // French elides "de" before a vowel: "de la formule d'Epley".
  static const QString vowels = QStringLiteral("AEIOUYÉaeiouyé");
  for (qsizetype i = name.indexOf(QLatin1String("de ")); i >= 0;
       i = name.indexOf(QLatin1String("de "), i + 1))
    if ((i == 0 || name[i - 1] == QLatin1Char(' ')) && i + 3 < name.size() &&
        vowels.contains(name[i + 3]))
      name.replace(i, 3, QStringLiteral("d'"));
  return QStringLiteral("Tracer la ") + name;
}

namespace {}  // namespace

GraphWindow::GraphWindow(CellReader cells, QWidget* parent)
    : FramedWindow(kClientWidth, kClientHeight, parent), cells_(std::move(cells)) {
  setObjectName(QStringLiteral("Form3"));
  setTitle(QStringLiteral("T.R.I.X. – Graphique"), false);
  setAttribute(Qt::WA_DeleteOnClose);
  setPlacement(Placement::SystemDefault);
  client()->setPainter(
      [](QPainter& p, const QRect& r) { art::paintGraphBackground(p, QRectF(r)); });

  buildChart();
  buildButtons();
  buildMenus();
  buildHiddenElements();

  captionLabel(client(), QStringLiteral("Label11"),
               QStringLiteral("Veuillez choisir une des formules disponibles pour en afficher "
                              "les résultats..."),
               QRect(840, 570, 0, 0), Qt::AlignLeft, windowFont(), QColor(Qt::black));
  auto* strip = new DragStrip(client());
  strip->setGeometry(twRect(0, 0, kClientWidth, art::kTitleBandTw));

  colourMenu_->raise();
  widthMenu_->raise();

  // Load: the "bleu" scheme with its pictures, whatever logo1 says.
  applyScheme(Scheme::Bleu);
  schemePictures_ = true;
}

void GraphWindow::buildChart() {
  auto* frame = new ChartFrame(client());
  panel_ = new ClientArea(client());
  panel_->setObjectName(QStringLiteral("Picture0"));
  panel_->setGeometry(twRect(240, 1560, 6920, 5840));
  frame->surround(panel_);
  static_cast<ClientArea*>(panel_)->setPainter([this](QPainter& p, const QRect& r) {
    p.fillRect(r, schemeColours(scheme_).background);
    if (schemePictures_)
      art::paintSchemePanel(p, QRectF(QPointF(0, 0), art::kSchemePanelPx), scheme_);
    else
      art::paintGraphBackground(p, QRectF(QPointF(0, 0), art::kGraphWindowPx));
  });

  area_ = new ClientArea(panel_);
  area_->setObjectName(QStringLiteral("Picture1"));
  area_->setGeometry(twRect(0, 480, chart::kWidth, chart::kHeight));
  static_cast<ClientArea*>(area_)->setPainter([this](QPainter& p, const QRect& r) {
    p.fillRect(r, schemeColours(scheme_).background);
    if (schemePictures_)
      art::paintSchemeChart(p, QRectF(QPointF(0, 0), art::kSchemeChartPx), scheme_);
    else  // the picture's top left corner at the area's
      art::paintGraphBackground(p, QRectF(QPointF(0, 0), art::kGraphWindowPx));
    p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    chart::paint(p, chartStyle(), segments_);
  });

  // Ctrl+S, and a right click on the chart panel: the printed page as a PDF file.
  auto* save = new QAction(QStringLiteral("Enregistrer en PDF…"), this);
  save->setObjectName(QStringLiteral("savePdf"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  save->setShortcutContext(Qt::WindowShortcut);
  addAction(save);
  panel_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(panel_, &QWidget::customContextMenuRequested, this, [this, save](QPoint at) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(save);
    menu->popup(panel_->mapToGlobal(at));
  });
  connect(save, &QAction::triggered, this, &GraphWindow::pdfRequested);

  title_ = captionLabel(panel_, QStringLiteral("Descriptif"), toQString(kNoCurveTitle),
                        QRect(1080, 150, 0, 0), Qt::AlignLeft, uiFont(11, true, true), Qt::white);
}

void GraphWindow::buildButtons() {
  using T = ImageButton::Trigger;
  auto wide = [this](const char* name, const char* caption, int left, int released, int pressed,
                     T trigger) {
    return new ImageButton(client(), QString::fromLatin1(name), QString::fromUtf8(caption),
                           QRect(left, 1035, 990, 300), QPoint(left, 960), FaceSize::Wide,
                           imageName(released), imageName(pressed), trigger);
  };
  auto* colour = wide("Graphique", "Couleur", 120, 9, 10, T::Press);
  auto* width = wide("Logo", "Visibilité", 1200, 37, 38, T::Press);
  auto* print = print_ = wide("Imprimer", "Imprimer", 2280, 40, 41, T::ReleaseThenFace);
  auto* close = wide("Tchao", "FERMER", 3360, 43, 44, T::Release);
  colour->setAccessibleName(QStringLiteral("Couleur"));
  width->setAccessibleName(QStringLiteral("Épaisseur de la courbe"));
  print->setAccessibleName(QStringLiteral("Imprimer"));
  close->setAccessibleName(QStringLiteral("Fermer"));
  // A menu opened from the keyboard takes the focus; it gives it back to
  // its button when it closes.
  auto openMenu = [this](ImageButton* button, QWidget* menu) {
    menu->show();
    if (button->pressedByKey()) {
      menu->setProperty("opener", QVariant::fromValue<QObject*>(button));
      menu->findChild<OptionLabel*>(QString(), Qt::FindDirectChildrenOnly)->setFocus();
    }
  };
  connect(colour, &ImageButton::triggered, this, [=, this] { openMenu(colour, colourMenu_); });
  connect(width, &ImageButton::triggered, this, [=, this] { openMenu(width, widthMenu_); });
  QWidget* previous = close;
  setTabOrder(colour, width);
  setTabOrder(width, print);
  setTabOrder(print, close);
  connect(print, &ImageButton::triggered, this, &GraphWindow::printRequested);
  connect(close, &ImageButton::triggered, this, &QWidget::close);

  captionLabel(client(), QStringLiteral("Label12"), QStringLiteral("Formules :"),
               QRect(7440, 1080, 0, 0), Qt::AlignLeft, uiFont(11, true), Qt::black);

  for (const FormulaButton& b : kFormulaButtons) {
    const int faceTop = b.top - (b.height == 315 ? 60 : 75);
    auto* button =
        new ImageButton(client(), QStringLiteral("Command%1").arg(b.formula),
                        toQString(formula(b.formula).buttonCaption),
                        QRect(7440, b.top, 990, b.height), QPoint(7440, faceTop), FaceSize::Wide,
                        imageName(b.releasedImage), imageName(b.pressedImage), T::Press);
    button->setAccessibleName(plotButtonName(b.formula));
    setTabOrder(previous, button);
    previous = button;
    connect(button, &ImageButton::triggered, this, [this, f = b.formula] { plot(f); });
  }
}

void GraphWindow::buildMenus() {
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
  auto pictures = [](QWidget* m, std::initializer_list<std::pair<int, int>> imagesTops) {
    QWidget* previous = nullptr;
    for (auto [image, top] : imagesTops) {
      auto* face = new FacePicture(FaceSize::Wide, true, m);
      face->setObjectName(imageName(image));
      face->move(twPoint(0, top));
      if (previous) face->stackUnder(previous);
      previous = face;
    }
  };

  colourMenu_ = menu("Picture2", QRect(120, 1350, 990, 1455));
  colourMenu_->setAccessibleName(QStringLiteral("Couleur"));
  pictures(colourMenu_, {{12, 0}, {11, 240}, {13, 720}, {14, 1080}});
  for (int i = 1; i <= 4; ++i) {
    const auto s = static_cast<Scheme>(i);
    new OptionLabel(colourMenu_, QStringLiteral("Option%1").arg(i),
                    QString::fromLatin1(schemeColours(s).caption),
                    QRect(0, 75 + 360 * (i - 1), 990, 300), s == scheme_, [this, s] {
                      hideMenu(colourMenu_);
                      applyScheme(s);
                    });
  }

  widthMenu_ = menu("Picture3", QRect(1200, 1350, 990, 735));
  widthMenu_->setAccessibleName(QStringLiteral("Épaisseur de la courbe"));
  pictures(widthMenu_, {{39, 0}, {42, 240}});
  for (int w = 1; w <= 2; ++w)
    new OptionLabel(widthMenu_, QStringLiteral("Option%1").arg(4 + w),
                    QStringLiteral("courbe %1").arg(w), QRect(0, 75 + 360 * (w - 1), 990, 300),
                    w == curveWidthPx_, [this, w] {
                      setCurveWidth(w);
                      hideMenu(widthMenu_);
                    });
}

void GraphWindow::buildHiddenElements() {
  // Below and right of the client area: they exist but are never seen.
  for (int k = 1; k <= curve::kPoints; ++k) {
    auto* value = new QLineEdit(QStringLiteral("0"), client());
    value->setObjectName(QStringLiteral("Graph%1").arg(k));
    value->setReadOnly(true);
    value->setAlignment(Qt::AlignCenter);
    value->setFocusPolicy(Qt::NoFocus);
    value->setGeometry(twRect(1320 + 600 * (k - 1), 8640, 495, 285));
    value->hide();  // nor shown to screen readers
    values_[static_cast<size_t>(k - 1)] = value;
  }
  // Image1 .. Image8: the panel and chart pictures of each scheme, stretched.
  for (int i = 0; i < 8; ++i) {
    auto* holder = new ClientArea(client());
    holder->setObjectName(imageName(i + 1));
    holder->setGeometry(twRect(1200 + 840 * i, 9000, 795, 480));
    const auto s = static_cast<Scheme>(i / 2 + 1);
    const bool chartPicture = i % 2;
    holder->setPainter([s, chartPicture](QPainter& p, const QRect& r) {
      if (chartPicture)
        art::paintSchemeChart(p, QRectF(r), s);
      else
        art::paintSchemePanel(p, QRectF(r), s);
    });
    holder->hide();
  }
  const struct {
    const char* name;
    QPoint at;
    bool ticked;
  } boxes[] = {
      {"logo1", {9120, 960}, true},
      {"logo2", {9120, 1200}, false},
      {"Logo3", {9960, 960}, false},
      {"Logo4", {9960, 1200}, false},
  };
  for (const auto& b : boxes) {
    auto* box = new QCheckBox(QString::fromLatin1(b.name), client());
    box->setObjectName(QString::fromLatin1(b.name));
    box->move(twPoint(b.at.x(), b.at.y()));
    box->setChecked(b.ticked);
    box->setFocusPolicy(Qt::NoFocus);  // never seen: out of the Tab cycle
    box->hide();
    if (b.ticked) logo1_ = box;
  }
}

QString GraphWindow::curveTitle() const { return title_->text(); }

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
  const auto texts = curve::valueTexts(
      [this, f](int row) { return cells_ ? cells_(f, row).toStdString() : std::string(); });
  if (!texts) return;  // a cell is empty or not a number: the plot stays as it is
  for (int k = 1; k <= curve::kPoints; ++k) {
    QLineEdit* value = values_[static_cast<size_t>(k - 1)];
    value->setText(QString::fromStdString((*texts)[static_cast<size_t>(k - 1)]));
    // The field is the store: the segments are set from what it holds.
    if (const auto y = curve::ordinateOfText(value->text().toStdString()))
      curve::setPoint(segments_, k, *y);
  }
  title_->setText(toQString(formula(f).curveTitle));
  title_->adjustSize();
  area_->update();
  // The chart's text: its title and its points.
  area_->setAccessibleName(curveTitle());
  area_->setAccessibleDescription(pointsText());
  speech::announce(this, curveTitle() + QStringLiteral(". ") + pointsText());
}

QString GraphWindow::pointsText() const {
  QStringList points;
  for (int k = 1; k <= curve::kPoints; ++k)
    points << QStringLiteral("%1 : %2 kg")
                  .arg(countText(k), values_[static_cast<size_t>(k - 1)]->text());
  return points.join(QStringLiteral(" ; "));
}

void GraphWindow::holdPrintButton(bool hold) { print_->holdPressed(hold); }

bool GraphWindow::closeMenus() {
  const bool open = colourMenu_->isVisible() || widthMenu_->isVisible();
  hideMenu(colourMenu_);
  hideMenu(widthMenu_);
  return open;
}

void GraphWindow::hideMenu(QWidget* menu) {
  auto* opener = qobject_cast<QWidget*>(menu->property("opener").value<QObject*>());
  menu->setProperty("opener", QVariant());
  const bool hadFocus = menu->isAncestorOf(QApplication::focusWidget());
  menu->hide();
  // The focus was in the menu: back to the button that opened it.
  if (hadFocus && opener) opener->setFocus(Qt::OtherFocusReason);
}

void GraphWindow::applyScheme(Scheme s) {
  scheme_ = s;
  for (int i = 1; i <= 4; ++i)
    if (auto* o = colourMenu_->findChild<QWidget*>(QStringLiteral("Option%1").arg(i)))
      tellChecked(o, static_cast<Scheme>(i) == s);
  setColour(title_, QPalette::WindowText, schemeColours(s).title);
  schemePictures_ = logo1_->isChecked();
  panel_->update();
  area_->update();
}

void GraphWindow::setCurveWidth(int px) {
  curveWidthPx_ = px;
  for (int w = 1; w <= 2; ++w)
    if (auto* o = widthMenu_->findChild<QWidget*>(QStringLiteral("Option%1").arg(4 + w)))
      tellChecked(o, w == px);
  area_->update();
}

}  // namespace trix

#include "graph_window.moc"

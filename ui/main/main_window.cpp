#include "ui/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <array>

#include "ui/main/formula_captions.h"
#include "ui/main/grid_geometry.h"
#include "ui/main/grid_table.h"
#include "ui/main/load_field.h"
#include "ui/main/reps_list.h"
#include "ui/main/result_grid.h"
#include "ui/main/warning_overlay.h"
#include "ui/common/count_text.h"
#include "ui/shell/artwork.h"
#include "ui/shell/drag_strip.h"
#include "ui/shell/image_button.h"
#include "ui/shell/speech.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/labels.h"
#include "ui/toolkit/style.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/twips.h"
#include "platform/numtext.h"

namespace trix {

namespace {

// The window's layout, in twips of the client area: left, top, width and
// height; a label of zero size fits its text.
namespace place {

constexpr QRect kTitle(960, 570, 0, 0);
constexpr QRect kDragStrip(840, 0, 11895, art::kTitleBandTw);
// Panels behind the input line and behind the information text; the bottom
// band runs from its top to the window's foot.
constexpr QRect kInputPanel(1935, 4725, 9825, 465);
constexpr QRect kInfoPanel(1935, 5565, 9825, 1605);
constexpr int kBottomBandTop = 7245;
// The input line.
constexpr QRect kLoadLabel(2040, 4845, 0, 0);
constexpr QRect kRepsLabel(7200, 4845, 0, 0);
constexpr QRect kLoad(5280, 4800, 975, 315);
constexpr QRect kReps(10800, 4800, 735, 315);
// The two warning lines along the bottom.
constexpr QRect kFirstWarning(240, 7320, 12570, 225);
constexpr QRect kSecondWarning(720, 7680, 12060, 225);
// The row captions, right-aligned left of their rows; the caption of 15
// repetitions stands lower than its row.
constexpr int kRowCaptionLeft = 120;
constexpr int kRowCaptionWidth = 705;
constexpr int kRowCaptionHeight = 225;
constexpr int kFifteenCaptionTop = 5790;

// The title band's buttons, left to right: name, caption, label, face,
// face size, released and pressed pictures, and the name a screen reader
// says.
struct TitleButton {
  const char* name;
  const char* caption;
  QRect label;
  QPoint face;
  FaceSize size;
  const char* released;
  const char* pressed;
  const char* spoken;
};
// clang-format off
constexpr std::array<TitleButton, 4> kTitleButtons = {{
    {"Moa",       "?",         {9840, 135, 375, 285},  {9840, 60},  FaceSize::Small,
     "Image7", "Image8", "Aide"},
    {"Graphique", "graphique", {10275, 135, 990, 285}, {10275, 60}, FaceSize::Wide,
     "Image3", "Image4", "Afficher le graphique"},
    {"BDA",       "bordure",   {11325, 135, 975, 285}, {11325, 60}, FaceSize::Wide,
     "Image2", "Image5", "Changer la bordure des cases"},
    {"Quitter",   "X",         {12405, 135, 345, 285}, {12390, 60}, FaceSize::Small,
     "Image1", "Image6", "Quitter"},
}};
// clang-format on

}  // namespace place

void paintBackground(QPainter& p, const QRect& r) {
  const QRectF all(r);
  // Under a clip (the grid between its cells) only the parts it meets, with
  // a margin for their soft edges.
  const QRectF within = p.hasClipping() ? p.clipBoundingRect().adjusted(-2, -2, 2, 2) : all;
  const auto paint = [&within](const QRectF& part, auto&& draw) {
    if (part.intersects(within)) draw(part);
  };
  art::paintBody(p, all);
  paint(QRectF(0, 0, all.width(), art::kTitleBandPx),
        [&p](const QRectF& part) { art::paintTitleBand(p, part); });
  // Behind the input line and behind the information panel.
  for (const QRect& panel : {place::kInputPanel, place::kInfoPanel}) {
    paint(twRectF(panel), [&p](const QRectF& part) { art::paintPanel(p, part); });
  }
  const double bandTop = pxF(place::kBottomBandTop);
  paint(QRectF(0, bandTop, all.width(), all.height() - bandTop),
        [&p](const QRectF& part) { art::paintBottomBand(p, part); });
}

}  // namespace

void showMessageBox(QWidget* parent, const Message& message) {
  QMessageBox box(QMessageBox::Information, QString::fromStdString(message.title),
                  displayText(message.prompt), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // the prompt may repeat what the user typed
  box.exec();
}

MainWindow::MainWindow(QWidget* parent)
    : FramedWindow(kClientWidthTw, kClientHeightTw, parent), presentMessage_(showMessageBox) {
  setObjectName(QStringLiteral("Form1"));
  ClientArea* c = client();
  c->setPainter(paintBackground);

  title_ = captionLabel(c, QStringLiteral("Label27"), toQString(kGridTitleDesign), place::kTitle,
                        Qt::AlignLeft, windowFont(), QColor(colour::kBlack));
  captions_ = new FormulaCaptions(c);
  buildRowCaptions();
  grid_ = new ResultGrid(c);         // owned by the client area
  overlay_ = new WarningOverlay(c);  // in front of the cells
  grid_->setCover(overlay_);
  buildInputLine();
  buildWarnings();
  buildTitleBand();

  // The computation's entry point, never seen: an action rather than a
  // hidden button, which would load a whole button class for nothing.
  compute_ = new QAction(QStringLiteral("GOGOGO"), this);
  compute_->setObjectName(QStringLiteral("GOGOGO"));
  connect(compute_, &QAction::triggered, this, [this] {
    session_.compute();
    showModel();
  });

  // The whole grid to the clipboard, from anywhere in the window and from a
  // cell's context menu; usable while a cell shows something.
  copyTable_ = new QAction(QStringLiteral("Copier le tableau"), this);
  copyTable_->setObjectName(QStringLiteral("copyTable"));
  copyTable_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyTable_->setShortcutContext(Qt::WindowShortcut);
  copyTable_->setEnabled(false);
  grid_->addAction(copyTable_);
  connect(copyTable_, &QAction::triggered, this, &MainWindow::copyTable);
  // The same keys on an empty grid: nothing is copied, and a screen reader
  // says why. Exactly one of the two actions is enabled at a time.
  nothingToCopy_ = new QAction(this);
  nothingToCopy_->setObjectName(QStringLiteral("nothingToCopy"));
  nothingToCopy_->setShortcut(copyTable_->shortcut());
  nothingToCopy_->setShortcutContext(Qt::WindowShortcut);
  addAction(nothingToCopy_);
  connect(nothingToCopy_, &QAction::triggered, this, [this] {
    speech::announce(this, QStringLiteral("Le tableau est vide : rien à copier."));
  });

  resultsTimer_ = new QTimer(this);
  resultsTimer_->setObjectName(QStringLiteral("resultsTimer"));
  resultsTimer_->setSingleShot(true);
  connect(resultsTimer_, &QTimer::timeout, this, &MainWindow::tellResults);

  session_.onLoadRewritten = [this](const std::string& text) {
    const QSignalBlocker block(load_);
    load_->setText(QString::fromStdString(text));
    reps_->setEnabled(session_.repsEnabled());
  };

  grid_->cell(1, 1)->setFocus();
  // Tab: the grid, the load, the count, the title band's buttons and the
  // formula captions, left to right, then the grid again.
  QList<QWidget*> cycle{grid_, load_, reps_};
  for (QWidget* b : titleButtons_) cycle << b;
  for (const int f : kScreenOrder) cycle << captions_->firstLine(f);
  for (qsizetype i = 1; i < cycle.size(); ++i) setTabOrder(cycle[i - 1], cycle[i]);
}

MainWindow::~MainWindow() = default;

void MainWindow::showEvent(QShowEvent* e) {
  FramedWindow::showEvent(e);
  // The blink and the overlay's pictures count from the moment the user gets
  // the window, however early it was built.
  if (!timersStarted_) {
    timersStarted_ = true;
    blinkTimer_->start();
    overlay_->timer()->start();
  }
}

void MainWindow::prepareFirstShow() {
  ensurePolished();
  createPlaced();
  // One rendering off screen fills the font and gradient caches, so the
  // first paint on screen only draws.
  grab();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  emit quitRequested();
  FramedWindow::closeEvent(e);
}

void MainWindow::buildTitleBand() {
  QWidget* c = client();
  auto* strip = new DragStrip(c);
  strip->setGeometry(twRect(place::kDragStrip));
  for (std::size_t i = 0; i < place::kTitleButtons.size(); ++i) {
    const place::TitleButton& b = place::kTitleButtons[i];
    titleButtons_[i] = new ImageButton(
        c, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.label, b.face, b.size,
        QString::fromLatin1(b.released), QString::fromLatin1(b.pressed));
    titleButtons_[i]->setAccessibleName(QString::fromUtf8(b.spoken));
  }
  strip->lower();
  auto* const about = titleButtons_[0];
  graph_ = titleButtons_[1];
  frames_ = titleButtons_[2];
  auto* const quit = titleButtons_[3];
  frames_->setProperty("tag", QStringLiteral("1"));
  graph_->setEnabled(false);
  connect(about, &ImageButton::triggered, this, &MainWindow::aboutRequested);
  connect(graph_, &ImageButton::triggered, this, &MainWindow::graphRequested);
  connect(frames_, &ImageButton::triggered, this, &MainWindow::toggleFrames);
  connect(quit, &ImageButton::triggered, this, &MainWindow::quitRequested);
  // The graph button may be used while the first result cell holds a text.
  connect(grid_->cell(1, 1), &ResultCell::textChanged, this,
          [this](const QString& text) { graph_->setEnabled(!text.isEmpty()); });
}

void MainWindow::buildRowCaptions() {
  static constexpr const char* kNames[] = {"",        "Label3",  "Label4",  "Label5",  "Label6",
                                           "Label7",  "Label8",  "Label9",  "Label10", "Label11",
                                           "Label12", "Label36", "Label35", "Label34", "Label33",
                                           "Label32", "Label31", "Label30", "Label29", "Label28"};
  for (int k = 1; k <= kMaxReps; ++k) {
    const int top = k == 15 ? place::kFifteenCaptionTop : grid_tw::rowTop(k);
    auto* l = new QLabel(displayText(rowCaption(k)), client());
    l->setObjectName(QString::fromLatin1(kNames[k]));
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setGeometry(
        twRect(place::kRowCaptionLeft, top, place::kRowCaptionWidth, place::kRowCaptionHeight));
  }
}

void MainWindow::buildInputLine() {
  QWidget* c = client();
  captionLabel(c, QStringLiteral("Label1"),
               QString::fromUtf8("Quel poids avez-vous soulevé ? (Kg)"), place::kLoadLabel,
               Qt::AlignLeft, windowFont(), QColor(colour::kBlack));
  QLabel* repsLabel = captionLabel(
      c, QStringLiteral("Label2"), QString::fromUtf8("Combien de reps avez-vous effectuées ?"),
      place::kRepsLabel, Qt::AlignLeft, windowFont(), QColor(colour::kBlack));

  load_ = new LoadField(c);
  load_->setObjectName(QStringLiteral("T1"));
  load_->setAccessibleName(QStringLiteral("Poids soulevé (kg)"));
  load_->setGeometry(twRect(place::kLoad));
  load_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  load_->setFont(uiFont(11, true));
  QPalette lp = load_->palette();
  lp.setColor(QPalette::Text, QColor(colour::kBlue));
  lp.setColor(QPalette::Base, lp.color(QPalette::Window));
  load_->setPalette(lp);

  reps_ = new RepsList(c);
  reps_->setObjectName(QStringLiteral("C1"));
  reps_->setAccessibleName(QStringLiteral("Nombre de répétitions"));
  // Where a list's accessible name is its value (Linux), its label names it.
  repsLabel->setBuddy(reps_);
  reps_->setGeometry(twRect(place::kReps));
  reps_->setFont(uiFont(11, true));
  for (int k = 1; k <= kMaxReps; ++k) reps_->addItem(QString::number(k));
  reps_->setCurrentIndex(-1);
  reps_->setEnabled(false);

  blinkTimer_ = new QTimer(this);
  blinkTimer_->setObjectName(QStringLiteral("Timer1"));
  blinkTimer_->setInterval(500);
  connect(blinkTimer_, &QTimer::timeout, this, &MainWindow::blink);

  connect(load_, &LoadField::clicked, this, &MainWindow::stopBlinking);
  connect(load_, &QLineEdit::textChanged, this, &MainWindow::loadTextChanged);
  connect(reps_, qOverload<int>(&QComboBox::activated), this, &MainWindow::repsPicked);
}

void MainWindow::buildWarnings() {
  QWidget* c = client();
  auto* first = new QLabel(QStringLiteral("CES CALCULS RESTENT APPROXIMATIFS"), c);
  first->setObjectName(QStringLiteral("Label39"));
  first->setGeometry(twRect(place::kFirstWarning));
  setColour(first, QPalette::WindowText, QColor(colour::kMarkRed));
  auto* second =
      new QLabel(QStringLiteral("ILS NE SONT VALABLES QUE SI VOUS TRAVAILLEZ TOUTES LES FILIERES "
                                "(S'HABITUER AU \"LOURD\")"),
                 c);
  second->setObjectName(QStringLiteral("Label40"));
  second->setGeometry(twRect(place::kSecondWarning));
  setColour(second, QPalette::WindowText, QColor(colour::kGrey));
  for (QLabel* l : {first, second}) {
    l->setFont(uiFont(11, true));
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
  }
}

QString MainWindow::cellText(int formula, int row) const {
  const ResultCell* c = grid_->cell(formula, row);
  return c ? c->text() : QString();
}

CellReader MainWindow::cellReader() const {
  return [this](int f, int k) { return cellText(f, k); };
}

void MainWindow::loadTextChanged(const QString& text) {
  session_.setLoadText(text.toStdString());
  reps_->setEnabled(session_.repsEnabled());
  showModel();
}

void MainWindow::repsPicked(int index) {
  const PickOutcome outcome = session_.pick(index + 1);
  showModel();
  if (outcome.message) {
    // The box speaks for itself.
    resultsTimer_->stop();
    if (presentMessage_) presentMessage_(this, *outcome.message);
    return;
  }
  // Every pick computes, but a count typed on the closed list ("1" then "2")
  // picks on each key: the results are told once the picks stop.
  resultsTimer_->start(QApplication::keyboardInputInterval());
}

// One short sentence for the last pick, with the overlay's warning when the
// overlay has appeared since results were last told.
void MainWindow::tellResults() {
  resultsTimer_->stop();  // told now: nothing is left to tell later
  const auto reps = session_.selectedReps();
  if (!reps) return;
  QString sentence = resultsSentence(session_.grid(), *reps);
  if (sentence.isEmpty()) return;
  const bool overlay = session_.grid().overlayVisible;
  if (overlay && !overlayTold_) sentence += QLatin1Char(' ') + WarningOverlay::spokenWarning();
  overlayTold_ = overlay;
  speech::announce(this, sentence);
}

QString resultsSentence(const GridModel& grid, int reps) {
  const auto range = maxiRange(grid);
  if (!range) return {};
  const QString count = countText(reps);
  const QString low = QString::fromStdString(range->lowest);
  const QString high = QString::fromStdString(range->highest);
  return QStringLiteral("Résultats pour %1 : maxi théorique ").arg(count) +
         (low == high ? low + QStringLiteral(" kg.")
                      : QStringLiteral("de %1 à %2 kg.").arg(low, high));
}

void MainWindow::showModel() {
  const GridModel& m = session_.grid();
  grid_->display(m);
  const QString title = QString::fromStdString(m.title);
  if (title_->text() != title) {
    title_->setText(title);
    title_->adjustSize();
  }
  setColour(title_, QPalette::WindowText, QColor(m.titleRed ? colour::kMarkRed : colour::kBlack));
  QFont tf = title_->font();
  if (tf.bold() != m.titleBold) {
    tf.setBold(m.titleBold);
    title_->setFont(tf);
  }
  if (overlay_->isHidden() == m.overlayVisible) {
    const QRect covering = overlay_->geometry();
    overlay_->setVisible(m.overlayVisible);
    tellCovering(*grid_, covering, m.overlayVisible);
  }
  const bool empty = table().empty();
  copyTable_->setEnabled(!empty);
  nothingToCopy_->setEnabled(empty);
  if (empty) {
    // Nothing left to tell: no sentence waits, and the last one is taken back.
    resultsTimer_->stop();
    speech::withdraw(this);
  }
}

GridTable MainWindow::table() const {
  return gridTable(*grid_, QString::fromStdString(session_.loadText()),
                   session_.selectedReps().value_or(0));
}

void MainWindow::copyTable() {
  const GridTable t = table();
  if (t.empty()) return;
  QGuiApplication::clipboard()->setMimeData(tableMimeData(t));
  speech::announce(this, QStringLiteral("Tableau copié"));
}

void MainWindow::blink() {
  QPalette pal = load_->palette();
  const bool attention = pal.color(QPalette::Base).rgb() == QColor(colour::kAttention).rgb();
  pal.setColor(QPalette::Base, QColor(attention ? colour::kWhite : colour::kAttention));
  load_->setPalette(pal);
}

void MainWindow::stopBlinking() {
  if (!blinkTimer_->isActive()) return;
  blinkTimer_->stop();
  setColour(load_, QPalette::Base, QColor(colour::kWhite));
}

void MainWindow::toggleFrames() {
  const auto tag = parseNumber(frames_->property("tag").toString().toStdString());
  frames_->setProperty("tag", tag && *tag == 1 ? QStringLiteral("0") : QStringLiteral("1"));
  const auto now = parseNumber(frames_->property("tag").toString().toStdString());
  grid_->setSunken(!(now && *now == 0));
}

placement::InSight MainWindow::keepInSight() const {
  placement::InSight keep;
  const auto inWindow = [this](const QWidget* w) {
    return QRect(w->mapTo(this, QPoint()), w->size());
  };
  keep.essentials << inWindow(load_) << inWindow(reps_);
  for (const ImageButton* b : titleButtons_) keep.essentials << inWindow(b);
  for (int f = 1; f <= kFormulaCount; ++f) {
    QRect column;
    for (int k = 1; k <= kMaxReps; ++k)
      if (const ResultCell* c = grid_->cell(f, k)) column |= c->geometry();
    keep.columns << column.translated(client()->pos());
  }
  return keep;
}

}  // namespace trix

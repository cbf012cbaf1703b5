#include "ui/print/print_sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "engine/formulas.h"
#include "engine/grid.h"
#include "platform/dates.h"
#include "platform/qt/style.h"
#include "platform/qt/twips.h"
#include "ui/graph/chart.h"
#include "ui/graph/graph_window.h"
#include "ui/labels.h"
#include "ui/shell/artwork.h"

namespace trix {

namespace {

const QColor kRed = QColor::fromRgb(fromBgr(0x000000FF));
const QColor kGrey = QColor::fromRgb(fromBgr(0x00808080));

constexpr int kTableLeft = 1080;
constexpr int kTableTop = 9840;
constexpr int kTableBorderPx = 2;  // sunken border of the table panel

// Column captions: names and lefts of the first and second lines; width 0
// fits the text.
struct ColumnCaption {
  int formula;
  const char* name1;
  int left1;
  const char* name2;
  int left2;
  int width;
};
constexpr std::array<ColumnCaption, 13> kColumnCaptions = {{
    {1, nullptr, 0, "Label37", 1200, 0},
    {2, nullptr, 0, "Label38", 2160, 0},
    {3, nullptr, 0, "Label39", 2880, 0},
    {4, "Label41", 3585, "Label40", 3600, 735},
    {5, "Label42", 4260, "Label43", 4260, 855},
    {6, "Label44", 5115, "Label45", 5115, 735},
    {7, nullptr, 0, "Label46", 5850, 0},
    {9, nullptr, 0, "Label48", 6700, 0},
    {10, nullptr, 0, "Label47", 7560, 0},
    {8, nullptr, 0, "Label49", 8280, 0},
    {11, "Label52", 9000, "Label50", 9000, 735},
    {12, nullptr, 0, "Label51", 9720, 0},
    {13, nullptr, 0, "Label53", 10740, 0},
}};
constexpr std::array<const char*, 10> kRowCaptionNames = {
    "Label18", "Label28", "Label29", "Label30", "Label31",
    "Label32", "Label33", "Label34", "Label35", "Label36"};

// A picture of the sheet: painted by a routine that serves the screen and
// the printer alike.
class SheetPicture : public QWidget {
 public:
  using Paint = std::function<void(QPainter&, const QRectF&)>;
  SheetPicture(QWidget* parent, const char* name, QRect tw, Paint paint)
      : QWidget(parent), paint_(std::move(paint)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(twRect(tw.x(), tw.y(), tw.width(), tw.height()));
  }
  void paintOn(QPainter& p) const { paint_(p, QRectF(QPointF(0, 0), QSizeF(size()))); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paintOn(p);
  }

 private:
  Paint paint_;
};

// Paints the children of `parent` as vectors, back to front: pictures with
// their own routine, labels and cells as their text in their colours.
void paintChildren(QPainter& p, const QWidget* parent) {
  for (const QObject* o : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || w->isHidden()) continue;
    p.save();
    p.translate(w->pos());
    const QRectF box(QPointF(0, 0), QSizeF(w->size()));
    if (const auto* picture = dynamic_cast<const SheetPicture*>(w)) {
      p.setClipRect(box);
      picture->paintOn(p);
      p.setClipping(false);
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      p.setFont(l->font());
      p.setPen(l->palette().color(QPalette::WindowText));
      p.drawText(box, static_cast<int>(l->alignment()), l->text());
    } else if (const auto* c = qobject_cast<const QLineEdit*>(w)) {
      p.fillRect(box, c->palette().color(QPalette::Base));
      p.setFont(c->font());
      p.setPen(c->palette().color(QPalette::Text));
      p.drawText(box.adjusted(2, 0, -3, 0), static_cast<int>(c->alignment()), c->text());
    }
    paintChildren(p, w);
    p.restore();
  }
}

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect tw,
              Qt::Alignment align, const QFont& font, const QColor& colour) {
  return captionLabel(parent, QString::fromLatin1(name), caption, tw, align, font, colour);
}

chart::Style sheetChartStyle() {
  chart::Style s;
  s.curve = kRed;
  s.curveWidthPx = 2;
  s.axes = QColor::fromRgb(fromBgr(0x00C0C0C0));
  s.axisWidthPx = 2;
  s.topFrameWidthPx = 1;
  s.grid = QColor::fromRgb(fromBgr(0x00E0E0E0));
  s.repLabels = s.repsCaption = Qt::black;
  s.loadLabels = QColor::fromRgb(fromBgr(0x00404040));
  s.loadLabelPlaces = &chart::kSheetLoadLabels;
  s.backToFront = chart::kSheetOrder;
  return s;
}

}  // namespace

PrintServices PrintServices::system() {
  PrintServices s;
  s.now = [] { return QDateTime::currentDateTime(); };
  s.defaultPrinter = []() -> std::unique_ptr<QPrinter> {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  };
  s.offerPdf = [](QWidget* parent, const QString& message) {
    return QMessageBox::question(parent, QStringLiteral("Impression"), message,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
  };
  s.choosePdfFile = [](QWidget* parent, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Enregistrer la page en PDF"),
                                        QDir::home().filePath(suggestedName),
                                        QStringLiteral("Documents PDF (*.pdf)"));
  };
  s.tell = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Impression"), message);
  };
  return s;
}

PrintSheet::PrintSheet(PrintServices services)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      services_(std::move(services)) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(QStringLiteral("Form5"));
  setFont(windowFont());
  setFixedSize(twSize(kWidthTw, kHeightTw));

  new SheetPicture(this, "Image1", QRect(4800, 240, 1500, 1515),
                   [](QPainter& p, const QRectF& r) { art::paintEmblem(p, r); });

  const QFont font = windowFont();
  label(this, "Label12", QStringLiteral("T.R.I.X."), QRect(120, 2040, 10935, 195),
        Qt::AlignHCenter, uiFont(11, true), QColor::fromRgb(fromBgr(0x000000C0)));
  title_ = label(this, "Label11", text(kNoCurveTitle), QRect(120, 2400, 10935, 195),
                 Qt::AlignHCenter, font, kRed);
  date_ = label(this, "LabelDate", QString(), QRect(120, 2880, 0, 0), Qt::AlignLeft, font, kGrey);
  time_ = label(this, "LabelHeure", QString(), QRect(10560, 2880, 0, 0), Qt::AlignRight, font,
                kGrey);

  chart_ = new SheetPicture(this, "Picture1", QRect(2040, 3120, chart::kWidth, 5475),
                            [this](QPainter& p, const QRectF& r) {
                              p.fillRect(r, Qt::white);
                              p.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
                              chart::paint(p, sheetChartStyle(), segments_);
                            });

  label(this, "Label11b", text(kGridTitleDesign), QRect(120, 9000, 10935, 195), Qt::AlignHCenter,
        font, kRed);

  const QFont small = smallFont();
  for (const ColumnCaption& c : kColumnCaptions) {
    const Formula& f = formula(c.formula);
    if (c.name1)
      label(this, c.name1, text(f.sheetLine1), QRect(c.left1, 9360, c.width, 195),
            Qt::AlignHCenter, small, Qt::black);
    label(this, c.name2, text(f.sheetLine2), QRect(c.left2, 9600, c.width, 195), Qt::AlignHCenter,
          small, Qt::black);
  }
  for (int k = 1; k <= 10; ++k)
    label(this, kRowCaptionNames[static_cast<size_t>(k - 1)], text(rowCaption(k)),
          QRect(240, 9960 + 360 * (k - 1), 705, 195), Qt::AlignRight, font, Qt::black);

  // The table panel: light grey with a sunken border; cells are placed
  // inside the border.
  auto* table = new SheetPicture(this, "Picture2", QRect(kTableLeft, kTableTop, 10380, 3830),
                                 [](QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor::fromRgb(fromBgr(0x00E0E0E0)));
    const QRectF o = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF i = o.adjusted(1, 1, -1, -1);
    auto frame = [&p](const QRectF& b, const QColor& topLeft, const QColor& bottomRight) {
      p.setPen(topLeft);
      p.drawLine(b.bottomLeft(), b.topLeft());
      p.drawLine(b.topLeft(), b.topRight());
      p.setPen(bottomRight);
      p.drawLine(b.topRight(), b.bottomRight());
      p.drawLine(b.bottomRight(), b.bottomLeft());
    };
    frame(o, QColor(128, 128, 128), QColor(255, 255, 255));
    frame(i, QColor(64, 64, 64), QColor(212, 208, 200));
  });
  for (size_t col = 0; col < kSheetOrder.size(); ++col) {
    const int f = kSheetOrder[col];
    for (int k = 1; k <= 10; ++k) {
      auto* cell = new QLineEdit(table);
      cell->setObjectName(QString::fromStdString(cellName(f, k)));
      cell->setReadOnly(true);
      cell->setFrame(false);
      cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      cell->setFont(small);
      QPalette pal = cell->palette();
      pal.setColor(QPalette::Base, Qt::white);
      pal.setColor(QPalette::Text, Qt::black);
      cell->setPalette(pal);
      cell->setGeometry(twRect(120 + 780 * static_cast<int>(col), 120 + 360 * (k - 1), 750, 315)
                            .translated(kTableBorderPx, kTableBorderPx));
      cells_[static_cast<size_t>(f)][static_cast<size_t>(k)] = cell;
    }
  }
}

QLineEdit* PrintSheet::cell(int f, int row) const {
  return cells_.at(static_cast<size_t>(f)).at(static_cast<size_t>(row));
}

QString PrintSheet::pdfName(const QDate& date) {
  return QStringLiteral("trix-%1.pdf").arg(date.toString(QStringLiteral("yyyy-MM-dd")));
}

void PrintSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintPage(p, false);
}

void PrintSheet::paintPage(QPainter& p, bool withElements) const {
  p.fillRect(rect(), Qt::white);
  // Line1: a grey rule under the title.
  p.setPen(QPen(QColor::fromRgb(fromBgr(0x00C0C0C0)), 1));
  p.drawLine(QPointF(0, pxF(2760) + 0.5), QPointF(pxF(11400), pxF(2760) + 0.5));
  if (withElements) paintChildren(p, this);
}

void PrintSheet::fill(const QString& curveTitle, const curve::Segments& segments,
                      const CellReader& cells, const QDateTime& now) {
  title_->setText(curveTitle);
  const QDate d = now.date();
  const QTime t = now.time();
  date_->setText(QString::fromStdString(formatFrenchDate(d.year(), d.month(), d.day())));
  date_->adjustSize();
  time_->setText(QString::fromStdString(formatTime(t.hour(), t.minute(), t.second())));
  time_->adjustSize();
  segments_ = segments;
  chart_->update();

  for (int f = 1; f <= kFormulaCount; ++f)
    for (int k = 1; k <= 10; ++k) {
      QLineEdit* c = cell(f, k);
      c->setText(cells ? cells(f, k) : QString());
      setColour(c, QPalette::Text, Qt::black);  // no mark of an earlier print survives
    }
  for (int k = 1; k <= 10; ++k)
    if (cell(1, k)->text() == cell(2, k)->text())
      for (int f = 1; f <= kFormulaCount; ++f) setColour(cell(f, k), QPalette::Text, kRed);
  if (const int plotted = formulaForCurveTitle(curveTitle.toStdString()))
    for (int k = 1; k <= 10; ++k) setColour(cell(plotted, k), QPalette::Text, kRed);
}

bool PrintSheet::render(QPrinter& printer) {
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The painter's origin is the top left of the printable area; one pixel
  // of the sheet is 15 twips, 1440 twips an inch.
  const double dotsPerPixel = printer.resolution() * kTwipsPerPixel / 1440.0;
  const double fit = std::min({1.0, printer.width() / (width() * dotsPerPixel),
                               printer.height() / (height() * dotsPerPixel)});
  p.scale(dotsPerPixel * fit, dotsPerPixel * fit);
  p.setRenderHint(QPainter::Antialiasing);
  paintPage(p, true);
  return p.end();
}

PrintOutcome PrintSheet::print(QWidget* parent) {
  std::unique_ptr<QPrinter> printer = services_.defaultPrinter ? services_.defaultPrinter() : nullptr;
  if (printer && render(*printer)) return PrintOutcome::Printed;

  const QString why = printer ? QStringLiteral("L'impression a échoué.")
                              : QStringLiteral("Aucune imprimante par défaut n'est disponible.");
  if (!services_.offerPdf || !services_.choosePdfFile ||
      !services_.offerPdf(
          parent, why + QStringLiteral("\n\nVoulez-vous enregistrer la page dans un fichier PDF ?")))
    return PrintOutcome::NotPrinted;
  const QDate today = services_.now ? services_.now().date() : QDate::currentDate();
  const QString path = services_.choosePdfFile(parent, pdfName(today));
  if (path.isEmpty()) return PrintOutcome::NotPrinted;

  if (render(*pdfPrinter(path))) return PrintOutcome::SavedAsPdf;
  if (services_.tell)
    services_.tell(parent, QStringLiteral("Le fichier PDF n'a pas pu être enregistré :\n%1").arg(path));
  return PrintOutcome::NotPrinted;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setOutputFileName(path);
  return printer;
}

PrintOutcome printResults(GraphWindow& graph, const CellReader& cells, PrintSheet& sheet) {
  const PrintServices& s = sheet.services();
  sheet.fill(graph.curveTitle(), graph.segments(), cells,
             s.now ? s.now() : QDateTime::currentDateTime());
  return sheet.print(&graph);
}

}  // namespace trix

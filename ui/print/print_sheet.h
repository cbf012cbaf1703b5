#pragma once
// The printed results sheet: one page with the product's name, the plotted
// curve and its title, the date and time, and the 130 cells of rows A to J.
// Never shown; it is filled at each print, then painted onto the printer as
// vectors at true size (1440 twips to the inch), scaled down only when the
// printable area is smaller.

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

#include "engine/curve.h"
#include "ui/cell_reader.h"

class QLabel;
class QLineEdit;
class QPrinter;

namespace trix {

class GraphWindow;

// What printing needs from the system; tests replace each part. Without a
// clock the system time is used; without dialogs no PDF is offered.
struct PrintServices {
  std::function<QDateTime()> now;
  // The system's default printer, or null when there is none.
  std::function<std::unique_ptr<QPrinter>()> defaultPrinter;
  // Asks whether to save the page as a PDF file instead; true for yes.
  std::function<bool(QWidget* parent, const QString& message)> offerPdf;
  // The file to save to, proposing `suggestedName`; empty when cancelled.
  std::function<QString(QWidget* parent, const QString& suggestedName)> choosePdfFile;
  // Tells the user something went wrong.
  std::function<void(QWidget* parent, const QString& message)> tell;

  // The clock, the default printer and modal dialogs.
  static PrintServices system();
};

enum class PrintOutcome { Printed, SavedAsPdf, NotPrinted };

class PrintSheet : public QWidget {
  Q_OBJECT
 public:
  explicit PrintSheet(PrintServices services = PrintServices::system());

  // Page size in twips.
  static constexpr int kWidthTw = 12135;
  static constexpr int kHeightTw = 14130;

  // Fills the sheet: title, date and time of `now`, the curve, then the 130
  // cells, all black, with the matched row and the plotted column in red.
  void fill(const QString& curveTitle, const curve::Segments& segments, const CellReader& cells,
            const QDateTime& now);

  // Paints the page on a printer (or a PDF file printer). False when the
  // printer cannot be opened or fails.
  bool render(QPrinter& printer);

  // Prints on the default printer; without one, or when it fails, offers to
  // save the page as a PDF file. `parent` owns the dialogs.
  PrintOutcome print(QWidget* parent);

  const PrintServices& services() const { return services_; }
  const curve::Segments& segments() const { return segments_; }
  QLineEdit* cell(int f, int row) const;

  // "trix-2026-12-13.pdf"
  static QString pdfName(const QDate& date);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The page in the sheet's pixels (15 twips each): the background, and
  // every element when `withElements` (on screen they paint themselves).
  void paintPage(QPainter& p, bool withElements) const;

  PrintServices services_;
  curve::Segments segments_;
  QWidget* chart_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* date_ = nullptr;
  QLabel* time_ = nullptr;
  std::array<std::array<QLineEdit*, 11>, 14> cells_{};  // [formula][row], from 1
};

// A printer that writes an A4 PDF file.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path);

// The print of the graph window's button: fills the sheet from the window
// and the cells as they stand, then prints it.
PrintOutcome printResults(GraphWindow& graph, const CellReader& cells, PrintSheet& sheet);

}  // namespace trix

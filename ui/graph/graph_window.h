#pragma once
// The graph window: the curve of one formula for 1 to 10 repetitions, read
// from the main window's cells when its button is pressed, with four colour
// schemes and two line widths. Each opening starts afresh: closing destroys
// the window.

#include <QPair>
#include <array>

#include "ui/graph/graph_art.h"
#include "ui/graph/plot_button_name.h"
#include "ui/common/cell_reader.h"
#include "ui/common/chart.h"
#include "ui/shell/framed_window.h"
#include "engine/curve.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace trix {

class ImageButton;

class GraphWindow : public FramedWindow {
  Q_OBJECT
 public:
  explicit GraphWindow(CellReader cells, QWidget* parent = nullptr);

  // The caption of Descriptif: the plotted formula's title.
  QString curveTitle() const;
  const curve::Segments& segments() const { return segments_; }

  Scheme scheme() const { return scheme_; }
  int curveWidthPx() const { return curveWidthPx_; }

  // The plotted points as a screen reader hears them: "1 rep : 117 kg ; 2 reps : …".
  QString pointsText() const;

  // The chart as the screen shows it now.
  chart::Style chartStyle() const;

  // Closes the open drop-down menus; false when none was open.
  bool closeMenus();

  // Imprimer shows its pressed face while its page is being sent.
  void holdPrintButton(bool hold);

 signals:
  // Imprimer was released; emitted before its face comes back.
  void printRequested();
  // Ctrl+S, or "Enregistrer en PDF…" in the chart panel's context menu.
  void pdfRequested();

 private:
  friend struct TestAccess;
  void plot(int f);
  void applyScheme(Scheme s);
  void setCurveWidth(int px);
  void buildButtons();
  void buildChart();
  void buildMenus();
  void buildHiddenElements();
  void hideMenu(QWidget* menu);

  CellReader cells_;
  curve::Segments segments_;
  Scheme scheme_ = Scheme::Bleu;
  int curveWidthPx_ = 1;
  bool schemePictures_ = true;

  QWidget* panel_ = nullptr;       // Picture0
  QWidget* area_ = nullptr;        // Picture1
  QLabel* title_ = nullptr;        // Descriptif
  QWidget* colourMenu_ = nullptr;  // Picture2
  QWidget* widthMenu_ = nullptr;   // Picture3
  QCheckBox* logo1_ = nullptr;
  ImageButton* print_ = nullptr;                     // Imprimer
  std::array<QLineEdit*, curve::kPoints> values_{};  // Graph1 .. Graph10
};

}  // namespace trix

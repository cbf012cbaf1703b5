#pragma once
// The main window: the input line, the result grid with its captions, the
// information panel, the warning overlay and the title band's buttons.
// The numbers come from the engine's session; the window only shows them.

#include <array>
#include <functional>
#include <memory>

#include "ui/common/cell_reader.h"
#include "ui/shell/framed_window.h"
#include "engine/session.h"

class QAction;
class QComboBox;
class QLabel;
class QTimer;

namespace trix {

class FormulaCaptions;
struct GridTable;
class ImageButton;
class LoadField;
class ResultGrid;
class WarningOverlay;

class MainWindow : public FramedWindow {
  Q_OBJECT
 public:
  // Shows a message box of the program; replaceable so tests never block.
  using MessagePresenter = std::function<void(QWidget* parent, const Message&)>;

  // Client area, in twips.
  static constexpr int kClientWidthTw = 12870;
  static constexpr int kClientHeightTw = 7980;

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  void setMessagePresenter(MessagePresenter presenter) { presentMessage_ = std::move(presenter); }

  const Session& session() const { return session_; }
  // The result cells' texts as they stand.
  QString cellText(int formula, int row) const;
  CellReader cellReader() const;

  ResultGrid& grid() const { return *grid_; }

  // The grid as the window shows it, under the load and the count.
  GridTable table() const;
  // Puts the whole grid on the clipboard as text and as an HTML table
  // (Ctrl+Maj+C, or "Copier le tableau" in a cell's context menu); disabled
  // while no cell shows anything.
  void copyTable();

  // Does the work of the first show ahead of time (native window in its
  // place, style, layout, an off-screen rendering), while the window stays
  // hidden.
  void prepareFirstShow();

  // The wait before the results of a pick are told: each pick restarts it,
  // so that only the last of picks in quick succession is told.
  QTimer* resultsTimer() const { return resultsTimer_; }

  // A window opened beside this one leaves the load, the count and the
  // title band's buttons in sight where it can, and as many result columns.
  placement::InSight keepInSight() const override;

 protected:
  void showEvent(QShowEvent* e) override;
  // Closing through the window manager ends the program, as "X" does.
  void closeEvent(QCloseEvent* e) override;

 signals:
  void aboutRequested();
  void graphRequested();
  void quitRequested();

 private:
  friend struct TestAccess;
  void buildTitleBand();
  void buildRowCaptions();
  void buildInputLine();
  void buildWarnings();
  void loadTextChanged(const QString& text);
  void repsPicked(int index);
  void blink();
  void stopBlinking();
  void toggleFrames();
  void showModel();
  void tellResults();

  Session session_;
  ResultGrid* grid_;
  FormulaCaptions* captions_;
  WarningOverlay* overlay_;
  LoadField* load_;
  QComboBox* reps_;
  QLabel* title_;
  QTimer* blinkTimer_;
  QTimer* resultsTimer_;
  QAction* compute_;
  QAction* copyTable_;
  QAction* nothingToCopy_;
  ImageButton* graph_;
  ImageButton* frames_;
  std::array<ImageButton*, 4> titleButtons_{};  // left to right
  MessagePresenter presentMessage_;
  bool timersStarted_ = false;
  bool overlayTold_ = false;  // the overlay was shown when results were last told
};

// What a screen reader hears once a pick has computed: the count and the
// range of the estimated maxima, as the cells show them.
QString resultsSentence(const GridModel& grid, int reps);

// Shows the message in a modal information box.
void showMessageBox(QWidget* parent, const Message& message);

}  // namespace trix

/*
 * Drives the main window through its states in a fixed sequence, since each shot shows what the
 * previous steps left. It saves whole windows and also stacked strips of parts given as twip
 * rectangles. pick types a load into T1, selects entry reps-1 in C1 and emits activated itself.
 * shootComputation is the single-state run used from the command line.
 */
#include <QComboBox>
#include <QLineEdit>

#include "tools/shots/shots.h"
#include "ui/main/formula_captions.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/shell/artwork.h"
#include "ui/toolkit/twips.h"
#include "engine/formulas.h"

namespace trix {

namespace {

void pick(MainWindow& w, const QString& load, int reps) {
  w.findChild<QLineEdit*>(QStringLiteral("T1"))->setText(load);
  auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
  // reps 1 is the first entry, so 5 reps selects index 4.
  list->setCurrentIndex(reps - 1);
  // Qt emits activated only on user interaction, not on setCurrentIndex, so it is emitted here to
  // start the computation.
  emit list->activated(reps - 1);
}

// The clickable caption labels, left to right.
constexpr const char* kCaptions[] = {"Label24", "Label13", "Label14", "Label15", "Label17",
                                     "Label18", "Label20", "Label22", "Label26", "Label25",
                                     "Label23", "Label38", "Label41"};

}  // namespace

void shootMainWindow(const ShotSink& sink) {
  MainWindow w;
  // A presenter that does nothing, so no message box stops the run.
  w.setMessagePresenter([](QWidget*, const Message&) {});
  w.show();
  sink.save(&w, QStringLiteral("main-empty"));
  const QRect titleButtons = twRect(9600, 0, 3270, art::kTitleBandTw);
  // The title buttons are grabbed before any computation and again after pick, then stacked as off
  // above on.
  QList<QPixmap> graphButton{grabPart(w.client(), titleButtons)};
  pick(w, QStringLiteral("100"), 5);
  graphButton << grabPart(w.client(), titleButtons);
  sink.save(stack(graphButton), QStringLiteral("main-graph-button-off-on"));
  sink.save(&w, QStringLiteral("main-100kg-5reps"));

  // Every caption marked in turn (a click on each), under the unmarked row.
  const QRect captionBand = twRect(0, 1050, 12870, 510);
  // The first strip is the caption row before any click, followed by one strip per caption
  // clicked.
  QList<QPixmap> captions{grabPart(w.client(), captionBand)};
  const QRect panel = twRect(1935, 5565, 9825, 1605);
  QList<QPixmap> panels;
  for (const char* name : kCaptions) {
    click(w.client(), name);
    captions << grabPart(w.client(), captionBand);
    panels << grabPart(w.client(), panel);
  }
  sink.save(stack(captions), QStringLiteral("main-captions-marked"));
  sink.save(stack(panels), QStringLiteral("main-info-texts"));

  // Marks Label14 once more so the whole-window shot shows its info text.
  click(w.client(), "Label14");
  sink.save(&w, QStringLiteral("main-info-epley"));
  pick(w, QStringLiteral("80"), 12);
  sink.save(&w, QStringLiteral("main-80kg-12reps-overlay"));
  // The keyboard in a cell, part of its number selected; then flat frames.
  pick(w, QStringLiteral("100"), 12);
  w.activateWindow();
  ResultCell* cell = w.grid().cell(11, 3);
  cell->setFocus();
  // Selects three characters from position 1 of the focused cell's editor text.
  w.grid().editor()->setSelection(1, 3);
  sink.save(&w, QStringLiteral("main-cell-selection"));
  click(&w, "BDA");
  sink.save(&w, QStringLiteral("main-flat-frames"));
}

QString shootComputation(const ShotSink& sink, const QString& load, int reps) {
  MainWindow w;
  w.setMessagePresenter([](QWidget*, const Message&) {});
  w.show();
  pick(w, load, reps);
  return sink.save(&w, QStringLiteral("main-%1kg-%2reps").arg(load).arg(reps));
}

}  // namespace trix

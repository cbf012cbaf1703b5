/*
 * Drives one main window through set states and saves a picture after each: empty, after a load
 * and a count, with a formula's information shown, under the overlay, with a selection in a cell,
 * and with flat frames.
 */
#include <QComboBox>
#include <QLineEdit>

#include "ui/main/formula_captions.h"
#include "ui/main/main_window.h"
#include "ui/main/result_grid.h"
#include "ui/shots.h"

namespace trix {

namespace {

void pick(MainWindow& w, const QString& load, int reps) {
  w.findChild<QLineEdit*>(QStringLiteral("T1"))->setText(load);
  auto* list = w.findChild<QComboBox*>(QStringLiteral("C1"));
  list->setCurrentIndex(reps - 1);
  // setCurrentIndex does not emit activated, and the window computes on activated.
  emit list->activated(reps - 1);
}

}  // namespace

void shootMainWindow(const ShotSink& sink) {
  MainWindow w;
  // Messages are dropped, so no modal box stops the run.
  w.setMessagePresenter([](QWidget*, const Message&) {});
  w.show();
  sink.save(&w, QStringLiteral("main-empty"));
  pick(w, QStringLiteral("100"), 5);
  sink.save(&w, QStringLiteral("main-100kg-5reps"));
  emit w.findChild<ClickableLabel*>(QStringLiteral("Label14"))->clicked();
  sink.save(&w, QStringLiteral("main-info-epley"));
  pick(w, QStringLiteral("80"), 12);
  sink.save(&w, QStringLiteral("main-80kg-12reps-overlay"));
  // The keyboard in a cell, part of its number selected; then flat frames.
  pick(w, QStringLiteral("100"), 12);
  w.activateWindow();
  ResultCell* cell = w.grid().cell(11, 3);
  cell->setFocus();
  // Selects three characters from position 1 of the focused cell's number.
  w.grid().editor()->setSelection(1, 3);
  sink.save(&w, QStringLiteral("main-cell-selection"));
  click(&w, "BDA");
  sink.save(&w, QStringLiteral("main-flat-frames"));
}

}  // namespace trix

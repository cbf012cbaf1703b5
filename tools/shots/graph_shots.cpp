/*
 * Captures the graph window, first freshly opened and then with both top menus clicked open. It
 * then takes one shot per entry of the table below, each in a new window fed the same cells
 * computed for a load of "100" at 5 reps. click finds a child by object name and sends it a
 * synthetic press and release at its centre. computedCells wraps a shared grid in a CellReader
 * that the windows read from.
 */
#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "tools/shots/shots.h"
#include "ui/graph/graph_window.h"
#include "engine/grid.h"

namespace trix {

namespace {

// The press carries LeftButton in its buttons state and the release carries NoButton, as after a
// real release.
void send(QWidget* w, QEvent::Type type) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

void click(QWidget* window, const char* name) {
  auto* w = window->findChild<QWidget*>(QString::fromLatin1(name));
  // A child that is not found is skipped, so the shot goes ahead without that click.
  if (!w) return;
  send(w, QEvent::MouseButtonPress);
  send(w, QEvent::MouseButtonRelease);
}

CellReader computedCells(const char* load, int reps) {
  auto grid = std::make_shared<GridModel>();
  computeGrid(*grid, load, reps);
  // The lambda holds the shared_ptr, so the grid lives as long as any copy of the reader.
  return [grid](int f, int row) {
    // Cells outside GridModel::exists read as empty text, as the CellReader contract asks.
    return GridModel::exists(f, row) ? QString::fromStdString(grid->cell(f, row).text) : QString();
  };
}

void shootGraphWindow(const ShotSink& sink) {
  const CellReader cells = computedCells("100", 5);

  {
    GraphWindow w(cells);
    // The window lives on the stack, so it must not delete itself on close.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    sink.save(&w, QStringLiteral("graph-open"));
    click(&w, "Graphique");
    click(&w, "Logo");
    sink.save(&w, QStringLiteral("graph-menus"));
  }
  const struct {
    const char* option;
    const char* formula;
    const char* width;
  } shots[] = {
      {"Option1", "Command2", "Option5"},
      {"Option2", "Command11", "Option6"},
      {"Option3", "Command13", "Option5"},
      {"Option4", "Command8", "Option6"},
  };
  // Each entry gets a fresh window, so no state from the previous shot carries over. The file name
  // comes from the caption of the scheme the window ends in.
  for (const auto& s : shots) {
    GraphWindow w(cells);
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    w.show();
    click(&w, "Graphique");
    click(&w, s.option);
    click(&w, "Logo");
    click(&w, s.width);
    click(&w, s.formula);
    sink.save(
        &w, QStringLiteral("graph-%1").arg(QString::fromLatin1(schemeColours(w.scheme()).caption)));
  }
}

}  // namespace trix

// The floors of bench_xserver: bare Qt windows of the program's sizes doing
// the same work as the program for each user action, and nothing of the
// program itself. Windows carry the program's titles, so that the benchmark
// drives both alike.
//
//   bench_xserver_floor NOTICE MAIN GRAPH GRAPH_RECT PRINT_RECT FOLDER NAME QUESTION
//
// Sizes are "WxH" and rectangles "X,Y,W,H" in logical pixels. A window of the
// notice's size opens first; while it is on screen a window of the main
// window's size is built and rendered off screen, and a click or a key in the
// notice shows it instead. In the main window, a click in GRAPH_RECT opens a
// window of the graph window's size; in that window a click in PRINT_RECT
// asks QUESTION in a QMessageBox, then offers a QFileDialog (Qt's own, on
// FOLDER/NAME, PDF filter) and writes a one-page PDF file there. Any other
// click or key repaints the whole window it went to.
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

bool parseSize(const char* s, QSize& out) {
  int w = 0, h = 0;
  char rest = 0;
  if (std::sscanf(s, "%dx%d%c", &w, &h, &rest) != 2 || w <= 0 || h <= 0) return false;
  out = QSize(w, h);
  return true;
}

bool parseRect(const char* s, QRect& out) {
  int x = 0, y = 0, w = 0, h = 0;
  char rest = 0;
  if (std::sscanf(s, "%d,%d,%d,%d%c", &x, &y, &w, &h, &rest) != 4) return false;
  out = QRect(x, y, w, h);
  return true;
}

// A window that paints one colour over its whole area and hands every
// click and key to `onInput`, which returns false to have it repainted.
class BareWindow : public QWidget {
 public:
  BareWindow(const QString& title, QSize size, QColor colour) : colour_(colour) {
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  std::function<bool(QPoint)> onClick;
  std::function<bool()> onKey;
  std::function<void()> onFirstPaint;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    if (onFirstPaint) QTimer::singleShot(0, this, std::exchange(onFirstPaint, nullptr));
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!onClick || !onClick(e->position().toPoint())) update();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control) return;
    if (!onKey || !onKey()) update();
  }

 private:
  QColor colour_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QSize noticeSize, mainSize, graphSize;
  QRect graphAt, printAt;
  if (argc != 9 || !parseSize(argv[1], noticeSize) || !parseSize(argv[2], mainSize) ||
      !parseSize(argv[3], graphSize) || !parseRect(argv[4], graphAt) ||
      !parseRect(argv[5], printAt)) {
    std::fputs(
        "usage: bench_xserver_floor NOTICE MAIN GRAPH GRAPH_RECT PRINT_RECT FOLDER NAME "
        "QUESTION\n",
        stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[6]);
  const QString name = QString::fromLocal8Bit(argv[7]);
  const QString question = QString::fromLocal8Bit(argv[8]);

  // Built as the program builds its windows: the notice, then the main
  // window made and rendered off screen once the notice is painted.
  auto* notice = new BareWindow(QStringLiteral("T.R.I.X. – Avertissement"), noticeSize,
                                QColor(0xb1, 0xba, 0xd1));
  std::unique_ptr<BareWindow> main;
  std::unique_ptr<BareWindow> graph;

  auto save = [&](QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Impression"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setTextFormat(Qt::PlainText);
    if (box.exec() != QMessageBox::Yes) return;
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Enregistrer la page en PDF"), folder + QLatin1Char('/') + name,
        QStringLiteral("Documents PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    {
      QPdfWriter pdf(&file);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      QPainter p(&pdf);
      p.drawText(QRect(0, 0, 4000, 400), QStringLiteral("T.R.I.X."));
    }
    file.commit();
  };

  auto openGraph = [&] {
    if (graph) return;
    graph = std::make_unique<BareWindow>(QStringLiteral("T.R.I.X. – Graphique"), graphSize,
                                         QColor(0x40, 0x60, 0x80));
    graph->onClick = [&](QPoint at) {
      if (!printAt.contains(at)) return false;
      save(graph.get());
      return true;
    };
    graph->show();
  };

  auto buildMain = [&] {
    if (main) return;
    main = std::make_unique<BareWindow>(QStringLiteral("T.R.I.X."), mainSize,
                                        QColor(0xc0, 0xc0, 0xc0));
    main->onClick = [&](QPoint at) {
      if (!graphAt.contains(at)) return false;
      openGraph();
      return true;
    };
    main->ensurePolished();
    main->winId();  // its native window, as the program makes it ahead
    main->grab();
  };
  auto handOver = [&] {
    if (!notice) return true;
    buildMain();
    main->show();
    notice->close();
    notice->deleteLater();
    notice = nullptr;
    return true;
  };
  notice->onFirstPaint = buildMain;
  notice->onClick = [&](QPoint) { return handOver(); };
  notice->onKey = handOver;
  notice->show();
  const int status = app.exec();
  delete notice;
  return status;
}

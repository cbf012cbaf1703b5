// The repetition list's first opening, once per process: the peak resident
// memory (VmHWM) with the main window built and shown, the time the first
// showPopup() takes, and the peak after it. Run it several times and take
// the medians:
//   for i in $(seq 9); do build/bench/bench_reps_list_open; done
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <chrono>
#include <cstdio>

#include "ui/main/main_window.h"

namespace {

long peakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  trix::MainWindow window;
  window.prepareFirstShow();
  window.show();
  QCoreApplication::processEvents();
  const long shown = peakKiB();
  auto* reps = window.findChild<QComboBox*>(QStringLiteral("C1"));
  reps->setEnabled(true);
  reps->setCurrentIndex(4);
  const auto start = std::chrono::steady_clock::now();
  reps->showPopup();
  const auto end = std::chrono::steady_clock::now();
  QCoreApplication::processEvents();
  std::printf("VmHWM shown: %ld KiB  first showPopup: %.0f us  VmHWM opened: %ld KiB\n", shown,
              std::chrono::duration<double, std::micro>(end - start).count(), peakKiB());
  return 0;
}

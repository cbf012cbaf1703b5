// The repetition list's first opening, once per process: the time to build
// the main window and prepare its first show, the peak resident memory
// (VmHWM) with the window shown, the time the first showPopup() takes, and
// the peak after it. Run it several times and take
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
  const auto built = std::chrono::steady_clock::now();
  trix::MainWindow window;
  window.prepareFirstShow();
  const auto prepared = std::chrono::steady_clock::now();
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
  using us = std::chrono::duration<double, std::micro>;
  std::printf(
      "window built: %.0f us  VmHWM shown: %ld KiB  first showPopup: %.0f us  "
      "VmHWM opened: %ld KiB\n",
      us(prepared - built).count(), shown, us(end - start).count(), peakKiB());
  return 0;
}

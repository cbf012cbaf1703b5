#pragma once
// Start-up measurement. When the environment variable TRIX_REPORT_FIRST_PAINT
// is set, the first time a top-level window has been painted the program
// prints "first-paint <ns>" (wall-clock nanoseconds since the epoch) on
// standard output and ends. Without the variable this does nothing.

namespace trix {

// Call once, after the QApplication exists and before its event loop runs.
void reportFirstPaintWhenAsked();

}  // namespace trix

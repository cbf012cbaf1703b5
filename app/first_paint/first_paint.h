#pragma once
// Start-up measurement for bench/startup.sh, switched on by the environment
// variable TRIX_REPORT_FIRST_PAINT; without it this does nothing. Times are
// printed on standard output, one "name value" per line:
//   first-paint <ns>      wall clock (ns since the epoch) once the first
//                         window's first paint has reached the screen
//   show-to-paint <ns>    from that window's show to that moment
//   peak-rss <kB>         the process's peak resident memory so far
// With the value "handover" the program then presses Return in that window
// (the start-up notice's OK), waits for the next window's first paint and
// adds:
//   handover-to-paint <ns>  from the key press to that window painted
//   window-size <w>x<h>     that window's size in logical pixels
//   peak-rss <kB>           again, with that window on screen
// It ends after the last line.

namespace trix {

// Call once, after the QApplication exists and before its event loop runs.
void reportFirstPaintWhenAsked();

}  // namespace trix

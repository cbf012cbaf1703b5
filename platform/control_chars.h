#pragma once
// Characters that are no text to show: they drive a terminal or a layout
// (the controls), or reorder a line (the bidirectional controls and marks).

namespace trix {

// The C0 controls, DEL and the C1 controls (U+0080 to U+009F).
constexpr bool isControlChar(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The bidirectional marks (U+061C, U+200E, U+200F), embeddings and overrides
// (U+202A to U+202E) and isolates (U+2066 to U+2069).
constexpr bool isBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace trix

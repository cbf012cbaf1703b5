#pragma once
// Rules of the load field: which typed characters it takes, its length,
// the separator normalisation and the decision whether a pick computes.

#include <string>
#include <string_view>

#include "platform/control_chars.h"

namespace trix {

inline constexpr int kLoadMaxLength = 6;
inline constexpr double kLoadCap = 500.0;
inline constexpr std::string_view kLoadCapText = "500";

// Whether a typed character (a Unicode code point) reaches the field.
// Only digits, the comma and the point do; control characters never.
constexpr bool acceptsTypedChar(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U',' || c == U'.';
}

// Whether a character of a text put into the field otherwise (a paste, a
// drop, an assistive tool) stays there. Such a text may be no number, but
// the controls and bidirectional marks are dropped from it: they would go
// on into the boxes, the copied table and what screen readers are told.
constexpr bool keepsInsertedChar(char32_t c) { return !isControlChar(c) && !isBidiControl(c); }

// The field's text in UTF-16 units, as the field holds it, with its caret.
struct FieldText {
  std::u16string text;
  size_t caret = 0;
};

// What the field keeps of a text just edited, whatever the source: the
// characters keepsInsertedChar refuses dropped, then what passes
// kLoadMaxLength cut from the end of what came last, just before the caret
// (at the end when the caret is too near the start), so that dropped
// characters take no room. The caret stays after what it followed.
FieldText keptFieldText(std::u16string_view text, size_t caret);

// Whether a whole text could have been typed into the field.
bool isTypableLoad(std::string_view text);

// Every point becomes a comma; nothing else changes.
std::string normaliseSeparators(std::string_view text);

enum class LoadVerdict {
  Compute,    // a number from 0 to 500
  Capped,     // above 500: the field is set to "500"
  NotNumber,  // empty, lone separator, several separators, any other text
  Negative,   // below zero
};

// The verdict on a normalised load text.
LoadVerdict judgeLoad(std::string_view normalisedText);

// A message box of the program: title and prompt (lines split by "\r\n").
struct Message {
  std::string title;
  std::string prompt;
};

// The message a verdict shows; empty title and prompt for Compute.
Message messageFor(LoadVerdict verdict, std::string_view normalisedText);

}  // namespace trix

/*
 * Implements the load field's rules: filtering of typed and inserted characters, trimming to
 * kLoadMaxLength, turning points into commas, and a verdict with its message on the normalised
 * text. keptFieldText serves every edit; judgeLoad and messageFor take text already passed through
 * normaliseSeparators.
 */
#include "engine/load_entry.h"

#include <algorithm>

#include "platform/numtext.h"

namespace trix {

bool isTypableLoad(std::string_view text) {
  if (text.size() > static_cast<size_t>(kLoadMaxLength)) return false;
  for (const char c : text)
    if (!acceptsTypedChar(static_cast<unsigned char>(c))) return false;
  return true;
}

FieldText keptFieldText(std::u16string_view text, size_t caret) {
  FieldText kept;
  kept.text.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (!keepsInsertedChar(text[i])) continue;  // none of them is a surrogate
    kept.text += text[i];
    // The caret counts only kept characters before it, so each dropped one moves it one unit left.
    if (i < caret) ++kept.caret;
  }
  const size_t max = static_cast<size_t>(kLoadMaxLength);
  if (kept.text.size() > max) {
    const size_t excess = kept.text.size() - max;
    // Example with max 6: kept "1234567890", caret 8, excess 4, so units 4 to 7 go, giving
    // "123490" with caret 4; with caret 2 the text is cut to "123456" and the caret stays at 2.
    if (kept.caret >= excess) {
      kept.text.erase(kept.caret - excess, excess);
      kept.caret -= excess;
    } else {
      kept.text.resize(max);
      kept.caret = std::min(kept.caret, max);
    }
  }
  return kept;
}

std::string normaliseSeparators(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '.') c = ',';
  return out;
}

LoadVerdict judgeLoad(std::string_view normalisedText) {
  const auto w = parseNumber(normalisedText);
  if (!w) return LoadVerdict::NotNumber;
  // The cap is tested before the sign.
  if (*w > kLoadCap) return LoadVerdict::Capped;
  if (*w < 0) return LoadVerdict::Negative;
  return LoadVerdict::Compute;
}

Message messageFor(LoadVerdict verdict, std::string_view normalisedText) {
  switch (verdict) {
    case LoadVerdict::Capped:
      return {"Nananananan !!",
              "Limite de poids dépassée\r\n500 Kg est la masse limite imposée par le logiciel."};
    case LoadVerdict::NotNumber:
      return {"Poids non valide",
              "« " + std::string(normalisedText) +
                  " » n'est pas un poids.\r\nTapez un nombre de kilos avec au plus une virgule, "
                  "par exemple 102,5."};
    case LoadVerdict::Negative:
      return {"Poids non valide",
              "Un poids ne peut pas être négatif.\r\nTapez un nombre de kilos entre 0 et 500."};
    case LoadVerdict::Compute:
      break;
  }
  return {};
}

}  // namespace trix

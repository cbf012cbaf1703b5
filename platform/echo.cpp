#include "platform/echo.h"

#include "platform/control_chars.h"

namespace trix {

namespace {

// Length of the valid UTF-8 sequence at s[i], with its code point; 0 when
// the byte there starts none.
size_t utf8Sequence(std::string_view s, size_t i, char32_t& cp) {
  const auto byte = [&](size_t j) { return static_cast<unsigned char>(s[j]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0Fu;
    if (b0 == 0xE0) lo = 0xA0;  // no overlong form
    if (b0 == 0xED) hi = 0x9F;  // no surrogate
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07u;
    if (b0 == 0xF0) lo = 0x90;  // no overlong form
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t j = 1; j < len; ++j) {
    const unsigned char b = byte(i + j);
    if (b < (j == 1 ? lo : 0x80) || b > (j == 1 ? hi : 0xBF)) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  return len;
}

std::string hexEscape(char kind, unsigned value, int digits) {
  static const char* hex = "0123456789ABCDEF";
  std::string out{'\\', kind};
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    out.push_back(hex[(value >> shift) & 15]);
  return out;
}

}  // namespace

std::string echoArgument(std::string_view arg) {
  constexpr size_t kMaxChars = 40;
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < arg.size();) {
    char32_t cp = 0;
    const size_t len = utf8Sequence(arg, i, cp);
    std::string escape;  // all ASCII: one character a byte
    if (len == 0)
      escape = hexEscape('x', static_cast<unsigned char>(arg[i]), 2);
    else if (cp < 0x80 && isControlChar(cp))
      escape = hexEscape('x', static_cast<unsigned>(cp), 2);
    else if (isControlChar(cp) || isBidiControl(cp))
      escape = hexEscape('u', static_cast<unsigned>(cp), 4);
    else if (cp == '\\')
      escape = "\\\\";
    const size_t width = escape.empty() ? 1 : escape.size();
    if (chars + width > kMaxChars) return out + "…";
    if (escape.empty())
      out.append(arg.substr(i, len));
    else
      out += escape;
    chars += width;
    i += len == 0 ? 1 : len;
  }
  return out;
}

}  // namespace trix

#pragma once
// Text of the user's shown back to them in a terminal message.

#include <string>
#include <string_view>

namespace trix {

// An argument as a message shows it, so that it can neither drive the
// terminal nor reorder the line: the C0 controls, DEL and each byte that is
// not valid UTF-8 as \xNN (that byte, two upper-case hex digits), the C1
// controls (U+0080 to U+009F) and the bidirectional controls and marks
// (platform/control_chars.h) as \uNNNN (their code point), the backslash as
// \\. Beyond 40 characters of that text it is cut before the escape or
// character that would pass them, and "…" follows.
std::string echoArgument(std::string_view arg);

}  // namespace trix

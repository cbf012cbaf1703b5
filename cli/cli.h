#pragma once
// trix-cli: the grid computation from a terminal, through the same session
// as the window.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"

namespace trix::cli {

// Runs the command with its arguments (without the program name).
// Returns the exit status: 0 computed, 1 capped or invalid load, 2 bad arguments.
// Messages repeat a bad argument as echoArgument shows it.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// An argument as a message shows it, so that it can neither drive the
// terminal nor reorder the line: the C0 controls, DEL and each byte that is
// not valid UTF-8 as \xNN (that byte, two upper-case hex digits), the C1
// controls (U+0080 to U+009F) and the bidirectional controls (U+202A to
// U+202E, U+2066 to U+2069) as \uNNNN (their code point), the backslash as
// \\. Beyond 40 characters of that text it is cut before the escape or
// character that would pass them, and "…" follows.
std::string echoArgument(std::string_view arg);

// The three renderings of a session's state.
std::string renderTable(const Session& s);
std::string renderCsv(const Session& s);
std::string renderJson(const Session& s, const PickOutcome& last);

}  // namespace trix::cli

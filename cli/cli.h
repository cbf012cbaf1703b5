#pragma once
// trix-cli: the grid computation from a terminal, through the same session
// as the window.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"
#include "platform/echo.h"

namespace trix::cli {

// Runs the command with its arguments (without the program name).
// Returns the exit status: 0 computed, 1 capped or invalid load, 2 bad arguments,
// kOutputLostStatus (with a message on `err`) when `out` could not be written.
// Messages repeat a bad argument as echoArgument shows it.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The three renderings of a session's state.
std::string renderTable(const Session& s);
std::string renderCsv(const Session& s);
std::string renderJson(const Session& s, const PickOutcome& last);

}  // namespace trix::cli

#pragma once
// Output that must not be lost. A command whose standard output cannot be
// written (a full disk, a closed descriptor) says so on standard error and
// ends with a status of its own instead of claiming success.

#include <cstdio>
#include <string>
#include <string_view>

namespace trix {

// The exit status of a command whose output was lost.
inline constexpr int kOutputLostStatus = 3;

// "PROGRAM : la sortie n'a pas pu être écrite (REASON).\n", the reason
// being the French for the system's error number `error`.
std::string outputLostMessage(std::string_view program, int error);

// Writes `text` to `stream` and flushes it; the error number of the first
// failure, or 0 when everything reached the system.
int writeAll(std::FILE* stream, std::string_view text);

}  // namespace trix

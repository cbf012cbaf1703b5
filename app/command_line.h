#pragma once
// The program's own command line, read before the toolkit starts: --help and
// --version are answered without a display, Qt's options are left for Qt,
// anything else is refused, and a start without any graphical session ends
// with an explanation instead of the toolkit's abort.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace trix {

// Looks up an environment variable; empty when unset.
using EnvLookup = std::function<std::string(const char* name)>;

// Returns the exit status when the program must end at once (0 after --help
// or --version, 1 without a graphical session, 2 for a bad argument), or
// nothing when the windows may open. Answers go to out, complaints to err.
std::optional<int> answerCommandLine(int argc, const char* const* argv, const EnvLookup& env,
                                     std::ostream& out, std::ostream& err);

// The same, on the process's environment, standard output and error.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

}  // namespace trix

#pragma once
// The program's own command line, read before the toolkit starts: --help and
// --version are answered without a display, Qt's options are left for Qt,
// anything else is refused, and a start without any graphical session ends
// with an explanation instead of the toolkit's abort.

#include <functional>
#include <optional>
#include <string>

namespace trix {

// Looks up an environment variable; empty when unset.
using EnvLookup = std::function<std::string(const char* name)>;

// What the program answers when it must end at once: the exit status (0
// after --help or --version, 1 without a graphical session, 2 for a bad
// argument), the text for standard output and the text for standard error.
struct CommandLineAnswer {
  int status = 0;
  std::string out;
  std::string err;
};

// The answer, or nothing when the windows may open.
std::optional<CommandLineAnswer> answerCommandLine(int argc, const char* const* argv,
                                                   const EnvLookup& env);

// The same on the process's environment; writes the answer to standard
// output and error and returns its status, or kOutputLostStatus when
// standard output could not be written.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

}  // namespace trix

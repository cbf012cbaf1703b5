#pragma once
// A graphical session that cannot be reached: DISPLAY naming an X server
// that does not answer, WAYLAND_DISPLAY naming a missing socket, or no
// usable platform plugin. Instead of the toolkit's English text and its
// abort, the program says in French what it tried and ends with status 1.

#include <string>

namespace trix {

// While the application object is being made: drops the toolkit's messages
// about its platform (qt.qpa), holds back all else written to standard
// error, and turns the toolkit's fatal failure to start its platform into
// the explanation alone and status 1. Call once, before the application
// object exists.
void explainDisplayFailure(int argc, const char* const* argv);

// Once the application object exists: the message handler that was there
// before back in place, and standard error back, with what was held back
// written to it.
void endStart();

// The explanation: the session's variables and the platform options given,
// as they were tried.
std::string displayFailureText(int argc, const char* const* argv);

}  // namespace trix

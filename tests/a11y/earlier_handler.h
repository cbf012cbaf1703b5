#pragma once
// With this variable set, the screen-reader tests' program installs a
// handler of accessibility events before the program's own, as another
// part of a process may have done: it counts the events that reach it and
// passes them on to the platform.

namespace trix::test {

inline constexpr char kEarlierHandlerVariable[] = "TRIX_TEST_EARLIER_HANDLER";
extern int earlierHandlerEvents;

}  // namespace trix::test

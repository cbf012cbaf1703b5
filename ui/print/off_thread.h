#pragma once
// Waiting for slow work without freezing the windows: the work runs on a
// thread of its own while this thread's event loop keeps running (paints,
// timers, input), until the work ends or a time limit passes.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace trix {

enum class Wait {
  Done,
  TimedOut,     // the work goes on unattended; its result is dropped
  Interrupted,  // the program is ending
};

// Runs `work` off this thread. Work still running after the wait must not
// touch anything but what it owns (capture by value).
Wait runOffThread(std::function<void()> work, std::chrono::milliseconds limit);

// The same for work with a result, which is there when the wait is Done.
template <typename R>
std::optional<R> resultOffThread(std::function<R()> work, std::chrono::milliseconds limit,
                                 Wait* wait = nullptr) {
  auto result = std::make_shared<std::optional<R>>();
  const Wait w = runOffThread([result, work = std::move(work)] { *result = work(); }, limit);
  if (wait) *wait = w;
  return w == Wait::Done ? std::move(*result) : std::nullopt;
}

}  // namespace trix

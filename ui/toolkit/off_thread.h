#pragma once
// Waiting for slow work without freezing the windows: the work runs on a
// thread of its own while this thread's event loop keeps running (paints,
// timers, input), until the work ends or a time limit passes.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace trix {

enum class Wait {
  Done,
  TimedOut,     // the work goes on unattended; its result is dropped
  Interrupted,  // the program is ending
};

// What happens when the time limit passes: `atLimit` is told (it may ask
// the work to wind up), and the work has `grace` more to end.
struct Overtime {
  std::function<void()> atLimit;
  std::chrono::milliseconds grace{0};
};

// A limit that never passes: the wait lasts as long as the work.
inline constexpr std::chrono::milliseconds kNoLimit = std::chrono::milliseconds::max();

// Runs `work` off this thread. Work still running after the wait must not
// touch anything but what it owns (capture by value). The limit is kept by
// `limitTimer` when one is given (a timer that tests can tick), else by a
// timer of its own.
Wait runOffThread(std::function<void()> work, std::chrono::milliseconds limit,
                  const Overtime& overtime = {}, QTimer* limitTimer = nullptr);

// The same for work with a result, which is there when the wait is Done.
template <typename R>
std::optional<R> resultOffThread(std::function<R()> work, std::chrono::milliseconds limit,
                                 Wait* wait = nullptr, const Overtime& overtime = {},
                                 QTimer* limitTimer = nullptr) {
  auto result = std::make_shared<std::optional<R>>();
  const Wait w = runOffThread([result, work = std::move(work)] { *result = work(); }, limit,
                              overtime, limitTimer);
  if (wait) *wait = w;
  return w == Wait::Done ? std::move(*result) : std::nullopt;
}

}  // namespace trix

/*
 * Keeps the load text, the picked count and the grid in step: every real text change empties the
 * grid, and pick's own rewrites go through rewriteLoad so listeners hear of them before the
 * verdict is taken.
 */
#include "engine/session.h"

namespace trix {

void Session::setLoadText(std::string text) {
  if (text == loadText_) return;
  loadText_ = std::move(text);
  grid_.reset();
}

void Session::rewriteLoad(std::string text) {
  setLoadText(std::move(text));
  if (onLoadRewritten) onLoadRewritten(loadText_);
}

PickOutcome Session::pick(int reps) {
  if (!repsEnabled() || reps < 1 || reps > kMaxReps) return {};
  selectedReps_ = reps;

  std::string normalised = normaliseSeparators(loadText_);
  // The comparison keeps onLoadRewritten silent when nothing would change.
  if (normalised != loadText_) rewriteLoad(std::move(normalised));

  const LoadVerdict verdict = judgeLoad(loadText_);
  switch (verdict) {
    case LoadVerdict::Compute:
      compute();
      return {PickStatus::Computed, std::nullopt};
    case LoadVerdict::Capped:
      // No computation here: the grid was just emptied, and the count stays selected.
      rewriteLoad(std::string(kLoadCapText));
      return {PickStatus::Capped, messageFor(verdict, loadText_)};
    case LoadVerdict::NotNumber:
    case LoadVerdict::Negative:
      return {PickStatus::Invalid, messageFor(verdict, loadText_)};
  }
  return {};
}

void Session::compute() {
  // Judges again, so nothing runs before a first pick or on invalid text.
  if (selectedReps_ && judgeLoad(loadText_) == LoadVerdict::Compute)
    computeGrid(grid_, loadText_, *selectedReps_);
}

const char* statusName(PickStatus status) {
  switch (status) {
    case PickStatus::Computed:
      return "computed";
    case PickStatus::Capped:
      return "capped";
    case PickStatus::Invalid:
      return "invalid";
    case PickStatus::Ignored:
      return "ignored";
  }
  return "ignored";
}

}  // namespace trix

#pragma once
// The state behind the main window's input line and grid, shared by the
// window and the command line so that both run the same sequence.

#include <functional>
#include <optional>
#include <string>

#include "engine/grid.h"
#include "engine/load_entry.h"

namespace trix {

enum class PickStatus { Computed, Capped, Invalid, Ignored };

struct PickOutcome {
  PickStatus status = PickStatus::Ignored;
  std::optional<Message> message;  // a message box to show, if any
};

class Session {
 public:
  // The load text changed, whatever its source: the grid is emptied. The
  // text it already holds is no change (a paste of dropped characters alone).
  void setLoadText(std::string text);
  const std::string& loadText() const { return loadText_; }

  // The repetition list may be used while the load text is not empty.
  bool repsEnabled() const { return !loadText_.empty(); }
  std::optional<int> selectedReps() const { return selectedReps_; }

  // A repetition count (1..19) picked from the list: normalises the
  // separators, applies the cap, and computes when the load is a number
  // from 0 to 500. Ignored while the list is disabled or reps is out of range.
  PickOutcome pick(int reps);

  // Runs the grid computation with the load text and the selected count as
  // they stand, when the load is a number from 0 to 500; otherwise nothing.
  void compute();

  const GridModel& grid() const { return grid_; }

  // Told of every load text the session writes itself (the separator
  // normalisation, the cap), after the change has been applied.
  std::function<void(const std::string&)> onLoadRewritten;

 private:
  void rewriteLoad(std::string text);

  std::string loadText_;
  std::optional<int> selectedReps_;
  GridModel grid_;
};

const char* statusName(PickStatus status);

}  // namespace trix

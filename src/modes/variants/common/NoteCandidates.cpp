/*
 * Orders the notes gathered by Collect and writes them to the caller's list, best first. The
 * collected notes stay in place afterwards, so they must be cleared before a fresh search.
 */
#include "modes/variants/common/NoteCandidates.h"

#include <algorithm>

namespace game {

void NoteCandidates::SortInto(bool rising, std::vector<BoxBase*>& out) {
  std::sort(found_.begin(), found_.end(), [rising](const Candidate& a, const Candidate& b) {
    if (a.note->priorityCheckTouch != b.note->priorityCheckTouch)
      return a.note->priorityCheckTouch < b.note->priorityCheckTouch;
    // With equal priority, heights 2 and 5 put 2 first for falling notes and 5 first for rising
    // ones.
    if (a.localY != b.localY) return rising ? a.localY > b.localY : a.localY < b.localY;
    // Makes ties repeatable, as std::sort does not keep the order of equal items.
    return a.order < b.order;
  });
  out.clear();
  for (const Candidate& k : found_) out.push_back(k.note);
}

}  // namespace game

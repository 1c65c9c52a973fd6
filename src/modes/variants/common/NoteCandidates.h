// NoteCandidates: the notes one touch search met, put best first: lower `priorityCheckTouch`,
// then the note nearest its line (the lowest local height for falling notes, the highest for
// rising ones), then the pools' order. The searches of the modes that walk the notes in play
// themselves (the note-up and two-player battles) collect into it pass by pass. Main thread
// only; no allocation once its list has grown to the number of candidates.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/notes/BoxBase.h"
#include "battle/notes/NotesInPlay.h"
#include "engine/core/GameObject.h"

namespace game {

class NoteCandidates {
 public:
  /// Adds every live note of both sides of `play` that `accepts(note, isLongPool)` takes.
  template <typename Accepts>
  void Collect(const NotesInPlay& play, Accepts&& accepts) {
    for (const bool opponent : {false, true})
      for (int list = 0; list < NotesInPlay::kListsPerSide; ++list)
        for (const NotesInPlay::Entry& e : play.List(opponent, list)) {
          BoxBase* n = e.note.get();
          if (!n || !n->gameObject().activeInHierarchy()) continue;
          if (accepts(*n, e.isLongPool)) found_.push_back({n, e.order, n->transform().localPosition().y});
        }
  }
  bool empty() const { return found_.empty(); }
  void clear() { found_.clear(); }
  /// The notes collected, best first, into `out` (cleared first); `rising`: they travel upwards.
  void SortInto(bool rising, std::vector<BoxBase*>& out);

 private:
  struct Candidate {
    BoxBase* note;
    std::uint64_t order;
    float localY;
  };
  std::vector<Candidate> found_;
};

}  // namespace game

#include "battle/notes/NotesInPlay.h"

#include <algorithm>

#include "battle/notes/BoxBase.h"

namespace game {

namespace {
constexpr int kRankShift = 56;
}  // namespace

void NotesInPlay::Enter(BoxBase& note, PoolRank rank) {
  Leave(note);
  const std::uint64_t order = (static_cast<std::uint64_t>(rank) << kRankShift) | ++spawned_;
  const bool isLong = rank == PoolRank::SpecialLong || rank == PoolRank::PlainLong;
  lists_[Index(note.isOpponent, ListOf(note.lane))].push_back({NoteRef::To(&note), order, isLong});
}

void NotesInPlay::Leave(const BoxBase& note) {
  const NoteRef ref = NoteRef::To(&note);
  auto takeFrom = [&](std::vector<Entry>& list) {
    // Notes mostly leave oldest first: the search from the front is short.
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.note == ref; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  };
  if (takeFrom(lists_[Index(note.isOpponent, ListOf(note.lane))])) return;
  for (auto& list : lists_)  // its side or lane changed while in play
    if (takeFrom(list)) return;
}

void NotesInPlay::Clear() {
  for (auto& list : lists_) list.clear();
}

void NotesInPlay::Prune() {
  for (auto& list : lists_) std::erase_if(list, [](const Entry& e) { return e.note.get() == nullptr; });
}

void NotesInPlay::Reserve(std::size_t notes) {
  for (auto& list : lists_) list.reserve(notes);
}

std::size_t NotesInPlay::size() const {
  std::size_t n = 0;
  for (const auto& list : lists_) n += list.size();
  return n;
}

}  // namespace game

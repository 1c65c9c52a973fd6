#include "battle/notes/NotesInPlay.h"

#include <algorithm>

#include "battle/notes/BoxBase.h"

namespace game {

namespace {
constexpr int kRankShift = 56;
}  // namespace

bool NotesInPlay::Queue::Take(const NoteRef& note) {
  const auto first = entries.begin() + static_cast<std::ptrdiff_t>(head);
  // Notes mostly leave oldest first: the search from the head is short.
  const auto it = std::find_if(first, entries.end(), [&](const Entry& e) { return e.note == note; });
  if (it == entries.end()) return false;
  if (static_cast<std::size_t>(it - first) < pressed) --pressed;  // the run closes over the gap
  if (it - first <= entries.end() - it) {
    std::move_backward(first, it, it + 1);  // the older ones step up over the gap
    ++head;
  } else {
    entries.erase(it);
  }
  if (head == entries.size()) {
    entries.clear();
    head = 0;
  } else if (head >= entries.size() - head) {
    Compact();  // as many left as stay: moving the rest down is paid for by those leaves
  }
  return true;
}

void NotesInPlay::Queue::Add(const Entry& e) {
  if (entries.size() == entries.capacity()) Compact();  // room at the front before growing
  entries.push_back(e);
}

void NotesInPlay::Queue::Compact() {
  entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head));
  head = 0;
}

void NotesInPlay::Enter(BoxBase& note, PoolRank rank) {
  const std::uint64_t order = (static_cast<std::uint64_t>(rank) << kRankShift) | ++spawned_;
  const bool isLong = rank == PoolRank::SpecialLong || rank == PoolRank::PlainLong;
  lists_[Index(note.isOpponent, ListOf(note.lane))].Add({NoteRef::To(&note), order, isLong});
}

void NotesInPlay::Leave(const BoxBase& note) {
  const NoteRef ref = NoteRef::To(&note);
  if (lists_[Index(note.isOpponent, ListOf(note.lane))].Take(ref)) return;
  for (Queue& list : lists_)  // its side or lane changed while in play
    if (list.Take(ref)) return;
}

void NotesInPlay::Clear() {
  for (Queue& list : lists_) {
    list.entries.clear();
    list.head = 0;
    list.pressed = 0;
  }
}

void NotesInPlay::Prune() {
  for (Queue& list : lists_) {
    list.Compact();
    std::erase_if(list.entries, [](const Entry& e) { return e.note.get() == nullptr; });
    list.pressed = 0;  // found again by the next Unpressed
  }
}

std::span<const NotesInPlay::Entry> NotesInPlay::Unpressed(bool opponent, int list) {
  Queue& q = lists_[Index(opponent, list)];
  const std::size_t size = q.entries.size() - q.head;
  while (q.pressed < size) {
    const BoxBase* note = q.entries[q.head + q.pressed].note.get();
    if (note && (!note->isTouched || note->touchResetPending())) break;
    ++q.pressed;
  }
  return q.view().subspan(q.pressed);
}

void NotesInPlay::Reserve(std::size_t notes) {
  for (Queue& list : lists_) list.entries.reserve(notes);
}

std::size_t NotesInPlay::size() const {
  std::size_t n = 0;
  for (const Queue& list : lists_) n += list.entries.size() - list.head;
  return n;
}

}  // namespace game

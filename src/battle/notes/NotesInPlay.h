// NotesInPlay: the notes the battle has in play, per side and lane, each list in spawn order.
// A note enters when it starts a use (BoxBase::initBox, through its host) and leaves when it
// is given back to its pool; the pools' wholesale release empties every list. Lists keep
// NoteRefs, so a note that started another use, or was destroyed, reads as gone and is dropped
// on the next Prune.
//
// The touch search reads the lists of the lanes near a finger instead of every pool. Each entry
// carries the note's place in the order of the full search over the pools (short pools before
// long ones, the plain pool before the special ones among the shorts and after them among the
// longs, then spawn order) so that candidates tied on the search's own keys resolve as before.
// Notes leave mostly oldest first: each list starts at a moving head, and a note that leaves
// from inside it closes the gap from the nearer end, so leaving costs its distance from the
// head rather than the length of the list. Pressed notes travel on until they leave the screen,
// so each list's head is mostly pressed notes: Unpressed gives a list past them, remembering
// how far they reach so that each is passed over once. Main thread only; no allocation once the
// lists have grown to the notes a chart keeps in play.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/notes/NoteRef.h"

namespace game {

class BoxBase;

class NotesInPlay {
 public:
  static constexpr int kLanes = 4;
  /// Lists per side: kLanes lanes, then one for notes on any other lane.
  static constexpr int kListsPerSide = kLanes + 1;

  /// Where a note's pool stands in the full search's order.
  enum class PoolRank : std::uint8_t { PlainShort, SpecialShort, SpecialLong, PlainLong };

  struct Entry {
    NoteRef note;
    std::uint64_t order = 0;  // pool rank, then spawn order
    bool isLongPool = false;
  };

  /// Starts a use of `note` on its current side and lane. Each use enters once (initBox gives
  /// every use its own number): the entry of an earlier use that never left reads as gone.
  void Enter(BoxBase& note, PoolRank rank);
  /// Takes `note` off its list; nothing when it is not listed.
  void Leave(const BoxBase& note);
  void Clear();
  /// Drops the entries of notes that are gone (another use started, or destroyed).
  void Prune();
  /// Room for `notes` entries on each list, so that play never grows them.
  void Reserve(std::size_t notes);

  static int ListOf(int lane) { return lane >= 0 && lane < kLanes ? lane : kLanes; }
  std::span<const Entry> List(bool opponent, int list) const { return lists_[Index(opponent, list)].view(); }
  /// The list past its leading run of notes pressed (for good: not before the touch reset that
  /// follows a spawn) or gone. A note stays pressed for the rest of its use, so the run only
  /// grows, bar the notes that leave it, and each note of it is looked at once.
  std::span<const Entry> Unpressed(bool opponent, int list);
  std::size_t size() const;

 private:
  static std::size_t Index(bool opponent, int list) {
    return static_cast<std::size_t>((opponent ? kListsPerSide : 0) + list);
  }
  // Entries [head, end) of `entries` are the list; those before the head have left. The first
  // `pressed` of the list are pressed or gone.
  struct Queue {
    std::vector<Entry> entries;
    std::size_t head = 0;
    std::size_t pressed = 0;
    std::span<const Entry> view() const { return std::span<const Entry>(entries).subspan(head); }
    bool Take(const NoteRef& note);
    void Add(const Entry& e);
    void Compact();
  };
  std::array<Queue, 2 * kListsPerSide> lists_;
  std::uint64_t spawned_ = 0;
};

}  // namespace game

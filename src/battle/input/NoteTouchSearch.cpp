/*
 * Stateless functions that decide which notes a touch meets, which lane it falls in and whether a
 * listed object blocks it. The strict and lenient tests judge one note; GetBoxTouched runs them
 * over whole lists, strict first, and SortTouchCandidates ranks what they let through. BattleTouch
 * applies the same tests and ranking to its own snapshot, so a limit changed in the tests must
 * also fit the windows computed there.
 */
#include "battle/input/NoteTouchSearch.h"

#include <algorithm>
#include <cmath>

#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "frame/config/GameConfig.h"

namespace game {

// The ratio stretches only the lenient margin: a touchRange of 1.5 at ratio 2 gives 3, while the
// note size stays as it is.
TouchSearchSizes TouchSearchSizes::FromConfig(float ratio) {
  return {GameConfig::defaultNoteSize, GameConfig::touchRange * ratio};
}

namespace {

// How far a note extends above its position. With noteSize 1.6, a sizeY of 4 gives 3.2 and a sizeY
// of 1 gives 0.8, because half a note is the minimum.
float Reach(const BoxBase& note, float noteSize) { return std::max(noteSize / 2, note.sizeY - noteSize / 2); }

bool Live(const BoxBase& note) { return note.gameObject().activeInHierarchy(); }

}  // namespace

bool IsBoxUnderTouch(engine::Vec2 p, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                     const TouchSearchSizes& sizes) {
  return IsBoxUnderTouch(p, note.transform().position(), note, isLongPool, isHoldOrRelease, sizes);
}

bool IsBoxNearTouch(engine::Vec2 p, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                    const TouchSearchSizes& sizes) {
  return IsBoxNearTouch(p, note.transform().position(), note, isLongPool, isHoldOrRelease, sizes);
}

bool IsBoxUnderTouch(engine::Vec2 p, engine::Vec3 at, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                     const TouchSearchSizes& sizes) {
  if (std::fabs(p.x - at.x) > BoxBase::SIZE_X) return false;
  // With noteSize 1.6 and the line at 0, a note at 0.5 is met, as its lower edge is at -0.3; a
  // note at 1 is not, as its edge is at 0.2.
  if (p.y < at.y - sizes.noteSize / 2) return false;
  if (p.y > at.y + Reach(note, sizes.noteSize)) return false;
  if (note.isOpponent) return false;
  // A long note that is already touched still answers a hold or release, so the touch holding it
  // can find it again; to a new press it is taken.
  return (isLongPool && isHoldOrRelease) || !note.isTouched;
}

bool IsBoxNearTouch(engine::Vec2 p, engine::Vec3 at, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                    const TouchSearchSizes& sizes) {
  if (std::fabs(p.x - at.x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return false;
  if (p.y < at.y - sizes.lenientMargin) return false;
  // With margin 1.5, noteSize 1.6 and the line at 0, a short note of sizeY 1 at -2 reaches up to
  // 0.3 and is met; a long one of sizeY 4 at -4 reaches only -0.8 and is not.
  const float above = note.IsLongNote() ? 0.0f : sizes.lenientMargin;
  if (p.y > at.y + above + Reach(note, sizes.noteSize)) return false;
  if (note.isOpponent) return false;
  return (isLongPool && isHoldOrRelease) || !note.isTouched;
}

void GetBoxTouched(float x, float lineY, std::span<BoxBase* const> shortNotes, std::span<BoxBase* const> longNotes,
                   bool isHold, bool isHoldOrRelease, const TouchSearchSizes& sizes, std::vector<BoxBase*>& out) {
  out.clear();
  const engine::Vec2 p{x, lineY};
  if (!isHold)
    for (BoxBase* n : shortNotes)
      if (n && Live(*n) && IsBoxUnderTouch(p, *n, false, isHoldOrRelease, sizes)) out.push_back(n);
  for (BoxBase* n : longNotes)
    if (n && Live(*n) && IsBoxUnderTouch(p, *n, true, isHoldOrRelease, sizes)) out.push_back(n);
  if (out.empty() && !isHoldOrRelease) {
    for (BoxBase* n : shortNotes)
      if (n && Live(*n) && !n->isMustTouchExactly && IsBoxNearTouch(p, *n, false, false, sizes)) out.push_back(n);
    for (BoxBase* n : longNotes)
      if (n && Live(*n) && !n->isMustTouchExactly && IsBoxNearTouch(p, *n, true, false, sizes)) out.push_back(n);
  }
  SortTouchCandidates(out);
}

void SortTouchCandidates(std::vector<BoxBase*>& notes) {
  // Insertion sort: stable, in place, and the candidates are a handful.
  auto before = [](const BoxBase* a, const BoxBase* b) {
    if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
    return a->transform().localPosition().y < b->transform().localPosition().y;
  };
  for (std::size_t i = 1; i < notes.size(); ++i) {
    BoxBase* n = notes[i];
    std::size_t j = i;
    // The shift stops at an equal neighbour, so ties keep the order in which they were added.
    for (; j > 0 && before(n, notes[j - 1]); --j) notes[j] = notes[j - 1];
    notes[j] = n;
  }
}

int GetLanePress(float x, std::span<const float> anchorX) {
  int best = -1;
  float bestDistance = 0;
  for (std::size_t i = 0; i < anchorX.size(); ++i) {
    const float d = std::fabs(anchorX[i] - x);
    // The first anchor is taken whatever its distance. Anchors -2, 0, 2 with x at 1 give distances
    // 3, 1, 1, and the strict < keeps index 1. There is no distance limit: x at 9 still gives
    // index 2.
    if (best < 0 || d < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

bool IsTouchBlocked(const std::vector<engine::Handle<engine::GameObject>>& objects, engine::Vec2 world) {
  for (const auto& handle : objects) {
    const engine::GameObject* object = handle.get();
    // A sprite pressed this touch blocks it even once hidden: a tap often hides what it
    // pressed (a used letter, a closed panel) in the frame it lands, before the notes' turn.
    if (!object) continue;
    const auto* box = object->GetComponent<engine::BoxCollider2D>();
    if (box && box->enabled() && engine::StrictlyInside(box->bounds(), world)) return true;
  }
  return false;
}

void PushObjectPreventTouch(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject& object) {
  const engine::Handle<engine::GameObject> h(&object);
  if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

void RemoveObjectPreventTouch(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject& object) {
  // An object that is not listed leaves the list unchanged.
  std::erase(list, engine::Handle<engine::GameObject>(&object));
}

}  // namespace game

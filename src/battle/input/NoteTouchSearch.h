// Which notes a touch meets. A touch anywhere over a lane asks which note of that lane is at
// the perfect line: the test point is (the touch's world x, the perfect line's world height).
//
//  - Strict test (IsBoxUnderTouch): |x - note x| <= SIZE_X, and the line within
//    [note y - DBSIZE/2, note y + max(DBSIZE/2, sizeY - DBSIZE/2)]; a player note; untouched,
//    unless a hold or lift asks about a long note.
//  - Lenient test (IsBoxNearTouch): lane half-width SIZE_X + EXTRA_X, margins "OBOXT" x r below
//    and (short notes only) above.
//  - GetBoxTouched: strict candidates (short and special notes only for presses and lifts, not
//    holds; long notes always); a press with no strict candidate takes the lenient pass, which
//    skips `isMustTouchExactly` notes. Best first: lower `priorityCheckTouch`, then lower
//    local height (the note nearer the line for notes travelling down).
//
// Note x is compared in world units on both sides (the container never moves sideways, so this
// equals comparing with the note's local x). Main thread only; no allocation once `out` has
// grown to the number of candidates.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class BoxBase;

struct TouchSearchSizes {
  float noteSize = 1.6f;       // "DBSIZE"
  float lenientMargin = 1.5f;  // "OBOXT" x the speed ratio
  /// The tuning values as they are now, with speed ratio `ratio`.
  static TouchSearchSizes FromConfig(float ratio);
};

bool IsBoxUnderTouch(engine::Vec2 point, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                     const TouchSearchSizes& sizes);
bool IsBoxNearTouch(engine::Vec2 point, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                    const TouchSearchSizes& sizes);
/// The same tests with the note's world position `at` already known.
bool IsBoxUnderTouch(engine::Vec2 point, engine::Vec3 at, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                     const TouchSearchSizes& sizes);
bool IsBoxNearTouch(engine::Vec2 point, engine::Vec3 at, const BoxBase& note, bool isLongPool, bool isHoldOrRelease,
                    const TouchSearchSizes& sizes);

/// Fills `out` (cleared first) with the notes met by a touch at world x `x` with the perfect
/// line at height `lineY`, best first. `shortNotes` holds short and special notes.
void GetBoxTouched(float x, float lineY, std::span<BoxBase* const> shortNotes, std::span<BoxBase* const> longNotes,
                   bool isHold, bool isHoldOrRelease, const TouchSearchSizes& sizes, std::vector<BoxBase*>& out);

/// Best first: lower `priorityCheckTouch`, then lower local height (stable for equal keys).
void SortTouchCandidates(std::vector<BoxBase*>& notes);

/// Index of the anchor whose x is nearest to `x` (ties: the lower index); -1 without anchors.
int GetLanePress(float x, std::span<const float> anchorX);

/// True when `world` lies strictly inside the 2D box collider of one of `objects` (destroyed
/// objects and disabled colliders block nothing; a hidden object still blocks where it was).
bool IsTouchBlocked(const std::vector<engine::Handle<engine::GameObject>>& objects, engine::Vec2 world);
/// Adds `object` when not yet listed.
void PushObjectPreventTouch(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject& object);
void RemoveObjectPreventTouch(std::vector<engine::Handle<engine::GameObject>>& list, engine::GameObject& object);

}  // namespace game

// The row of five boost offers (health, slow, fast, ghost tap, lucky star) the song list and the
// story week panel carry: each a card of "modes/lucky" with its factor under it and its in-use
// card over it while the boost is on (a BoostItem), the row a BoostItemUI.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class BoostItemUI;

namespace screens {

/// Builds the row under `parent`, `width` canvas units wide, centred at `position` from the
/// parent's anchor `anchor`.
BoostItemUI& BuildBoostItemRow(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, float width);

}  // namespace screens
}  // namespace game

// What a note skin does to a live tap area, and what the battle reads from one. Pure
// operations on tap-area objects; main thread only.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class ImageAnimate;
class TapAreaController;

/// Copies the skin `skin` onto `live` lane by lane: for each lane both have on layer 1, the
/// live sprite takes the skin sprite's local scale and sprite, and the frame animator on the
/// live sprite (when both sprites carry one) takes the skin animator's frames; layer 2 (over
/// the lanes both have there) takes scale and sprite only. Missing sprites are skipped.
void CopySkinOnto(TapAreaController& live, const TapAreaController& skin);

/// Every layer-1 sprite takes `colour`'s red, green and blue and keeps its own alpha.
void TintLayer1(TapAreaController& tapArea, engine::Color colour);

/// The lane effects under `tapArea`, hidden ones included, in depth-first order (element n
/// is lane n's effect): every ImageAnimate that is not on a layer sprite of a
/// TapAreaController. Empty for a tap area without effects.
std::vector<engine::Handle<ImageAnimate>> CollectLaneEffects(const engine::GameObject& tapArea);

/// `colour` with every component clamped into 0..1 (a stored colour may be anything).
engine::Color ClampedColour(engine::Color colour);

}  // namespace game

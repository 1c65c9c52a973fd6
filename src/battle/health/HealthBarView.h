// The built-in health bar of the battle HUD, drawn with the generated interface kit
// ("ui/kit": "health_frame", "health_fill"): an ink frame, the player's half (the whole bar,
// tinted green), the opponent's half over it (a left-to-right filled image, tinted red), a
// slider running right to left whose handle carries the opponent's icon (left of the border)
// and the player's (right of it), and the health number under the bar.
//
// Without the kit (no render system, or the art is missing: logged once) the same objects are
// built with plain rounded shapes. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class HealthBar;

struct HealthBarLayout {
  float width = 460;      // canvas units
  float height = 34;
  float iconSize = 96;
  float fromTop = 96;     // centre of the bar below the top edge of its parent
};

/// Builds the bar as a child "HealthBar" of `parent` (a UI rectangle) and returns its
/// component, every field wired (fill, slider, icons, halves, text).
HealthBar& BuildHealthBar(engine::GameObject& parent, const HealthBarLayout& layout = {});
/// Puts the bar's component on its object (a mode's own bar class).
using AddHealthBar = std::function<HealthBar&(engine::GameObject&)>;
/// The same with the bar component `addBar` adds.
HealthBar& BuildHealthBar(engine::GameObject& parent, const HealthBarLayout& layout, const AddHealthBar& addBar);

}  // namespace game

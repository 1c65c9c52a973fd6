// The two controller steps that adapt the health bar to the loaded map: tinting the bar
// halves for characters with their own colour, and swapping in a map's own bar.
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class Character;
class HealthBar;

/// Gives `myHealthImage` the player's health-bar colour when the player asks for one
/// (`isCustomHealthBarColor`), the same for the opponent and `opHealthImage`. Missing
/// characters or images are skipped; a flag that is off changes nothing.
void TintHealthBarHalves(HealthBar& bar, const Character* player, const Character* opponent);

/// What the swap touches besides the bar.
struct HealthBarSwapTargets {
  /// The HUD's objects shown at the start of the game; the first entry carrying a HealthBar
  /// is replaced by the copy.
  std::vector<engine::Handle<engine::GameObject>>* listStartGame = nullptr;
  /// Adds an object to the beat list (the copy's two icons pulse with the beat).
  std::function<void(engine::GameObject&)> joinBeat;
};

/// Puts `copy` where `old` is on the HUD: under the same parent, with its anchors, local
/// scale, resting position (a ShowAnimation's default position when either has one), its
/// show-animation kind and its sibling index; `copy` is left deactivated. The custom health
/// bar and the custom time bar are placed this way.
void TakeHudPlace(engine::GameObject& old, engine::GameObject& copy);

/// Moves `custom` (the map's own bar, made from its template with the map) under the parent
/// of `builtIn`'s object, gives it the built-in bar's anchors, scale, resting position (a
/// ShowAnimation's default position when either has one) and sibling index, deactivates it,
/// copies the health values, destroys the built-in bar's object and updates the targets.
/// Returns the custom bar; null (nothing changed, logged) when `custom` carries no HealthBar.
HealthBar* SwapInCustomHealthBar(HealthBar& builtIn, engine::GameObject& custom, const HealthBarSwapTargets& targets);

}  // namespace game

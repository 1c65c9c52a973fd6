// The reward system in the running game: every menu and result scene gets its RewardSystem
// and popup when it has loaded (never a battle scene, where a card would cover play), and in
// developer runs the scene "RewardPopupTest" shows the popups of three rewards - a random
// hero, the note skin "gem-note" and a random stage background - one after another. That
// scene grants into the player's own preferences (run it with --data-dir on a fresh folder
// to keep a profile clean). Main thread only.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

inline constexpr std::string_view kRewardPopupTestScene = "RewardPopupTest";

/// "Home", "ModeSelect2", the song lists of every mode, "Challenge", the result scenes and
/// the live event's scene (named by its event id).
bool IsRewardScene(std::string_view scene);

/// The developer scene described above.
void BuildRewardPopupTest(engine::Scene& scene);

/// Keeps the scene hook alive: adds a reward system to every reward scene loaded while it
/// lives. Registers the developer scene in developer runs.
class RewardsHook {
 public:
  explicit RewardsHook(engine::Engine& engine);

 private:
  engine::Connection loaded_;
};

}  // namespace game

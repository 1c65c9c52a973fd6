// Achievements in the running game: every scene that loads gets an AchievementEventHandler and
// a notification panel (menus and result screens, and battles too, for animation events and
// challenge plays), so an activity is taken in the scene that pushed it; on the song result the
// rows wait for the result panel's lines. And a reward system
// that starts while achievement rewards are pending from an earlier scene or run grants them a
// second later (once its screen shows); until then their items are held from every random
// pick (RewardGrant::heldElsewhere). Main thread only.
#pragma once

#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace game {

class AchievementsHook {
 public:
  static constexpr float kPendingGrantDelaySeconds = 1.0f;

  explicit AchievementsHook(engine::Engine& engine);

 private:
  engine::Connection loaded_;
  engine::Connection rewardSystemStarted_;
};

}  // namespace game

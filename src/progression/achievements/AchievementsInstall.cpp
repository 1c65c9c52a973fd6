#include "progression/achievements/AchievementsInstall.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frame/core/DelayedCall.h"
#include "frame/scenes/SceneNames.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/screens/achievements/AchievementNotificationScreen.h"
#include "progression/achievements/AchievementPendingRewards.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/rewards/RewardsInstall.h"
#include "progression/screens/achievements/AchievementNotificationController.h"

namespace game {

AchievementsHook::AchievementsHook(engine::Engine& engine) {
  loaded_ = engine.scenes().sceneLoaded.Subscribe([](const std::string& scene) {
    auto& handler = engine::CreateObject("AchievementEventHandler").AddComponent<AchievementEventHandler>();
    handler.achievementNotificationController = CreateAchievementNotificationPanel();
    // On a song result the rows come once its lines are written, where it leaves room.
    if (IsSongResultScene(scene))
      if (auto* panel = dynamic_cast<AchievementNotificationController*>(handler.achievementNotificationController.get())) {
        panel->holdRows = SongResultBeingWritten;
        // The results laid out as the song result is (not the two-player one).
        if (scene == scenes::SCENE_GAME_RESULT || scene == scenes::SCENE_FOOD_GAME_RESULT) PlaceRowsForSongResult(*panel);
      }
  });
  RewardGrant::heldElsewhere = [] { return AchievementPendingRewards::HeldItems(); };
  rewardSystemStarted_ = RewardSystem::Started().Subscribe([](RewardSystem& system) {
    // Only what was waiting already: rewards collected on this screen keep their own 4 s.
    if (AchievementPendingRewards::Load().empty()) return;
    system.StartRoutine(DelayedCall::Run(kPendingGrantDelaySeconds, [handle = engine::Handle<RewardSystem>(&system)] {
      if (RewardSystem* s = handle.get()) AchievementPendingRewards::GrantWhenShown(*s);
    }));
  });
}

}  // namespace game

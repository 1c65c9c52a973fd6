#include "progression/Install.h"

#include <memory>

#include "engine/core/Log.h"
#include "frame/views/LevelController.h"
#include "platform/files/DataFolders.h"
#include "progression/achievements/AchievementsInstall.h"
#include "progression/boosts/BoostAvailability.h"
#include "progression/boosts/LuckyItemsInstall.h"
#include "progression/challenge/ChallengeGameScene.h"
#include "progression/content/ProgressionContent.h"
#include "progression/events/EventScene.h"
#include "progression/rewards/RewardsInstall.h"
#include "progression/screens/ModeSelectParts.h"
#include "progression/screens/challenge/ChallengeMapScreen.h"
#include "songdata/catalogue/SongCatalogues.h"

namespace game {

namespace {

GameSceneOptions& Options() {
  static GameSceneOptions options;
  return options;
}

}  // namespace

const GameSceneOptions& ProgressionBattleOptions() { return Options(); }

void InstallProgression(engine::Engine& engine, const GameSceneOptions& battleOptions) {
  Options() = battleOptions;
  const std::filesystem::path assets = platform::InstalledAssetsFolder();
  const LevelController* level = LevelController::ins.get();
  const ContentReferences refs = ContentReferences::Collect(assets, level ? level->fullListSong : std::vector<SongPtr>{});
  auto content = std::make_shared<ProgressionContent>(ProgressionContent::Load(
      assets / ProgressionContent::kFolder, SongCatalogues::FileOf(SongCatalogues::kEvent, assets), refs));
  for (const ContentProblem& p : content->problems) {
    if (p.severity == ContentProblem::Severity::Error)
      engine::Log().error("Progression content: {}", p.ToString());
    else
      engine::Log().warn("Progression content: {}", p.ToString());
  }
  engine::Log().info("Progression content: {}", content->Summary());
  ProgressionContent::Install(std::move(content));
  // The boost offers follow the level state's checks.
  BoostItem::availability = BoostAvailableNow;
  // Lucky items in every lane battle.
  static std::unique_ptr<LuckyItemsHook> luckyItems;
  luckyItems = std::make_unique<LuckyItemsHook>(engine);
  // A reward system and its popup in every menu and result scene.
  static std::unique_ptr<RewardsHook> rewards;
  rewards = std::make_unique<RewardsHook>(engine);
  // An achievement handler and its notification panel in every scene; pending achievement
  // rewards granted wherever a reward system starts.
  static std::unique_ptr<AchievementsHook> achievements;
  achievements = std::make_unique<AchievementsHook>(engine);
  // The achievement screen and its trophy button on mode select.
  RegisterProgressionModeSelect(engine.scenes());
  // The challenge game of the lane battle and its result, and the challenge road map.
  RegisterChallengeScenes(engine.scenes(), battleOptions);
  challengemap::RegisterChallengeScene(engine.scenes());
  // The live event's screen under its id, and the battle its weeks are played in.
  const bool event = level && level->eventSongData && level->eventSongData->eventData;
  RegisterEventScenes(engine.scenes(), event ? level->eventSongData->eventData->eventId : std::string(), battleOptions);
}

}  // namespace game

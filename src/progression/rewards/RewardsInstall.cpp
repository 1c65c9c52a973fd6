/*
 * Hooks the reward system into scene loading and decides where cards may appear and when they must
 * wait. RewardsHook listens for loaded scenes, creates a RewardSystem in those IsRewardScene
 * accepts, and on song results also installs the hold predicate. RewardSystem then asks that
 * predicate before it opens a card. The developer scene takes its own path: BuildRewardPopupTest
 * creates the system, and a small component grants three sample rewards when it starts.
 */
#include "progression/rewards/RewardsInstall.h"

#include <array>
#include <string>

#include "battle/result/GameResultSceneController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "frame/views/LevelController.h"
#include "progression/rewards/RewardPopupView.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/screens/achievements/AchievementNotificationController.h"

namespace game {

namespace {

/// Grants the test scene's three rewards once the scene runs.
class RewardPopupTestRun final : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> status;

  // Relies on BuildRewardPopupTest having created the reward system before this component was
  // added; without a current instance nothing is granted and the status text stays empty.
  void Start() override {
    RewardData hero("test-hero", RewardType::UNLOCK_CHARACTER_HERO, 1);
    RewardData note("test-note", RewardType::UNLOCK_NOTE, 1);
    note.specialRewardId = "gem-note";
    RewardData background("test-background", RewardType::UNLOCK_BACKGROUND, 1);
    const std::array<RewardData, 3> rewards = {hero, note, background};
    RewardSystem* system = RewardSystem::ins.get();
    if (!system) return;
    system->HandleReceivedRewards(std::span<const RewardData>(rewards));
    // The card on screen has already left the queue, hence the one added: with three cards, two
    // are still queued and the text says 3. The count is used only if the popup is open, since an
    // empty queue would give 1 as well.
    const std::size_t shown = system->queue().size() + 1;
    if (engine::ui::Text* t = status.get())
      t->SetText(system->rewardReceivedPopup && system->rewardReceivedPopup->isOpen()
                     ? std::to_string(shown) + " rewards to show; close each card for the next"
                     : "Nothing left to unlock");
  }
};

}  // namespace

bool IsRewardScene(std::string_view scene) {
  using namespace scenes;
  // Exact names, compared one by one; a new menu or result scene gets no reward system until it is
  // listed here.
  static constexpr std::string_view kScenes[] = {
      SCENE_HOME,          SCENE_MODE_SELECT,          SCENE_LEVEL_SELECT,
      SCENE_LEVEL_SELECT_TWO_JAMBER, SCENE_LEVEL_SELECT_GLIMBER, SCENE_LEVEL_SELECT_SHOTTING_GAME,
      SCENE_LEVEL_SELECT_CHARACTER_TEST, SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, SCENE_CHALLENGE,
      SCENE_GAME_RESULT,   SCENE_CHALLENGE_GAME_RESULT, SCENE_TWO_JAMBER_GAME_RESULT,
      SCENE_FOOD_GAME_RESULT};
  for (std::string_view s : kScenes)
    if (scene == s) return true;
  // The event scene's name is known only at run time, so it is read from the level controller at
  // each call. Each link of the chain may be null, which simply means there is no event scene.
  const LevelController* level = LevelController::ins.get();
  if (level && level->eventSongData && level->eventSongData->eventData) {
    const std::string& eventScene = level->eventSongData->eventData->eventId;
    // An event without an id matches no scene, whatever name is asked about.
    return !eventScene.empty() && scene == eventScene;
  }
  return false;
}

// False without a result controller, so scenes that have none are not held by this check.
bool SongResultBeingWritten() {
  const GameResultSceneController* controller = GameResultSceneController::ins.get();
  return controller && controller->IsResultBeingWritten();
}

// The challenge result is a reward scene but is not listed here, so RewardsHook puts no hold on
// it.
bool IsSongResultScene(std::string_view scene) {
  using namespace scenes;
  return scene == SCENE_GAME_RESULT || scene == SCENE_FOOD_GAME_RESULT || scene == SCENE_TWO_JAMBER_GAME_RESULT;
}

void HoldCardsWhileTheResultIsWritten(RewardSystem& system) {
  // The predicate captures nothing and looks its objects up at each call, so it cannot keep a
  // pointer to a controller that has since been destroyed. RewardSystem evaluates it from Update
  // while cards are queued, so it runs every frame during a hold.
  system.holdPopups = [] {
    if (SongResultBeingWritten()) return true;
    // The achievement rows come with the last line too and would cover the card's top.
    if (!engine::Engine::Exists()) return false;
    const auto* rows = engine::Engine::Get().world().FindObjectOfType<AchievementNotificationController>();
    // RowsInView also counts rows that are still waiting to be filled in, so no card slips in
    // between the panel's last line and the first row.
    return rows && rows->RowsInView();
  };
}

void BuildRewardPopupTest(engine::Scene&) {
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas", 0).gameObject();
  screens::Backdrop(canvas, "ui/menu_background.png", engine::ui::theme::kBackground, 1.0f);
  engine::ui::Text& status =
      engine::ui::CreateText(canvas, "Status", "", 28, engine::ui::TextAnchor::MiddleCenter, screens::kCream);
  status.fontStyle = engine::ui::FontStyle::Bold;
  status.outlineWidth = 2;
  status.outlineColor = screens::kInk;
  status.rectTransform().Place({0.5f, 0}, {600, 60}, {0, 90});
  CreateRewardSystem();
  canvas.AddComponent<RewardPopupTestRun>().status = engine::Handle<engine::ui::Text>(&status);
}

RewardsHook::RewardsHook(engine::Engine& engine) {
  // The scene is registered only if the name is still free, so a second hook on the same engine
  // leaves the first registration in place.
  if (engine.platform().isEditor && !engine.scenes().IsRegistered(std::string(kRewardPopupTestScene)))
    engine.scenes().Register(std::string(kRewardPopupTestScene), BuildRewardPopupTest);
  // The connection is kept in the member because the subscription has to last as long as the hook.
  loaded_ = engine.scenes().sceneLoaded.Subscribe([](const std::string& scene) {
    if (!IsRewardScene(scene)) return;
    RewardSystem& system = CreateRewardSystem();
    if (IsSongResultScene(scene)) HoldCardsWhileTheResultIsWritten(system);
  });
}

}  // namespace game

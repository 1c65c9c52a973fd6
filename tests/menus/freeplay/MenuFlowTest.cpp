// The menus from button to button, through injected taps on the real screens: every scene that
// mode select's tiles, the free-play list's buttons (a song cell's "Play" among them) and the
// result screen's buttons lead to ends the loading screen of the scene change itself (well
// before the loading screen's own safety net would), and its buttons take taps again. Game scenes are placeholders here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/result/GameResultScene.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/FrameScreens.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayController.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

game::SongPtr MakeSong(const std::string& id, int week) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->week = week;
  s->unlock = true;
  s->isIncludeInBuild = true;
  return s;
}

class MenuFlowTest : public testsupport::EngineTest {
 protected:
  MenuFlowTest()
      : tweens_(eng()), pump_(eng()), input_(eng(), &pump_), ui_(eng(), &input_, nullptr, &pump_),
        installPrefs_(prefs_), primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_),
        installAnalytics_(analytics_) {
    ui_.SetScreenSizeOverride(engine::Vec2{540, 960});
    prefs_.SetInt("Rated", 1);  // the review request would pop up over mode select at random
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    primary_.Initialize([](bool, const std::string&) {});
    for (auto kind : {platform::AdKind::Interstitial, platform::AdKind::AppOpen, platform::AdKind::Rewarded})
      primary_.SetDefault(kind, platform::AdScript{.fill = false});
    savedInterstitial_ = game::GameConfig::playsBeforeSceneInterstitial;
    game::GameConfig::playsBeforeSceneInterstitial = 1000;
    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    game::SongData data;
    data.listSong = {MakeSong("alpha", 1), MakeSong("beta", 1), MakeSong("gamma", 2)};
    level_->SetCatalogue(std::move(data));
    level_->currentSongId = 0;
    level_->currentWeek = 1;
    level_->gameMode = game::GameMode::FreePlay;

    engine::SceneManager& scenes = eng().scenes();
    game::RegisterFrameScreens(scenes);
    game::freeplay::RegisterFreePlayScene(scenes);
    game::RegisterNoteSkinPicker(scenes);
    game::RegisterGameResultScene(scenes);
    game::scenes::RegisterPlaceholderScenes(scenes);  // the battles and the modes not built yet
    overlay_ = game::SceneLoading::Instance();
  }
  ~MenuFlowTest() override {
    game::GameConfig::playsBeforeSceneInterstitial = savedInterstitial_;
    game::DataTransaction::Instance()->matchRecorder = nullptr;
    game::LevelController::ins = nullptr;
  }

  const std::string& Active() { return eng().scenes().activeSceneName(); }

  /// Opens `scene` as a scene change would (behind the loading screen) and waits for it to
  /// end the loading screen.
  void Open(const std::string& scene) {
    if (scene == game::scenes::SCENE_GAME_RESULT) {
      auto& hand = *game::DataTransaction::Instance();
      hand.matchRecorder = std::make_shared<game::PlaySession>();
      hand.gameResult = game::GameResultType::WIN;
    }
    overlay_->StartLoading();
    eng().scenes().LoadScene(scene);
    Step(3);
    ASSERT_EQ(Active(), scene);
    ASSERT_TRUE(WaitForOverlayToEnd()) << scene << " left the loading screen up";
  }

  /// Steps at most a second (far less than the safety net's wait) until the overlay is gone.
  bool WaitForOverlayToEnd() {
    for (int i = 0; i < 60 && overlay_->showing(); ++i) Step();
    return !overlay_->showing();
  }

  /// The active button called `name` in the active scene, or null.
  engine::ui::Button* Find(const std::string& name) {
    for (auto* b : world().FindObjectsOfType<engine::ui::Button>())
      if (b->gameObject().name() == name && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
  }

  /// Taps the middle of the button through injected input; false (with a failure) when no
  /// such button shows or something else is on top of it.
  bool Tap(const std::string& name) {
    ui_.Layout();
    engine::ui::Button* button = Find(name);
    if (!button) {
      ADD_FAILURE() << "no button '" << name << "' on " << Active();
      return false;
    }
    const engine::Vec2 at = engine::ui::RectOf(button->gameObject()).screenRect().center();
    engine::GameObject* hit = ui_.Raycast(at);
    bool onButton = false;
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t && !onButton; t = t->parent())
      onButton = &t->gameObject() == &button->gameObject();
    if (!onButton) {
      ADD_FAILURE() << "'" << name << "' on " << Active() << " is covered by " << (hit ? hit->name() : "nothing");
      return false;
    }
    input_.Inject(engine::InputAction::TouchDown(1, at));
    Step();
    input_.Inject(engine::InputAction::TouchUp(1));
    Step();
    return true;
  }

  /// Steps until the active scene is `scene` (at most `seconds`).
  bool Reach(const std::string& scene, double seconds = 4) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && Active() != scene; ++i) Step();
    return Active() == scene;
  }

  engine::TweenManager tweens_;
  engine::EventPump pump_;
  engine::InputSystem input_;
  engine::ui::UiSystem ui_;
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_;
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder analytics_;
  platform::AnalyticsInstallation installAnalytics_;
  game::InTreeLevelController* level_ = nullptr;
  game::SceneLoading* overlay_ = nullptr;
  int savedInterstitial_ = 0;
};

TEST_F(MenuFlowTest, EveryDestinationEndsTheLoadingScreenAndTakesTaps) {
  using namespace game::scenes;
  const std::string tile(game::kModeTilePrefix);
  auto S = [](std::string_view name) { return std::string(name); };
  struct Row {
    std::string from, button, to;
    std::string back, backTo;  // a button of the destination and where it leads ("" none)
  };
  const Row rows[] = {
      {S(SCENE_MODE_SELECT), tile + "FreePlay", S(SCENE_LEVEL_SELECT), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "TwoPlayers", S(SCENE_LEVEL_SELECT_TWO_JAMBER), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "Challenge", S(SCENE_CHALLENGE), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "Bounce", S(SCENE_LEVEL_SELECT_GLIMBER), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "Shooting", S(SCENE_LEVEL_SELECT_SHOTTING_GAME), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "CharacterTest", S(SCENE_LEVEL_SELECT_CHARACTER_TEST), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "CharacterTestV2", S(SCENE_LEVEL_SELECT_CHARACTER_TEST_V2), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_LEVEL_SELECT), "Back", S(SCENE_MODE_SELECT), tile + "FreePlay", S(SCENE_LEVEL_SELECT)},
      {S(SCENE_LEVEL_SELECT), "Notes", S(game::kNoteSkinPickerScene), "Back", S(SCENE_LEVEL_SELECT)},
      {S(SCENE_LEVEL_SELECT), "Play", S(SCENE_GAME), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_GAME_RESULT), "Home", S(SCENE_LEVEL_SELECT), "Notes", S(game::kNoteSkinPickerScene)},
      {S(SCENE_GAME_RESULT), "Replay", S(SCENE_GAME), "", ""},
      {S(SCENE_GAME_RESULT), "Next", S(SCENE_GAME), "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from + " -> " + r.button);
    testsupport::LogCapture log;
    level_->gameMode = game::GameMode::FreePlay;
    level_->currentSongId = 0;
    Open(r.from);
    if (!Tap(r.button)) continue;
    ASSERT_TRUE(Reach(r.to)) << "stuck on " << Active();
    EXPECT_TRUE(WaitForOverlayToEnd()) << r.to << " left the loading screen up";
    EXPECT_FALSE(log.Contains("never ended the loading screen"));
    if (r.back.empty()) continue;
    if (!Tap(r.back)) continue;
    EXPECT_TRUE(Reach(r.backTo)) << "the way on from " << r.to << " is stuck on " << Active();
    EXPECT_TRUE(WaitForOverlayToEnd());
  }
}

}  // namespace

// The two-player song list "LevelSelectTwoJamber" as the game builds it, driven by injected
// taps: the free-play screen in the two-player mode with the mode's cells; a cell's Play takes
// its difficulty into the level state and opens the song panel over the list, which counts
// that chart; Escape closes the panel before it leaves; the panel's Play enters the mode's game
// scene; and the note-skin picker's Back returns to whichever list opened it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/skins/NoteSkinPickerScene.h"
#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/SelectMode.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/ListSongController.h"
#include "modes/variants/twoplayer/TwoJamberSongList.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::DifficultMode;
using game::TwoJamberSongUI;
using game::TwoJamberSongUIDetail;
namespace scenes = game::scenes;

// Normal: 2 player notes, 1 opponent note; hard: 1 player note, 3 opponent notes.
const std::map<std::string, std::string> kCharts = {
    {"duel.json", R"({"song":{"bpm":120,"notes":[
        {"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0]]},
        {"mustHitSection":false,"sectionNotes":[[3000,0,0]]}]}})"},
    {"duel-hard.json", R"({"song":{"bpm":120,"notes":[
        {"mustHitSection":true,"sectionNotes":[[1000,0,0]]},
        {"mustHitSection":false,"sectionNotes":[[2000,3,0],[2500,2,0],[3000,1,0]]}]}})"},
};

game::SongPtr MakeSong(const std::string& id, int week) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->singer = "Singer " + id;
  s->week = week;
  s->weekId = "week" + std::to_string(week);
  s->unlock = true;
  s->isIncludeInBuild = true;
  return s;
}

class TwoJamberSongListTest : public testsupport::EngineTest {
 protected:
  TwoJamberSongListTest()
      : tweens_(eng()), pump_(eng()), input_(eng(), &pump_), ui_(eng(), &input_, nullptr, &pump_), installPrefs_(prefs_),
        primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(analytics_) {
    ui_.SetScreenSizeOverride(engine::Vec2{540, 960});
    prefs_.SetInt("Rated", 1);
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    primary_.Initialize([](bool, const std::string&) {});
    for (auto kind : {platform::AdKind::Interstitial, platform::AdKind::AppOpen, platform::AdKind::Rewarded})
      primary_.SetDefault(kind, platform::AdScript{.fill = false});
    savedInterstitial_ = game::GameConfig::playsBeforeSceneInterstitial;
    savedAds_ = game::GameConfig::adsToUnlockSong;
    game::GameConfig::playsBeforeSceneInterstitial = 1000;
    game::GameConfig::adsToUnlockSong = 0;
    auto& levelObject = world().persistentScene().Create("Level");
    level_ = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    game::SongData data;
    data.listSong = {MakeSong("duel", 1), MakeSong("beta", 1), MakeSong("gamma", 2)};
    level_->SetCatalogue(std::move(data));
    level_->gameMode = game::GameMode::FreePlay;
    level_->gameDifficultMode = DifficultMode::normal;

    engine::SceneManager& manager = eng().scenes();
    scenes::RegisterScene(manager, std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER), game::BuildTwoJamberSongList);
    game::freeplay::RegisterFreePlayScene(manager);
    game::RegisterNoteSkinPicker(manager);
    scenes::RegisterPlaceholderScenes(manager);  // mode select and the game scenes
  }
  ~TwoJamberSongListTest() override {
    game::GameConfig::playsBeforeSceneInterstitial = savedInterstitial_;
    game::GameConfig::adsToUnlockSong = savedAds_;
    game::LevelController::ins = nullptr;
  }

  const std::string& Active() { return eng().scenes().activeSceneName(); }

  void Open(std::string_view scene) {
    eng().scenes().LoadScene(std::string(scene));
    Step(3);
    ASSERT_EQ(Active(), scene);
    if (TwoJamberSongUIDetail* panel = Panel()) panel->chartSources = [] {
      game::ChartSources sources;
      sources.readDataFile = [](std::string_view name) -> game::SourceText {
        auto it = kCharts.find(std::string(name));
        if (it == kCharts.end()) return std::nullopt;
        return platform::Result<std::string>(it->second);
      };
      return sources;
    };
  }

  /// Steps until the active scene is `scene` and its loading screen has gone (at most 4 s).
  bool Reach(std::string_view scene) {
    for (int i = 0; i < 240 && Active() != scene; ++i) Step();
    WaitForOverlayToEnd();
    return Active() == scene;
  }

  void WaitForOverlayToEnd() {
    game::SceneLoading* overlay = game::SceneLoading::Existing();
    for (int i = 0; i < 60 && overlay && overlay->showing(); ++i) Step();
  }

  static TwoJamberSongUIDetail* Panel() { return TwoJamberSongUIDetail::ins.get(); }

  /// The cell of the first entry, scrolled into view.
  TwoJamberSongUI* FirstCell() {
    auto* list = world().FindObjectOfType<game::freeplay::ListSongController>();
    if (!list) return nullptr;
    engine::ui::RecyclingListView& view = *list->scroller.get();
    view.JumpToDataIndex(0);
    view.RefreshActiveCells();
    return dynamic_cast<TwoJamberSongUI*>(view.GetCellViewAtDataIndex(0));
  }

  /// The active button `name` under `under` (the whole scene when null).
  engine::ui::Button* Find(const std::string& name, engine::GameObject* under = nullptr) {
    for (auto* b : world().FindObjectsOfType<engine::ui::Button>()) {
      if (b->gameObject().name() != name || !b->gameObject().activeInHierarchy()) continue;
      for (engine::Transform* t = &b->transform(); t; t = t->parent())
        if (!under || &t->gameObject() == under) return b;
    }
    return nullptr;
  }

  /// What a tap at the middle of `button` would hit.
  engine::GameObject* HitAt(engine::ui::Button& button) {
    ui_.Layout();
    return ui_.Raycast(engine::ui::RectOf(button.gameObject()).screenRect().center());
  }

  /// Taps the middle of `button` through injected input.
  void Tap(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr) << "on " << Active();
    ui_.Layout();
    const engine::Vec2 at = engine::ui::RectOf(button->gameObject()).screenRect().center();
    input_.Inject(engine::InputAction::TouchDown(1, at));
    Step();
    input_.Inject(engine::InputAction::TouchUp(1));
    Step();
  }

  static bool IsUnder(engine::GameObject* hit, engine::GameObject& root) {
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->gameObject() == &root) return true;
    return false;
  }

  static std::string Notes(const engine::Handle<engine::ui::Text>& t) { return t.get() ? t->text() : "<none>"; }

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
  int savedInterstitial_ = 0, savedAds_ = 0;
};

TEST_F(TwoJamberSongListTest, TheListIsTheFreePlayScreenInTheModeWithTwoPlayerCells) {
  Open(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER);
  auto* controller = world().FindObjectOfType<game::freeplay::FreePlayController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->gameMode, game::GameMode::TwoJamber);
  EXPECT_EQ(level_->gameMode, game::GameMode::TwoJamber);
  for (const char* button : {"Back", "Notes"}) EXPECT_NE(Find(button), nullptr) << button;

  TwoJamberSongUI* cell = FirstCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->songID, "duel");
  EXPECT_EQ(cell->indexTxt->text(), "1");
  EXPECT_TRUE(cell->selectMode.get()->gameObject().activeInHierarchy()) << "the difficulty is chosen on the cell";
  // The panel is the only side choice, and the mode has no note direction.
  EXPECT_FALSE(cell->swapCharacterSelect.get()->gameObject().activeInHierarchy());
  EXPECT_FALSE(cell->selectGameNoteDirection.get()->gameObject().activeInHierarchy());
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(TwoJamberSongListTest, PlayTakesTheCellsDifficultyAndOpensThePanelOverTheList) {
  Open(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER);
  TwoJamberSongUI* cell = FirstCell();
  ASSERT_NE(cell, nullptr);
  cell->selectMode.get()->NextMode();  // normal -> hard
  Tap(Find("Play", &cell->gameObject()));
  ASSERT_TRUE(Panel()->IsShown());
  EXPECT_EQ(Panel()->currentSongUI.get(), cell);
  EXPECT_EQ(level_->gameDifficultMode, DifficultMode::hard);
  EXPECT_EQ(Notes(Panel()->numNotesText11), "1 Notes");
  EXPECT_EQ(Notes(Panel()->numNotesText21), "3 Notes");

  // The panel covers the list and its header.
  for (const char* covered : {"Back", "Notes"}) {
    engine::ui::Button* button = Find(covered);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsUnder(HitAt(*button), Panel()->gameObject())) << covered << " is not covered";
  }

  // Escape closes the panel first, then leaves the list.
  engine::Engine::Get().app().backPressed.Invoke();
  EXPECT_FALSE(Panel()->IsShown());
  Step(30);
  EXPECT_EQ(Active(), scenes::SCENE_LEVEL_SELECT_TWO_JAMBER);
  engine::Engine::Get().app().backPressed.Invoke();
  EXPECT_TRUE(Reach(scenes::SCENE_MODE_SELECT));
}

TEST_F(TwoJamberSongListTest, ThePanelsPlayEntersTheTwoPlayerGame) {
  Open(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER);
  TwoJamberSongUI* cell = FirstCell();
  ASSERT_NE(cell, nullptr);
  Tap(Find("Play", &cell->gameObject()));
  ASSERT_TRUE(Panel()->IsShown());
  Panel()->SelectCharacter2();
  Tap(Find("Play", &Panel()->gameObject()));
  EXPECT_TRUE(Reach(scenes::SCENE_GAME_TWO_JAMBER)) << "stuck on " << Active();
  EXPECT_EQ(level_->gameMode, game::GameMode::TwoJamber);
  EXPECT_FALSE(level_->isSelectPlayer1);
  EXPECT_FALSE(level_->isSwapCharacter);
}

TEST_F(TwoJamberSongListTest, TheNoteSkinPickersBackReturnsToTheListThatOpenedIt) {
  for (std::string_view list : {scenes::SCENE_LEVEL_SELECT_TWO_JAMBER, scenes::SCENE_LEVEL_SELECT,
                                scenes::SCENE_LEVEL_SELECT_TWO_JAMBER}) {
    SCOPED_TRACE(std::string(list));
    Open(list);
    Tap(Find("Notes"));
    ASSERT_TRUE(Reach(game::kNoteSkinPickerScene)) << "stuck on " << Active();
    eng().scenes().ReloadScene();  // a reload of the picker keeps where it came from
    Step(3);
    WaitForOverlayToEnd();
    Tap(Find("Back"));
    EXPECT_TRUE(Reach(list)) << "back on " << Active();
  }
}

}  // namespace

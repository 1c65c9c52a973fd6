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
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/SelectMode.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/ListSongController.h"
#include "modes/variants/twoplayer/TwoJamberSongList.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"
#include "support/MenuTapFixture.h"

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

class TwoJamberSongListTest : public testsupport::MenuTapTest {
 protected:
  TwoJamberSongListTest() {
    savedAds_ = game::GameConfig::adsToUnlockSong;
    game::GameConfig::adsToUnlockSong = 0;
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
  ~TwoJamberSongListTest() override { game::GameConfig::adsToUnlockSong = savedAds_; }

  /// Opens `scene` at once; the song panel, when there is one, reads the fixture's charts.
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

  /// Reach, then the loading screen gone too.
  bool Arrive(std::string_view scene) {
    const bool reached = Reach(scene);
    WaitForOverlayToEnd();
    return reached;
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

  static std::string Notes(const engine::Handle<engine::ui::Text>& t) { return t.get() ? t->text() : "<none>"; }

  int savedAds_ = 0;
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
  EXPECT_TRUE(Arrive(scenes::SCENE_MODE_SELECT));
}

TEST_F(TwoJamberSongListTest, ThePanelsPlayEntersTheTwoPlayerGame) {
  Open(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER);
  TwoJamberSongUI* cell = FirstCell();
  ASSERT_NE(cell, nullptr);
  Tap(Find("Play", &cell->gameObject()));
  ASSERT_TRUE(Panel()->IsShown());
  Panel()->SelectCharacter2();
  Tap(Find("Play", &Panel()->gameObject()));
  EXPECT_TRUE(Arrive(scenes::SCENE_GAME_TWO_JAMBER)) << "stuck on " << Active();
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
    ASSERT_TRUE(Arrive(game::kNoteSkinPickerScene)) << "stuck on " << Active();
    eng().scenes().ReloadScene();  // a reload of the picker keeps where it came from
    Step(3);
    WaitForOverlayToEnd();
    Tap(Find("Back"));
    EXPECT_TRUE(Arrive(list)) << "back on " << Active();
  }
}

}  // namespace

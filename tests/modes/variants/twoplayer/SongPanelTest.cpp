// The two-player song panel over a fixture chart: its texts (weighted units, then the "Score x"
// multipliers, each shown twice), a difficulty change, a missing chart; choosing a character;
// the random pick (its steps, its end, taps ignored meanwhile); Play starting the song through
// the cell, unswapped, in the two-player mode.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/LevelController.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::DifficultMode;
using game::TwoJamberSongUIDetail;

// Normal: the player part has three short notes (3 units), the opponent part a short note
// and a 1 s hold (at the default speed 6.25 that is 6.25 world units: ceiling(6.25 / 1.6) = 4
// units), 5 units: the player part earns 2 x 5/8, the opponent's 2 x 3/8. Hard: one note each.
const std::map<std::string, std::string> kCharts = {
    {"duel.json", R"({"song":{"bpm":120,"notes":[
        {"mustHitSection":true,"sectionNotes":[[1000,0,0],[1500,1,0],[2000,2,0]]},
        {"mustHitSection":false,"sectionNotes":[[3000,0,0],[3500,1,1000]]}]}})"},
    {"duel-hard.json", R"({"song":{"bpm":120,"notes":[
        {"mustHitSection":true,"sectionNotes":[[1000,0,0]]},
        {"mustHitSection":false,"sectionNotes":[[2000,3,0]]}]}})"},
};

/// Counts the song entries asked for, without leaving the scene.
class EntryController : public game::SceneController {
 public:
  int sounds = 0;

 protected:
  void PlaySfx(const std::string&) override { ++sounds; }
};

// Holds an opened-on-demand panel, a cell with the song "duel", and a level set to normal
// difficulty. Charts come from kCharts and preferences from memory, so no test depends on files or
// saved settings. The constructor ends with a Step, so a test begins with components that have run
// one frame.
class SongPanelTest : public testsupport::EngineTest {
 protected:
  SongPanelTest() {
    level = &scene().Create("Level").AddComponent<game::InTreeLevelController>();
    level->gameDifficultMode = DifficultMode::normal;
    scenes = &scene().Create("SceneController").AddComponent<EntryController>();
    engine::GameObject& column = engine::ui::CreateRect(scene().Create("Canvas"), "Column").gameObject();
    panel = &game::BuildTwoJamberSongPanel(column);
    panel->chartSources = [] {
      game::ChartSources sources;
      sources.readDataFile = [](std::string_view name) -> game::SourceText {
        // The map is keyed by std::string and its default comparison does not accept a
        // string_view, so the name is copied for the lookup.
        auto it = kCharts.find(std::string(name));
        // An empty optional says there is no such chart, which is different from a result that
        // carries a read error.
        if (it == kCharts.end()) return std::nullopt;
        return platform::Result<std::string>(it->second);
      };
      return sources;
    };
    cell = &scene().Create("Cell").AddComponent<game::TwoJamberSongUI>();
    auto song = std::make_shared<game::Song>();
    // The chart names derive from this id: duel.json for normal, duel-hard.json for hard.
    song->id = "duel";
    song->songName = "Duel";
    song->isIncludeInBuild = true;
    cell->updateInfo(song);
    Step();
  }
  // Clears the static pointer, which would otherwise outlive the level it was set for.
  ~SongPanelTest() override { game::LevelController::ins = nullptr; }

  static std::string Text(const engine::Handle<engine::ui::Text>& t) { return t.get() ? t->text() : "<none>"; }
  // In order: the units of part 1 twice and of part 2 twice, then the multipliers in the same
  // pattern.
  std::vector<std::string> Texts() const {
    return {Text(panel->numNotesText11),   Text(panel->numNotesText12),   Text(panel->numNotesText21),
            Text(panel->numNotesText22),   Text(panel->scoreRatioText11), Text(panel->scoreRatioText12),
            Text(panel->scoreRatioText21), Text(panel->scoreRatioText22)};
  }
  /// A seed whose first pick is `steps` steps.
  static uint64_t SeedFor(int steps) {
    // Tries seeds until one fits, so `steps` must lie between kMinPickSteps and kMaxPickSteps or
    // the loop never ends. The draw has to match the panel's own first draw, range included;
    // otherwise the seed found would give another number of steps.
    for (uint64_t seed = 1;; ++seed)
      if (engine::Random(seed).Range(TwoJamberSongUIDetail::kMinPickSteps, TwoJamberSongUIDetail::kMaxPickSteps + 1) ==
          steps)
        return seed;
  }
  float Turn(const engine::Handle<engine::ui::Image>& image) const { return image->transform().localEulerAngles().z; }
  bool Marked(const engine::Handle<engine::GameObject>& mark) const { return mark->activeSelf(); }

  platform::MemoryPreferences prefs;
  // Declared after prefs, so it is destroyed first and the installed preferences outlive their
  // installation. Both exist before the constructor body creates any component.
  platform::PrefsInstallation install{prefs};
  game::InTreeLevelController* level;
  EntryController* scenes;
  TwoJamberSongUIDetail* panel;
  game::TwoJamberSongUI* cell;
};

TEST_F(SongPanelTest, ACellOpensThePanelWithUnitsAndMultipliersOfTheChosenDifficulty) {
  EXPECT_FALSE(panel->IsShown());
  cell->Play();
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->currentSongUI.get(), cell);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"3 Notes", "3 Notes", "5 Notes", "5 Notes", "Score x1.25",
                                               "Score x1.25", "Score x0.75", "Score x0.75"}));
  level->gameDifficultMode = DifficultMode::hard;
  // The panel is already open when the difficulty changes, so the counts are read again
  // explicitly. One note in each part makes both multipliers 2 x 1/2 = 1.
  panel->RefreshNoteCounts();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1 Notes", "1 Notes", "1 Notes", "1 Notes", "Score x1", "Score x1",
                                               "Score x1", "Score x1"}));
}

TEST_F(SongPanelTest, AMissingChartShowsNoNotesAndEvenMultipliers) {
  // The lookup finds nothing for this difficulty. The panel still opens, with zero counts and even
  // multipliers in place of an error or old figures.
  level->gameDifficultMode = DifficultMode::easy;  // no "duel-easy" anywhere
  cell->Play();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"0 Notes", "0 Notes", "0 Notes", "0 Notes", "Score x1", "Score x1",
                                               "Score x1", "Score x1"}));
}

TEST_F(SongPanelTest, ChoosingACharacterSetsTheSidesMarksAndTurns) {
  cell->Play();
  struct Row {
    bool first;
    float turn1, turn2;
  };
  // The chosen character stands at 0 degrees and the other is turned by 180. Going from one choice
  // to the other also shows that the earlier mark is taken off.
  for (const Row& r : {Row{false, 180, 0}, Row{true, 0, 180}}) {
    SCOPED_TRACE(r.first);
    r.first ? panel->SelectCharacter1() : panel->SelectCharacter2();
    EXPECT_EQ(level->isSelectPlayer1, r.first);
    EXPECT_EQ(Marked(panel->selectCharacter1), r.first);
    EXPECT_EQ(Marked(panel->selectCharacter2), !r.first);
    EXPECT_FLOAT_EQ(Turn(panel->character1), r.turn1);
    EXPECT_FLOAT_EQ(Turn(panel->character2), r.turn2);
  }
}

TEST_F(SongPanelTest, ARandomPickStepsEveryTenthOfASecondAndEndsByTheParityOfItsSteps) {
  for (int steps : {15, 16}) {
    SCOPED_TRACE(steps);
    cell->Play();
    // Fixes the starting side at character 2. Each step changes sides, so 15 steps end on
    // character 1 and 16 back on character 2.
    panel->SelectCharacter2();
    // Seeding comes right before the pick, so that the number of steps is the first value drawn
    // from the generator.
    eng().random().Seed(SeedFor(steps));
    std::vector<double> changes;  // virtual time of every change of side
    bool last = level->isSelectPlayer1;
    double now = 0;
    panel->SelectRandomCharacter();
    EXPECT_TRUE(panel->isPicking);
    // The time limit only stops a pick that never ends; 16 steps and the closing pause take about
    // 2.1 s.
    while (panel->isPicking && now < 5) {
      // The side is compared before the frame is stepped, so a change made by
      // SelectRandomCharacter itself is recorded at time 0.
      if (level->isSelectPlayer1 != last) changes.push_back(now);
      last = level->isSelectPlayer1;
      // True on every frame between the third change and the fourth, so the taps are repeated
      // throughout that step.
      if (changes.size() == 3) {
        // Taps during the pick change nothing.
        panel->SelectCharacter1();
        panel->SelectCharacter2();
        panel->PlaySong();
        EXPECT_EQ(level->isSelectPlayer1, last);
        EXPECT_FALSE(scenes->isChangingScene);
      }
      Step();
      now += 1.0 / 60;
    }
    // An ASSERT, because the checks below use changes.back(), which needs at least one entry.
    ASSERT_EQ(static_cast<int>(changes.size()), steps) << "every step changes sides";
    // A step of 0.1 s is six frames; the tolerance of one and a half frames allows for a change
    // that lands a frame early or late.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 0.1, 1.5 / 60);
    EXPECT_NEAR(now - changes.back(), 0.1 + 0.5, 1.5 / 60) << "the last step, then half a second";
    EXPECT_EQ(level->isSelectPlayer1, steps % 2 == 1) << "odd ends on character 1";
    EXPECT_EQ(Marked(panel->selectCharacter1), steps % 2 == 1);
  }
}

TEST_F(SongPanelTest, PlayStartsTheSongUnswappedInTheTwoPlayerMode) {
  // Starts as true so that the false at the end can only come from the calls below.
  level->isSwapCharacter = true;
  cell->Play();
  panel->SelectCharacter2();
  panel->PlaySong();
  EXPECT_TRUE(scenes->isChangingScene) << "the song entry started";
  EXPECT_EQ(level->gameMode, game::GameMode::TwoJamber);
  EXPECT_FALSE(level->isSwapCharacter);
  EXPECT_FALSE(level->isSelectPlayer1) << "the panel's choice goes into the battle";
}

}  // namespace

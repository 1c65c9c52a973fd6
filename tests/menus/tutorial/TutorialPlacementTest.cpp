// Where the tutorial goes: initGame puts it on the first song of a StoryMode run, whatever
// the song, through the hook the menus layer installs; nowhere else, and nowhere without it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/controller/GameController.h"
#include "frame/views/GameModes.h"
#include "frame/views/LevelController.h"
#include "frame/views/Song.h"
#include "menus/Install.h"
#include "menus/tutorial/TutorialController.h"
#include "support/EngineFixture.h"

namespace {

/// The controller's initGame without the song loading behind it.
class PlacementController : public game::GameController {
 public:
  // Start and Update do nothing here, so the frames the test steps run none of the base
  // controller's own start or per-frame work, and what appears on the object comes from initGame.
  void Start() override {}
  void Update() override {}
  // The lone co_return makes this a coroutine that ends at once, so a caller that waits for the
  // song loading goes straight on.
  engine::Routine LoadSongRoutine(game::SongPtr) override { co_return; }
};

class TutorialPlacementTest : public testsupport::EngineTest {
 protected:
  // Both statics outlive the fixture. Left set, they would hand the next test in this process an
  // installed hook and a pointer to a destroyed level controller.
  ~TutorialPlacementTest() override {
    game::GameController::addTutorial = nullptr;
    game::LevelController::ins = nullptr;
  }
};

TEST_F(TutorialPlacementTest, OnlyTheFirstSongOfAStoryRunGetsTheTutorial) {
  struct Row {
    const char* name;
    game::GameMode mode;
    int index;
    const char* song;
    bool installed;
    bool expected;
  };
  // Each later row changes one thing from the first: the song, the index, the mode (twice) and the
  // hook. A wrong result therefore names its cause.
  const Row rows[] = {
      {"story, first song", game::GameMode::StoryMode, 0, "tutorial", true, true},
      {"story, first song of another week order", game::GameMode::StoryMode, 0, "glass", true, true},
      {"story, second song", game::GameMode::StoryMode, 1, "tutorial", true, false},
      {"free play of the tutorial song", game::GameMode::FreePlay, 0, "tutorial", true, false},
      {"notes rising, first song", game::GameMode::StoryModeNoteUp, 0, "tutorial", true, false},
      {"no hook installed", game::GameMode::StoryMode, 0, "tutorial", false, false},
  };
  auto& levelObject = scene().Create("Level");
  auto& level = levelObject.AddComponent<game::InTreeLevelController>();
  game::InstallMenus(eng());
  // A copy is kept because the loop overwrites the static, with nullptr for the last row.
  const auto hook = game::GameController::addTutorial;
  ASSERT_TRUE(hook) << "the menus install the hook";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    game::GameController::addTutorial = r.installed ? hook : nullptr;
    level.gameMode = r.mode;
    level.currentSongId = r.index;
    // Every row gets a new object, so a tutorial added for an earlier row cannot be counted again.
    auto& o = scene().Create("GameController");
    auto& gc = o.AddComponent<PlacementController>();
    Step();
    auto song = std::make_shared<game::Song>();
    song->id = r.song;
    gc.initGame(song, "", false);
    Step();
    EXPECT_EQ(o.GetComponent<game::TutorialController>() != nullptr, r.expected);
    world().Destroy(&o);
    Step();
  }
}

}  // namespace

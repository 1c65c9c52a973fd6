// A song cell's direction choice: the mode its song is entered in.
#include <gtest/gtest.h>

#include <memory>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "menus/freeplay/SongUI.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;
using game::GameNoteDirection;
using game::freeplay::SongUI;

class SongListDirectionTest : public testsupport::EngineTest {
 protected:
  SongListDirectionTest() {
    cell = &scene().Create("Cell").AddComponent<SongUI>();
    cell->songID = "up-song";
    selector = &scene().Create("Selector").AddComponent<game::SelectGameNoteDirection>();
  }
  ~SongListDirectionTest() override { SongUI::noteUpSceneBuilt = false; }

  SongUI* cell;
  game::SelectGameNoteDirection* selector;
};

TEST_F(SongListDirectionTest, UpStartsTheNoteUpModeOnceItsSceneExists) {
  struct Row {
    const char* name;
    bool hasSelector;  // a song without a note-up mode hides its selector
    GameNoteDirection direction;
    bool sceneBuilt;
    GameMode mode;
    bool logged;
  };
  const Row rows[] = {
      {"no selector", false, GameNoteDirection::DOWN_TO_UP, true, GameMode::FreePlay, false},
      {"down", true, GameNoteDirection::UP_TO_DOWN, false, GameMode::FreePlay, false},
      {"up, no note-up battle yet", true, GameNoteDirection::DOWN_TO_UP, false, GameMode::FreePlay, true},
      {"up", true, GameNoteDirection::DOWN_TO_UP, true, GameMode::FreePlayNoteUp, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    selector->gameObject().SetActive(r.hasSelector);
    cell->selectGameNoteDirection = selector;
    selector->noteDirection = r.direction;
    SongUI::noteUpSceneBuilt = r.sceneBuilt;
    testsupport::LogCapture logs;
    EXPECT_EQ(cell->PlayMode(), r.mode);
    EXPECT_EQ(logs.Contains("the note-up battle is not built yet"), r.logged);
  }
  cell->selectGameNoteDirection = nullptr;
  EXPECT_EQ(cell->PlayMode(), GameMode::FreePlay) << "a cell without a selector";
}

}  // namespace

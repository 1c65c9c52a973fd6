// A song cell's direction choice: the mode its song is entered in.
#include <gtest/gtest.h>

#include <memory>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "menus/freeplay/SongUI.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;
using game::GameNoteDirection;
using game::freeplay::SongUI;

// Puts a song cell and a direction selector on two separate objects and leaves them unconnected,
// so each case decides whether the cell has a selector and whether that selector's object is
// active. PlayMode() is then read straight from the cell, with no tap and no scene change.
class SongListDirectionTest : public testsupport::EngineTest {
 protected:
  SongListDirectionTest() {
    cell = &scene().Create("Cell").AddComponent<SongUI>();
    cell->songID = "up-song";
    selector = &scene().Create("Selector").AddComponent<game::SelectGameNoteDirection>();
  }

  SongUI* cell;
  game::SelectGameNoteDirection* selector;
};

TEST_F(SongListDirectionTest, UpStartsTheNoteUpModeAndDownFreePlay) {
  struct Row {
    const char* name;
    bool hasSelector;  // a song without a note-up mode hides its selector
    GameNoteDirection direction;
    GameMode mode;
  };
  const Row rows[] = {
      {"no selector", false, GameNoteDirection::DOWN_TO_UP, GameMode::FreePlay},
      {"down", true, GameNoteDirection::UP_TO_DOWN, GameMode::FreePlay},
      {"up", true, GameNoteDirection::DOWN_TO_UP, GameMode::FreePlayNoteUp},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // An inactive selector counts as none even though the cell still points to it. The first and
    // third rows both set DOWN_TO_UP, but only the third, with its object active, gives
    // FreePlayNoteUp.
    selector->gameObject().SetActive(r.hasSelector);
    cell->selectGameNoteDirection = selector;
    selector->noteDirection = r.direction;
    EXPECT_EQ(cell->PlayMode(), r.mode);
  }
  cell->selectGameNoteDirection = nullptr;
  EXPECT_EQ(cell->PlayMode(), GameMode::FreePlay) << "a cell without a selector";
}

}  // namespace

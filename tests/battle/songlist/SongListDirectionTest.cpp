// The song list's direction choice: the mode a row's song is entered in.
#include <gtest/gtest.h>

#include <memory>

#include "battle/skins/SelectGameNoteDirection.h"
#include "battle/songlist/StandInSongList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;
using game::GameNoteDirection;

// Checks which game mode a row of the song list starts, given the row's direction choice and
// whether the note-up scene is built. The fixture fills two lists that share an index, songs and
// directions, so row 1 has a selector and row 0 has none. Each case sets the selector and the
// static scene flag first, then asks ModeForRow.
class SongListDirectionTest : public testsupport::EngineTest {
 protected:
  SongListDirectionTest() {
    list = &scene().Create("List").AddComponent<game::StandInSongList>();
    for (const char* id : {"plain", "up-song"}) {
      auto song = std::make_shared<game::Song>();
      song->id = id;
      list->songs.push_back(song);
    }
    // The empty entry holds index 0; without it the selector would belong to the first song.
    list->directions.emplace_back();  // the first song has no note-up mode
    selector = &scene().Create("Selector").AddComponent<game::SelectGameNoteDirection>();
    list->directions.emplace_back(selector);
  }
  // The flag is static, so a value left by a case would carry over into later tests.
  ~SongListDirectionTest() override { game::StandInSongList::noteUpSceneBuilt = false; }

  game::StandInSongList* list;
  game::SelectGameNoteDirection* selector;
};

TEST_F(SongListDirectionTest, UpStartsTheNoteUpModeOnceItsSceneExists) {
  struct Row {
    int row;
    GameNoteDirection direction;
    bool sceneBuilt;
    GameMode mode;
    bool logged;
  };
  // Row 1 with the up direction appears twice: unbuilt it falls back to FreePlay and logs, built
  // it gives FreePlayNoteUp silently.
  const Row rows[] = {{0, GameNoteDirection::UP_TO_DOWN, false, GameMode::FreePlay, false},
                      {1, GameNoteDirection::UP_TO_DOWN, false, GameMode::FreePlay, false},
                      {1, GameNoteDirection::DOWN_TO_UP, false, GameMode::FreePlay, true},
                      {1, GameNoteDirection::DOWN_TO_UP, true, GameMode::FreePlayNoteUp, false},
                      {5, GameNoteDirection::DOWN_TO_UP, true, GameMode::FreePlay, false}};  // outside the list
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row " << r.row << " up " << (r.direction == GameNoteDirection::DOWN_TO_UP)
                                    << " built " << r.sceneBuilt);
    selector->noteDirection = r.direction;
    game::StandInSongList::noteUpSceneBuilt = r.sceneBuilt;
    // A new capture for each case keeps the third case's message out of the fourth's check.
    testsupport::LogCapture logs;
    EXPECT_EQ(list->ModeForRow(r.row), r.mode);
    EXPECT_EQ(logs.Contains("the note-up battle is not built yet"), r.logged);
  }
}

}  // namespace

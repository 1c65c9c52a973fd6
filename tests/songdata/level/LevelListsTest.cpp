// The level state's lists per mode, live events, creation and the scenes that rebuild the list.
#include "LevelFixture.h"

#include "frame/storage/PlayerProfileStorage.h"
#include "frame/storage/StorageHub.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;
using leveltest::Catalogue;
using leveltest::Ids;
using leveltest::S;

class LevelListsTest : public leveltest::LevelTest {
 protected:
  // Each song fails a different set of filters: "a" passes all, "b" has no note-up mode, "f" is
  // for free play only, and "g" is free play only with neither note-up nor vocals. The event
  // catalogue has its own songs, so a list from the wrong source shows in the ids.
  game::LevelController& MakeMixed() {
    const nlohmann::json freeOnly = {{"isFreePlayOnly", true}}, noNoteUp = {{"hasNoteUpMode", false}};
    return Make(Catalogue({{"a", 0}, {"b", 1, noNoteUp}, {"f", 2, freeOnly}, {"g", 2, {{"isFreePlayOnly", true}, {"hasNoteUpMode", false}, {"hasVocal", false}}}}),
                Catalogue({{"e0", 0}, {"e1", 1}}, {{"eventId", "summer"}}));
  }
};

TEST_F(LevelListsTest, ListPerMode) {
  game::LevelController& level = MakeMixed();
  // CharacterTest reads this separate catalogue, which has to be filled by hand because Make takes
  // just the main and event ones.
  level.songDataCharacterTest = Catalogue({{"c1", 0}});
  struct Case {
    GameMode mode;
    std::vector<std::string> ids;
  };
  // Story modes drop free-play-only songs, note-up modes drop songs without note-up, and
  // CharacterTestV2 drops songs without vocals. For StoryModeNoteUp both of the first two apply: f
  // and g go for being free play only, b for lacking note-up, which leaves "a".
  const Case cases[] = {
      {GameMode::FreePlay, {"a", "b", "f", "g"}},
      {GameMode::StoryMode, {"a", "b"}},
      {GameMode::StoryModeNoteUp, {"a"}},
      {GameMode::FreePlayNoteUp, {"a", "f"}},
      {GameMode::EventMode, {"e0", "e1"}},
      {GameMode::CharacterTest, {"c1"}},
      {GameMode::Challenge, {"a", "b", "f", "g"}},
      {GameMode::TwoJamber, {"a", "b", "f", "g"}},
      {GameMode::CharacterTestV2, {"a", "b", "f"}},  // the song's own voice track is played
  };
  for (const Case& c : cases) {
    // The mode is assigned directly, which rebuilds nothing, so UpdateListSong must follow.
    level.gameMode = c.mode;
    level.UpdateListSong();
    EXPECT_EQ(Ids(level.listSong), c.ids) << ToString(c.mode);
  }
  level.gameMode = GameMode::EventMode;
  level.UpdateListSong();
  EXPECT_EQ(level.listSong, level.eventSongData->listSong) << "a copy holding the catalogue's own songs";
  level.listSong.pop_back();
  EXPECT_EQ(level.eventSongData->listSong.size(), 2u) << "the catalogue is not changed through the copy";
}

// A new controller is in FreePlay, so the first call is a change and builds the list. The list is
// then emptied by hand to make a second build visible. Code that needs a fresh list in the same
// mode has to call UpdateListSong itself.
TEST_F(LevelListsTest, SetGameModeRebuildsOnlyOnAChange) {
  game::LevelController& level = MakeMixed();
  level.SetGameMode(GameMode::StoryMode);
  EXPECT_EQ(Ids(level.listSong), (std::vector<std::string>{"a", "b"}));
  level.listSong.clear();
  level.SetGameMode(GameMode::StoryMode);
  EXPECT_TRUE(level.listSong.empty()) << "the same mode: no rebuild";
}

// The stored key is the event id followed by "current-week-unlock", so whichever id is set at the
// time of a write or read picks the value. The two writes at the start therefore land in different
// keys, 1 for summer and 3 for the story.
TEST_F(LevelListsTest, EventModeInAndOut) {
  game::LevelController& level = MakeMixed();
  auto& profile = game::StorageHub::Instance().GetPlayerProfileStorage();
  level.eventId = "summer";
  profile.SetCurrentWeekUnlock(1);  // summer's own week
  level.eventId.clear();
  profile.SetCurrentWeekUnlock(3);  // the main story's
  EXPECT_EQ(prefs_.GetInt("summercurrent-week-unlock", -1), 1) << "the key carries the event id";

  // The id comes from the event catalogue's eventData, and currentWeek starts at the unlocked week
  // stored for that event, here 1.
  level.EnterEventMode();
  EXPECT_EQ(level.gameMode, GameMode::EventMode);
  EXPECT_EQ(level.eventId, "summer");
  EXPECT_EQ(Ids(level.listSong), (std::vector<std::string>{"e0", "e1"}));
  EXPECT_EQ(level.currentWeek, 1) << "the event keeps its own unlocked week";
  EXPECT_FALSE(level.IsDefaultEventID());

  // Leaving goes to StoryMode whatever the mode was before; this controller was in FreePlay.
  // currentWeek restarts at 0 and does not jump to the story's unlocked week, 3.
  level.QuitEventMode();
  EXPECT_EQ(level.gameMode, GameMode::StoryMode);
  EXPECT_TRUE(level.eventId.empty());
  EXPECT_EQ(level.currentWeek, 0);
  EXPECT_EQ(Ids(level.listSong), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 3);
}

// The empty id and exactly "note-up" count as default. "note-up2" shows that the whole id is
// compared, not its beginning.
TEST_F(LevelListsTest, DefaultEventIds) {
  game::LevelController& level = MakeMixed();
  const std::pair<const char*, bool> cases[] = {{"", true}, {"note-up", true}, {"summer", false}, {"note-up2", false}};
  for (auto [id, expected] : cases) {
    level.eventId = id;
    EXPECT_EQ(level.IsDefaultEventID(), expected) << "'" << id << "'";
  }
}

// The mode selects the stored value as the event id does: a 2 written in StoryMode reads as 0 in
// StoryModeNoteUp, and the 5 written there leaves the 2 alone. Set the mode before reading or
// writing the unlocked week.
TEST_F(LevelListsTest, NoteUpStoryKeepsItsOwnUnlockedWeek) {
  game::LevelController& level = MakeMixed();
  level.gameMode = GameMode::StoryMode;
  level.SetCurrentWeekUnlock(2);
  level.gameMode = GameMode::StoryModeNoteUp;
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 0);
  level.SetCurrentWeekUnlock(5);
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 5);
  level.gameMode = GameMode::StoryMode;
  EXPECT_EQ(level.GetCurrentWeekUnlock(), 2);
}

// A rebuild needs the flag and a scene other than Game, GameDownToUp and GameResult. GameChallenge
// is allowed, so scene names are compared whole and not by a "Game" prefix.
TEST_F(LevelListsTest, ListRebuildScenes) {
  game::LevelController& level = MakeMixed();
  const std::pair<const char*, bool> cases[] = {
      {"Game", false}, {"GameDownToUp", false}, {"GameResult", false}, {"ModeSelect2", true}, {"Home", true}, {"GameChallenge", true}};
  for (auto [scene, expected] : cases) {
    level.needUpdateListSong = true;
    EXPECT_EQ(level.CanUpdateNeedSongInScene(scene), expected) << scene;
    level.needUpdateListSong = false;
    EXPECT_FALSE(level.CanUpdateNeedSongInScene(scene)) << scene << " without the flag";
  }
}

// The second call returns the first controller, so references held elsewhere stay valid. Its main
// catalogue, "other", is dropped, while the "winter" event is taken over.
TEST_F(LevelListsTest, ASecondCreationHandsOverTheEventCatalogueOnly) {
  game::LevelController& first = Make(Catalogue({{"a", 0}}));
  EXPECT_FALSE(first.eventSongData.has_value());
  game::LevelController& second = Make(Catalogue({{"other", 0}}), Catalogue({{"e", 0}}, {{"eventId", "winter"}}));
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(game::LevelController::ins.get(), &first);
  EXPECT_EQ(Ids(first.songData.listSong), std::vector<std::string>{"a"}) << "the main catalogue stays";
  ASSERT_TRUE(first.eventSongData.has_value());
  EXPECT_EQ(first.eventSongData->eventData->eventId, "winter");
  Make(Catalogue({}));
  EXPECT_TRUE(first.eventSongData.has_value()) << "no event catalogue given: the one there stays";
}

TEST_F(LevelListsTest, TheStandInIsReplaced) {
  auto& standIn = engine::CreateObject("LevelController").AddComponent<game::InTreeLevelController>();
  ASSERT_EQ(game::LevelController::ins.get(), &standIn);
  game::LevelController& level = Make(Catalogue({{"a", 0}}));
  EXPECT_NE(&level, static_cast<game::LevelController*>(&standIn));
  EXPECT_EQ(game::LevelController::ins.get(), &level);
  Step();
  EXPECT_EQ(game::LevelController::ins.get(), &level) << "the stand-in's end does not clear the new one";
}

TEST_F(LevelListsTest, CreationAppliesTheDefaultDifficultyAndLogsTheList) {
  game::GameConfig::defaultDifficulty = 2;
  // The capture has to exist before Make, because the line is logged during creation.
  testsupport::LogCapture log;
  game::LevelController& level = Make(Catalogue({{"a", 0}, {"b", 1}}));
  EXPECT_EQ(level.gameDifficultMode, game::DifficultMode::hard);
  EXPECT_TRUE(log.Contains("level state: mode FreePlay, 2 songs"));
  // Changed by hand first, so that the event has something to overwrite: a player's choice does
  // not survive a config load. The value 2 maps to hard, and 7, outside the range, to normal.
  level.gameDifficultMode = game::DifficultMode::easy;
  game::RemoteConfig::onRemoteConfigLoad.Invoke();
  EXPECT_EQ(level.gameDifficultMode, game::DifficultMode::hard) << "every config load applies it again";
  game::GameConfig::defaultDifficulty = 7;
  game::RemoteConfig::onRemoteConfigLoad.Invoke();
  EXPECT_EQ(level.gameDifficultMode, game::DifficultMode::normal) << "out of range: normal";
}

// With no songs in either catalogue, an empty song id must still start without reading the list.
// Lookups answer null, lists come back empty and the highest local week is 0, in EventMode too,
// where no event catalogue exists.
TEST_F(LevelListsTest, EmptyMainCatalogueAnswersNoneEverywhere) {
  game::LevelController& level = Make(Catalogue({}));
  for (GameMode mode : {GameMode::FreePlay, GameMode::StoryMode, GameMode::EventMode}) {
    level.StartGame(mode, "", false);
    EXPECT_TRUE(level.listSong.empty());
    EXPECT_EQ(level.GetCurrentSong(), nullptr);
    EXPECT_EQ(level.GetNextSong(), nullptr);
    EXPECT_EQ(level.GetSong("a"), nullptr);
    EXPECT_EQ(level.SetRandomSong(), nullptr);
    EXPECT_TRUE(level.GetWeekSong(0).empty());
    EXPECT_EQ(level.GetMaxWeekLocal(), 0);
    EXPECT_TRUE(level.GetListWeekName().empty());
  }
}

}  // namespace

/*
 * Checks the level controller's song lists, lookups and scene rules against a fixed catalogue of
 * four songs, then the delivery of songs that are not in the build. The fixture makes a fresh
 * controller for a test that asks for one, and the mode set on it decides which songs its list
 * holds. The delivery test works on a pack store in a temporary folder, which must be attached to
 * the engine and installed before a download routine starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;
using game::SongPtr;

SongPtr MakeSong(std::string id, int week, bool freePlayOnly = false, bool noteUp = true) {
  auto s = std::make_shared<game::Song>();
  s->id = std::move(id);
  s->week = week;
  s->isFreePlayOnly = freePlayOnly;
  s->hasNoteUpMode = noteUp;
  return s;
}

class LevelStateTest : public testsupport::EngineTest {
 protected:
  // The order here fixes the indices the tests expect: tutorial 0, week1-a 1, week1-b 2, free-x 3.
  // week1-b has no note-up mode and free-x is for free play alone, so each drops out of a
  // different list.
  game::InTreeLevelController& Make() {
    auto& lc = scene().Create("LevelController").AddComponent<game::InTreeLevelController>();
    game::SongData data;
    data.listSong = {MakeSong("tutorial", 0), MakeSong("week1-a", 1), MakeSong("week1-b", 1, false, false),
                     MakeSong("free-x", 4, true)};
    lc.SetCatalogue(std::move(data));
    return lc;
  }
};

TEST_F(LevelStateTest, ListsPerMode) {
  auto& lc = Make();
  EXPECT_EQ(game::LevelController::ins.get(), &lc);
  EXPECT_EQ(lc.listSong.size(), 4u) << "free play: every song";
  lc.SetGameMode(GameMode::StoryMode);
  EXPECT_EQ(lc.listSong.size(), 3u) << "story: no free-play-only songs";
  // week1-b and free-x both go, leaving tutorial and week1-a, so week 1 is down to one song.
  lc.SetGameMode(GameMode::StoryModeNoteUp);
  EXPECT_EQ(lc.listSong.size(), 2u) << "note-up story: note-up songs, no free-play-only";
  EXPECT_EQ(lc.GetWeekSong(1).size(), 1u);
}

TEST_F(LevelStateTest, StartGameAndLookups) {
  auto& lc = Make();
  // A score left from an earlier game, so that the reset by StartGame can be seen.
  lc.currentScore = 500;
  lc.StartGame(GameMode::FreePlay, "week1-b", true);
  EXPECT_EQ(lc.currentSongId, 2);
  EXPECT_EQ(lc.GetCurrentSong()->id, "week1-b");
  EXPECT_TRUE(lc.isTryWeek);
  EXPECT_EQ(lc.currentScore, 0);
  // Starting with an unknown id falls back to the first song, whereas the index lookup below
  // reports -1 for no match. That lookup also takes part of an id: "week1" finds week1-a at 1,
  // ahead of week1-b.
  lc.StartGame(GameMode::FreePlay, "missing", false);
  EXPECT_EQ(lc.currentSongId, 0);
  EXPECT_EQ(lc.GetCurrentSongIndex("week1"), 1);
  EXPECT_EQ(lc.GetCurrentSongIndex("zzz"), -1);
  EXPECT_NE(lc.SetRandomSong(), nullptr);
  EXPECT_EQ(lc.GetSceneGameName(), "Game");
  // Even with an update wanted, the game and result scenes refuse it.
  lc.needUpdateListSong = true;
  EXPECT_FALSE(lc.CanUpdateNeedSongInScene("Game"));
  EXPECT_FALSE(lc.CanUpdateNeedSongInScene("GameResult"));
  EXPECT_TRUE(lc.CanUpdateNeedSongInScene("ModeSelect2"));
}

TEST_F(LevelStateTest, PackedSongsArriveThroughThePackStore) {
  namespace fs = std::filesystem;
  // The process id keeps runs side by side apart; the removal clears what an earlier run with the
  // same id may have left.
  const fs::path root = fs::temp_directory_path() / ("packs-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "store" / "week9");
  std::ofstream(root / "store" / "week9" / "song.json") << "{}";
  // The size of 2 is the byte length of the "{}" written to song.json above.
  std::ofstream(root / "store" / "week9" / "manifest.json")
      << R"({"name": "week9", "songs": ["p"], "files": [{"path": "song.json", "size": 2}]})";
  platform::LocalPackStore store(root / "store", root / "state.json");
  store.AttachTo(eng());
  platform::PackStoreInstallation install(store);

  auto* delivery = game::AssetDeliveryDownload::Instance();
  auto packed = MakeSong("p", 9);
  packed->isIncludeInBuild = false;
  packed->weekId = "week9";
  EXPECT_TRUE(delivery->IsLoaded(*MakeSong("built-in", 1)));
  EXPECT_FALSE(delivery->IsLoaded(*packed));
  auto h = delivery->StartRoutine(delivery->CheckAndDownloadMap(packed));
  Step(30);
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(delivery->IsLoaded(*packed));

  auto unknown = MakeSong("q", 9);
  unknown->isIncludeInBuild = false;
  unknown->weekId = "no-such-pack";
  auto h2 = delivery->StartRoutine(delivery->CheckAndDownloadMap(unknown));
  Step(30);
  EXPECT_FALSE(h2.running()) << "a failed request ends the routine too";
  EXPECT_FALSE(delivery->IsLoaded(*unknown));
  fs::remove_all(root);
}

}  // namespace

// GameStatic's song-list lookups over the level state's list (unlocks from the progress
// keys) and the per-mode key makers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;
using game::GameStatic;
using Ids = std::vector<std::string>;

// Overriding UpdateListSong with an empty body keeps listSong just as UseList filled it, so
// positions in a test's list can be relied on.
class FixedListLevel final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

// Runs the lookups against an empty in-memory preference store, where a song counts as locked
// until Unlock writes its key. The lookups reach the list through the static LevelController::ins,
// which UseList sets; a test that skips UseList covers the case with no level state.
class GameStaticSongsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    eng().scenes().Register("A", [](engine::Scene&) {});
    eng().scenes().LoadScene("A");
    Step();
    // The setting is a process-wide static, so its old value is kept here and put back in
    // TearDown; otherwise later tests would inherit the locked start.
    previousAds_ = game::GameConfig::adsToUnlockSong;
    game::GameConfig::adsToUnlockSong = 1;  // songs start locked
  }
  void TearDown() override {
    game::GameConfig::adsToUnlockSong = previousAds_;
    // ins refers to a component of this test's scene, so it is cleared before another test could
    // reach it through the static.
    game::LevelController::ins = nullptr;
  }
  /// A level state whose list holds these ids in order.
  void UseList(const Ids& ids) {
    // The scene object owns the level component; ins merely refers to it. Songs are pushed in the
    // order of ids, which is the order the tests expect back.
    auto& level = scene().Create("level").AddComponent<FixedListLevel>();
    for (const auto& id : ids) {
      auto s = std::make_shared<game::Song>();
      s->id = id;
      level.listSong.push_back(s);
    }
    game::LevelController::ins = &level;
  }
  static void Unlock(const Ids& ids, GameMode mode = GameMode::FreePlay) {
    for (const auto& id : ids) game::ProgressPrefs::SetSongUnlocked(mode, id, 1);
  }
  static Ids IdsOf(const std::vector<game::SongPtr>& songs) {
    Ids out;
    for (const auto& s : songs) out.push_back(s->id);
    return out;
  }

  platform::MemoryPreferences prefs;
  // Declared after prefs because members are destroyed in reverse order: the installation has to
  // go before the store it was given.
  platform::PrefsInstallation installed{prefs};
  int previousAds_ = 0;
};

TEST_F(GameStaticSongsTest, NeighboursInTheList) {
  UseList({"a", "b", "c"});
  struct Case {
    const char* id;
    const char* next;  // nullptr: none
    const char* previous;
  };
  // The ends of the list do not wrap: "c" has no next song and "a" no previous one. An id outside
  // the list, "zz", has neither.
  const Case cases[] = {{"a", "b", nullptr}, {"b", "c", "a"}, {"c", nullptr, "b"}, {"zz", nullptr, nullptr}};
  for (const auto& c : cases) {
    const auto next = GameStatic::getNextSong(c.id);
    const auto previous = GameStatic::getPreviousSong(c.id);
    EXPECT_EQ(next ? next->id : "none", c.next ? c.next : "none") << c.id;
    EXPECT_EQ(previous ? previous->id : "none", c.previous ? c.previous : "none") << c.id;
  }
  ASSERT_TRUE(GameStatic::getSongByID("b"));
  EXPECT_EQ(GameStatic::getSongByID("b")->id, "b");
  // Lookup by id is case-sensitive, unlike hasSongData, which finds a built-in song in any case.
  EXPECT_FALSE(GameStatic::getSongByID("B"));
}

TEST_F(GameStaticSongsTest, NoLevelStateAnswersNone) {
  EXPECT_FALSE(GameStatic::getSongByID("a"));
  EXPECT_FALSE(GameStatic::getNextSong("a"));
  EXPECT_EQ(GameStatic::getFirstSongLock(GameMode::FreePlay), 0);
  EXPECT_TRUE(GameStatic::getListSongIDToUnlock(GameMode::FreePlay, "", 0).empty());
}

// The answer is the index just before the first locked song, held at 0. With "a" and "b" unlocked
// the first locked index is 2, so the answer is 1. A result of 0 is ambiguous: the first song is
// locked, nothing is locked, or there is no level state.
TEST_F(GameStaticSongsTest, FirstSongLock) {
  UseList({"a", "b", "c", "d"});
  EXPECT_EQ(GameStatic::getFirstSongLock(GameMode::FreePlay), 0) << "first song locked";
  Unlock({"a", "b"});
  EXPECT_EQ(GameStatic::getFirstSongLock(GameMode::FreePlay), 1) << "first locked at index 2";
  Unlock({"c", "d"});
  EXPECT_EQ(GameStatic::getFirstSongLock(GameMode::FreePlay), 0) << "none locked";
  // Unlock wrote its keys for FreePlay, so the same four songs are still locked in TwoJamber.
  EXPECT_EQ(GameStatic::getFirstSongLock(GameMode::TwoJamber), 0) << "another mode: first locked";
}

TEST_F(GameStaticSongsTest, LockedAndUnlockedInListOrder) {
  UseList({"a", "b", "c", "d"});
  // Unlocked out of list order on purpose: the result has to follow the list ("a", "c") and not
  // the order of the writes.
  Unlock({"c", "a"});
  EXPECT_EQ(IdsOf(GameStatic::getListSongLocked(GameMode::FreePlay)), Ids({"b", "d"}));
  EXPECT_EQ(IdsOf(GameStatic::getListSongUnLocked(GameMode::FreePlay)), Ids({"a", "c"}));
}

TEST_F(GameStaticSongsTest, IdsToUnlock) {
  UseList({"a", "b", "c", "d", "e"});
  Unlock({"b"});
  struct Case {
    const char* except;
    int count;
    Ids expected;
  };
  // Locked songs are "a", "c", "d", "e". The excepted id is dropped before counting, so except "c"
  // with count 2 gives "a", "d". A count of 0 or -1 means no limit, and 10 returns the four there
  // are. Excepting "b", already unlocked, or the unknown "zz" removes nothing.
  const Case cases[] = {{"", 0, {"a", "c", "d", "e"}},  {"", -1, {"a", "c", "d", "e"}}, {"c", 2, {"a", "d"}},
                        {"a", 0, {"c", "d", "e"}},      {"zz", 1, {"a"}},               {"b", 10, {"a", "c", "d", "e"}}};
  for (const auto& c : cases)
    EXPECT_EQ(GameStatic::getListSongIDToUnlock(GameMode::FreePlay, c.except, c.count), c.expected)
        << "except " << c.except << " count " << c.count;
}

TEST_F(GameStaticSongsTest, KeyMakers) {
  // This key and the next share the text "-2jamber" and differ in which side the song id stands
  // on, so swapping the order in one maker would make the two modes collide.
  EXPECT_EQ(GameStatic::MakeKeyForGlimberMode("s1"), "-2jambers1");
  EXPECT_EQ(GameStatic::MakeKeyForTwoJamberMode("s1"), "s1-2jamber");
  EXPECT_NE(GameStatic::MakeKeyForGlimberMode("s1"), GameStatic::MakeKeyForTwoJamberMode("s1"));
  EXPECT_EQ(GameStatic::MakeKeyForShottingGameMode("s1"), "shotting-s1");
  // The song is the first argument but comes last in the key, after the character.
  EXPECT_EQ(GameStatic::MakeKeyForCharacterTestMode("song", "hero"), "ctest-hero-song");
}

}  // namespace

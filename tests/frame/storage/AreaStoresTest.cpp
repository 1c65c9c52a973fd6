// The area stores over the preferences: their key schemes and the list rules of the no-miss
// songs.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "frame/storage/AchievementProgressStorage.h"
#include "frame/storage/AdsBannerStorage.h"
#include "frame/storage/ChallengeStorage.h"
#include "frame/storage/FlagStorage.h"
#include "frame/storage/GameIntroStorage.h"
#include "frame/storage/PlayerProfileStorage.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"

namespace {

using Ids = std::vector<std::string>;

// Each test starts with an empty in-memory store installed as the preferences, so key names and
// raw values can be checked directly beside the stores' own answers.
class AreaStoresTest : public ::testing::Test {
 protected:
  platform::MemoryPreferences prefs;
  // Has to follow prefs: it is built from it and, in reverse order of destruction, goes first.
  platform::PrefsInstallation install{prefs};
};

TEST_F(AreaStoresTest, NoMissListRules) {
  struct Case {
    const char* name;
    // "-" tells a missing key from a key holding empty text. The difference matters because an
    // emptied list stays stored as "".
    std::string stored;  // the week's text before the call ("-" for none)
    enum { Save, Remove } op;
    std::string song;
    Ids returned;        // what Save returns
    std::string after;   // the week's text after ("-" for none)
  };
  // Saving rewrites the whole list without empty or repeated entries: "s1,,s1,s2" plus "s3"
  // becomes "s1,s2,s3". An empty id returns the tidied list but leaves the text as it was.
  // Removing drops all copies, so "s1,s2,s1" without "s1" is "s2", and removing from a missing
  // list still creates the key with empty text.
  const Case cases[] = {
      {"add to empty", "-", Case::Save, "s1", {"s1"}, "s1"},
      {"add another", "s1", Case::Save, "s2", {"s1", "s2"}, "s1,s2"},
      {"add a duplicate", "s1,s2", Case::Save, "s1", {"s1", "s2"}, "s1,s2"},
      {"duplicates already stored are dropped", "s1,,s1,s2", Case::Save, "s3", {"s1", "s2", "s3"}, "s1,s2,s3"},
      {"empty id writes nothing", "s1,,s1", Case::Save, "", {"s1"}, "s1,,s1"},
      {"empty id on empty list", "-", Case::Save, "", {}, "-"},
      {"remove", "s1,s2,s1", Case::Remove, "s1", {}, "s2"},
      {"remove the last one", "s1", Case::Remove, "s1", {}, ""},
      {"remove with empty id", "s1,,s2", Case::Remove, "", {}, "s1,,s2"},
      {"remove a song not there", "-", Case::Remove, "s9", {}, ""},
  };
  // The key is built from the achievement id and then the week id, so both calls below must land
  // on this one entry.
  const std::string key = "NoMissedSongsInWeekKey_ach-1_week2";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is shared by the cases, so it is emptied first; otherwise a "-" case would find
    // the previous case's text.
    prefs.DeleteAll();
    if (c.stored != "-") prefs.SetString(key, c.stored);
    game::AchievementProgressStorage store;
    if (c.op == Case::Save)
      EXPECT_EQ(store.SaveNoMissedStoryModeSong("ach-1", "week2", c.song), c.returned);
    else
      store.RemoveMissedStoryModeSong("ach-1", "week2", c.song);
    // HasKey is asked first because GetString alone could not show whether an empty list was
    // written or the key is absent.
    EXPECT_EQ(prefs.HasKey(key) ? prefs.GetString(key) : "-", c.after);
  }
}

TEST_F(AreaStoresTest, EachAchievementKeepsItsOwnWeekList) {
  game::AchievementProgressStorage store;
  store.SaveNoMissedStoryModeSong("ach-1", "week1", "s1");
  store.SaveNoMissedStoryModeSong("ach-2", "week1", "s2");
  EXPECT_EQ(store.GetNoMissedSongsInWeek("ach-1", "week1"), (Ids{"s1"}));
  EXPECT_EQ(store.GetNoMissedSongsInWeek("ach-2", "week1"), (Ids{"s2"}));
  EXPECT_TRUE(store.GetNoMissedSongsInWeek("ach-3", "week1").empty());
  EXPECT_TRUE(store.GetNoMissedSongsInWeek("ach-1", "week2").empty());
  // The key without an achievement id is the older shared one; saving must not create it.
  EXPECT_FALSE(prefs.HasKey("NoMissedSongsInWeekKey_week1"));
}

TEST_F(AreaStoresTest, TheOlderSharedWeekListIsCopiedOncePerAchievement) {
  const std::string shared = "NoMissedSongsInWeekKey_week2";
  prefs.SetString(shared, "song-a,song-b");
  game::AchievementProgressStorage store;
  // This read also writes: with no list of its own, "strict" takes over the shared one and stores
  // the copy under its own key. "lenient" gets no copy until it is read itself.
  EXPECT_EQ(store.GetNoMissedSongsInWeek("strict", "week2"), (Ids{"song-a", "song-b"}));
  EXPECT_EQ(prefs.GetString("NoMissedSongsInWeekKey_strict_week2"), "song-a,song-b") << "copied at the first read";
  EXPECT_FALSE(prefs.HasKey("NoMissedSongsInWeekKey_lenient_week2")) << "not before the other one reads";

  // Changes the copy that belongs to "strict". "lenient" has not read yet, so its first read, two
  // lines down, must still find both songs in the shared list.
  store.RemoveMissedStoryModeSong("strict", "week2", "song-a");
  EXPECT_EQ(store.GetNoMissedSongsInWeek("strict", "week2"), (Ids{"song-b"}));
  EXPECT_EQ(store.GetNoMissedSongsInWeek("lenient", "week2"), (Ids{"song-a", "song-b"}));
  EXPECT_EQ(prefs.GetString(shared), "song-a,song-b") << "the old list is never written";

  // Emptied lists stay the achievement's own: the old one is not copied a second time.
  store.RemoveMissedStoryModeSong("strict", "week2", "song-b");
  // The list of "strict" is now a key with empty text. That has to count as a list of its own;
  // treating it like a missing key would bring back "song-a" and "song-b".
  EXPECT_TRUE(store.GetNoMissedSongsInWeek("strict", "week2").empty());
  // "lenient" already has its copy from the read above, so the new song is added after the two
  // copied ones.
  EXPECT_EQ(store.SaveNoMissedStoryModeSong("lenient", "week2", "song-c"), (Ids{"song-a", "song-b", "song-c"}));
  EXPECT_EQ(prefs.GetString("NoMissedSongsInWeekKey_lenient_week2"), "song-a,song-b,song-c");
  EXPECT_EQ(prefs.GetString(shared), "song-a,song-b");

  // An old list with empty or repeated entries reads without them.
  prefs.SetString("NoMissedSongsInWeekKey_week3", ",song-a,,song-b,song-a,");
  // The leading, doubled and trailing commas give empty entries, which are dropped, and the second
  // "song-a" is left out, so the first appearance sets the order.
  EXPECT_EQ(store.GetNoMissedSongsInWeek("strict", "week3"), (Ids{"song-a", "song-b"}));
}

TEST_F(AreaStoresTest, CountersAndCollectedReportToTheTracker) {
  platform::AnalyticsRecorder recorder;
  // MarkCollected reports through the installed analytics service, so the recorder has to be in
  // place before the store is used.
  platform::AnalyticsInstallation analytics(recorder);
  game::AchievementProgressStorage store;
  EXPECT_EQ(store.GetCounter("a"), 0);
  store.IncrementCounter("a");
  store.IncrementCounter("a");
  EXPECT_EQ(prefs.GetInt("AchievementCounterKey_a"), 2);
  // Starts at the largest int, where adding one would overflow, which is undefined for signed
  // values in C++. The counter has to stay where it is.
  prefs.SetInt("AchievementCounterKey_b", std::numeric_limits<int>::max());
  store.IncrementCounter("b");
  EXPECT_EQ(store.GetCounter("b"), std::numeric_limits<int>::max()) << "saturates instead of wrapping";

  EXPECT_FALSE(store.IsCollected("a"));
  store.MarkCollected("a");
  EXPECT_TRUE(store.IsCollected("a"));
  EXPECT_EQ(prefs.GetInt("AchievementStorage_Collected_a"), 1);
  // The exact list shows that collecting sends one event and that the three counter increments
  // before it sent none.
  EXPECT_EQ(recorder.designIds(), (Ids{"ICustomGameEvent:OnCollectedAchievement:a"}));
  prefs.SetInt("AchievementStorage_Collected_c", 2);
  EXPECT_FALSE(store.IsCollected("c")) << "collected means exactly 1";
}

TEST_F(AreaStoresTest, ProfileDefaultsOnAFreshInstall) {
  game::PlayerProfileStorage p;
  // With nothing stored, the getters return built-in defaults. The Has methods answer false at the
  // same time, so callers can tell a default from a choice.
  EXPECT_EQ(p.GetInUseCharacter(), "default-hero");
  EXPECT_FALSE(p.HasInUseCharacter());
  EXPECT_EQ(p.GetOpponentInUseCharacter(), "default-op");
  EXPECT_FALSE(p.HasOpponentInUseCharacter());
  EXPECT_EQ(p.GetPartnerInUseCharacter(), "default-partner");
  EXPECT_FALSE(p.HasPartnerInUseCharacter());
  EXPECT_EQ(p.GetStageInUse(), "default-map");
  EXPECT_EQ(p.GetNoteSkinInUse(), "default-note");
  EXPECT_EQ(p.GetPlayerName(), "Anonymous");
  EXPECT_FALSE(p.HasPlayerName());
  EXPECT_EQ(p.GetCurrentWeekUnlock(), 0);
  EXPECT_EQ(p.GetNoteUpCurrentWeekUnlock(), 0);
  // Storing a default while reading it would make a fresh install look as if the player had chosen
  // something, so the store has to stay empty after all the reads above.
  EXPECT_EQ(prefs.size(), 0u) << "reads write nothing";
}

TEST_F(AreaStoresTest, ProfileSelectionKeys) {
  game::PlayerProfileStorage p;
  prefs.SetString("InUseCharacter", "hero-2");
  prefs.SetString("OP-InUseCharacter", "op-2");
  // The key exists but holds the default, and HasPartnerInUseCharacter must still be false: the
  // value decides, not the presence of the key.
  prefs.SetString("PT-InUseCharacter", "default-partner");
  prefs.SetString("MAP-InUseCharacter", "map-3");
  prefs.SetString("NOTE-InUseCharacter", "note-4");
  EXPECT_TRUE(p.HasInUseCharacter());
  EXPECT_EQ(p.GetOpponentInUseCharacter(), "op-2");
  EXPECT_TRUE(p.HasOpponentInUseCharacter());
  EXPECT_FALSE(p.HasPartnerInUseCharacter()) << "the default stored explicitly is still the default";
  EXPECT_EQ(p.GetNoteSkinInUse(), "note-4");
  EXPECT_EQ(p.GetStageInUse(), "map-3");
  // Clearing deletes the key instead of storing the default, and the getter then falls back to
  // "default-map".
  p.ClearStageInUse();
  EXPECT_FALSE(prefs.HasKey("MAP-InUseCharacter"));
  EXPECT_EQ(p.GetStageInUse(), "default-map");
  p.SetPlayerName("Kim");
  EXPECT_EQ(prefs.GetString("PlayerNameKey"), "Kim");
  EXPECT_TRUE(p.HasPlayerName());
}

TEST_F(AreaStoresTest, EventIdEntersTheWeekKeys) {
  game::PlayerProfileStorage p;
  p.SetCurrentWeekUnlock(3);
  p.SetNoteUpCurrentWeekUnlock(4);
  EXPECT_EQ(prefs.GetInt("current-week-unlock"), 3);
  EXPECT_EQ(prefs.GetInt("current-week-unlock_note-up"), 4);

  // The source is static, so it applies to p although p was created earlier, and it is asked again
  // when a key is built. With "halloween" active, the week value 3 stored above is out of sight
  // and the getter answers 0.
  game::PlayerProfileStorage::SetEventIdSource([] { return std::string("halloween"); });
  EXPECT_EQ(p.GetCurrentWeekUnlock(), 0) << "an event has its own weeks";
  p.SetCurrentWeekUnlock(5);
  p.SetNoteUpCurrentWeekUnlock(6);
  // The event id goes in two different places: at the front of the week key, but before "note-up"
  // in the middle of the other. Values already saved depend on both forms.
  EXPECT_EQ(prefs.GetInt("halloweencurrent-week-unlock"), 5);
  EXPECT_EQ(prefs.GetInt("current-week-unlock_halloweennote-up"), 6);
  EXPECT_EQ(p.GetNoteUpCurrentWeekUnlock(), 6);

  // Reset because the source is static and would otherwise reach later tests. The 3 saved before
  // the event is found again, as the event's 5 went to a key of its own.
  game::PlayerProfileStorage::SetEventIdSource(nullptr);
  EXPECT_EQ(p.GetCurrentWeekUnlock(), 3);
}

TEST_F(AreaStoresTest, ChallengesSetReadClearByAds) {
  game::ChallengeStorage c;
  EXPECT_FALSE(c.IsGotOver("ch1", "a1"));
  c.SetGotOver("ch1", "a1");
  EXPECT_EQ(prefs.GetInt("ChallengeStorage_GetOver_ch1_a1"), 1);
  EXPECT_TRUE(c.IsGotOver("ch1", "a1"));
  EXPECT_FALSE(c.IsGotOver("ch1", "a2"));

  // Getting over by ads uses a separate key from SetGotOver, so it can be taken back without
  // touching a challenge that was really passed.
  c.SetGotOverByAds("ch1", "a2");
  EXPECT_EQ(prefs.GetInt("ChallengeStorage_GetOverByAds_ch1_a2"), 1);
  EXPECT_TRUE(c.IsGotOverByAds("ch1", "a2"));
  c.ClearGotOverByAds("ch1", "a2");
  // The default of -1 shows that clearing writes 0 and does not delete the key; a deleted key
  // would give -1 here.
  EXPECT_EQ(prefs.GetInt("ChallengeStorage_GetOverByAds_ch1_a2", -1), 0);
  EXPECT_FALSE(c.IsGotOverByAds("ch1", "a2"));

  // Single challenges are already marked at this point, yet the answer is false: unlocking all has
  // its own key and is not worked out from them.
  EXPECT_FALSE(c.IsAllChallengesUnlocked());
  c.UnlockAllChallenges();
  EXPECT_EQ(prefs.GetInt("UnlockAllChallengeKey"), 1);
  EXPECT_TRUE(c.IsAllChallengesUnlocked());
}

TEST_F(AreaStoresTest, FlagsAndIntros) {
  game::FlagStorage flags;
  EXPECT_FALSE(flags.GetFlag("week3"));
  flags.SetFlag("week3", true);
  EXPECT_EQ(prefs.GetInt("week3-hard-mode-unlock", -1), 1);
  EXPECT_TRUE(flags.GetFlag("week3"));
  flags.SetFlag("week3", false);
  // With -1 as the default, a 0 proves that switching the flag off is stored as a value and the
  // key is not removed.
  EXPECT_EQ(prefs.GetInt("week3-hard-mode-unlock", -1), 0);
  EXPECT_FALSE(flags.GetFlag("week3"));

  game::GameIntroStorage intros;
  const std::string url = "intros/shooting.mp4";
  EXPECT_FALSE(intros.WasShown(url));
  intros.SetShown(url);
  EXPECT_EQ(prefs.GetInt("gameintro-intros/shooting.mp4"), 1);
  EXPECT_TRUE(intros.WasShown(url));
  // Written directly to show the rule: 7 counts as shown, whereas IsCollected for achievements
  // accepts nothing but 1.
  prefs.SetInt("gameintro-other", 7);
  EXPECT_TRUE(intros.WasShown("other")) << "any value other than 0 counts as shown";
}

TEST_F(AreaStoresTest, AdsBannerClicksAndCache) {
  game::AdsBannerStorage banners;
  EXPECT_FALSE(banners.IsClicked("b1"));
  banners.MarkClicked("b1");
  EXPECT_EQ(prefs.GetInt("BannerClickedKey_b1"), 1);
  EXPECT_TRUE(banners.IsClicked("b1"));
  EXPECT_EQ(banners.LoadCache(), "");
  // The cache is plain text to this store: it is kept and returned character for character, with
  // no parsing, and a missing cache reads as an empty text.
  banners.SaveCache(R"({"banners":[]})");
  EXPECT_EQ(prefs.GetString("AdsBannersCacheKey"), R"({"banners":[]})");
  EXPECT_EQ(banners.LoadCache(), R"({"banners":[]})");
}

}  // namespace

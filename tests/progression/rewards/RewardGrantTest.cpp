// Granting at the storage level: which items a reward resolves to, the keys Apply writes and
// saves, and what a failing save leaves on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "RewardFixture.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "progression/rewards/RewardGrant.h"
#include "support/DiskPrefs.h"
#include "support/LogCapture.h"

namespace {

using game::RewardData;
using game::RewardGrant;
using game::RewardItem;
using game::RewardType;

using testsupport::DiskPrefs;

// Tests granting in its two steps: Resolve turns rewards into concrete items without writing
// anything, and Apply writes their keys and saves them. Rewards that name an item get that item;
// the others pick at random from what is still locked, offered for unlocking and not held by
// someone else. The fixture's sources are small enough that the possible picks can be listed by
// hand. Tests unlock or hold items first, resolve, and then compare ids, or apply and compare the
// prefs with what `disk` holds.
class RewardGrantTest : public ::testing::Test {
 protected:
  // An empty `named` asks for a random pick of `num` items; otherwise it is the id of the item to
  // give.
  RewardData Reward(RewardType type, int num, std::string named = {}) {
    RewardData r("r", type, num);
    r.specialRewardId = std::move(named);
    return r;
  }
  // Sorted, because the order of random picks depends on the generator. Tests that care about the
  // order read the ids themselves.
  std::vector<std::string> Ids(const std::vector<RewardItem>& items) {
    std::vector<std::string> ids;
    for (const RewardItem& i : items) ids.push_back(i.id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The prefix selects the kind: "" for heroes, "PT-" for partners, "MAP-" for backgrounds. The
  // same id under another prefix is a different item.
  void Unlock(const std::string& prefix, const std::string& id) {
    game::ProgressPrefs::SetEventCharacterUnlocked(prefix, id, 1);
  }

  DiskPrefs::Disk disk;
  DiskPrefs prefs{disk};
  platform::PrefsInstallation install{prefs};
  // Declared before `grant`, which keeps a pointer to it and draws its picks from it.
  engine::Random rng{42};
  RewardGrant grant{rewardtest::Sources(), &rng};
};

TEST_F(RewardGrantTest, RandomPicksTakeOnlyLockedItemsOfferedForUnlocking) {
  struct Row {
    RewardType type;
    int num;
    std::vector<std::pair<std::string, std::string>> unlockedBefore;  // prefix, id
    // Which items come out may depend on the generator, so a row gives the allowed items and the
    // number taken instead of one exact result.
    std::vector<std::string> pool;  // the items the pick may take
    std::size_t count;              // how many it takes
    const char* what;
    const char* named = "";
  };
  // The hero source has default-hero, h1, h2, h3 and event-hero, of which only h1 to h3 can be
  // picked. Asking for 9 therefore yields 3, and asking for 3 with h1 unlocked yields h2 and h3.
  // An "h1" unlocked under "PT-" writes a partner key, so the hero h1 stays available. A num of 0
  // or less gives nothing, even with a name.
  const Row rows[] = {
      {RewardType::UNLOCK_CHARACTER_HERO, 3, {{"", "h1"}}, {"h2", "h3"}, 2, "3 asked, 2 lockable left: those 2"},
      {RewardType::UNLOCK_CHARACTER_HERO, 2, {{"", "h1"}, {"", "h2"}, {"", "h3"}}, {}, 0, "everything unlocked"},
      {RewardType::UNLOCK_CHARACTER_HERO, 9, {}, {"h1", "h2", "h3"}, 3, "never the default or the event-only hero"},
      {RewardType::UNLOCK_CHARACTER_HERO, 2, {{"PT-", "h1"}}, {"h1", "h2", "h3"}, 2, "another kind's key is not this"},
      {RewardType::UNLOCK_CHARACTER_PARTNER, 1, {}, {"p1"}, 1, "partners"},
      {RewardType::UNLOCK_NOTE, 5, {}, {"n1"}, 1, "note skins: not the default, not the event-only one"},
      {RewardType::UNLOCK_BACKGROUND, 5, {}, {"s1"}, 1, "backgrounds: only songs with a selectable one"},
      {RewardType::UNLOCK_BACKGROUND, 1, {{"MAP-", "s1"}}, {}, 0, "the only background already unlocked"},
      {RewardType::UNLOCK_CHARACTER_HERO, 0, {}, {}, 0, "num 0 unlocks nothing"},
      {RewardType::UNLOCK_CHARACTER_HERO, -2, {}, {}, 0, "a negative num unlocks nothing"},
      {RewardType::UNLOCK_CHARACTER_HERO, 0, {}, {}, 0, "num 0 unlocks nothing, even named", "h1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    prefs.DeleteAll();
    for (const auto& [prefix, id] : r.unlockedBefore) Unlock(prefix, id);
    const std::vector<std::string> got = Ids(grant.Resolve(Reward(r.type, r.num, r.named)));
    EXPECT_EQ(got.size(), r.count);
    // The size alone would accept h2 taken twice where h2 and h3 are expected.
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), got.size()) << "no item twice";
    for (const std::string& id : got) EXPECT_NE(std::find(r.pool.begin(), r.pool.end(), id), r.pool.end()) << id;
  }
}

TEST_F(RewardGrantTest, NoRandomPickTakesAnItemPickedButNotUnlockedYet) {
  struct Pick {
    RewardType type;
    int num;
    const char* named = "";
  };
  struct Row {
    std::vector<std::string> unlockedHeroes;
    std::vector<Pick> list;
    std::vector<std::pair<std::string, std::string>> held;  // prefix, id: picked elsewhere
    std::vector<std::string> expected;
    const char* what;
  };
  // Nothing is unlocked between the picks of a list, so the prefs alone cannot prevent repeats.
  // With h1 and h2 unlocked, the first pick takes h3 and the second finds nothing. With only h1
  // unlocked, the first takes h2 or h3, and the second, asking for two, gets the one that is left.
  // Holding an item blocks random picks only, and only under the same prefix.
  const Row rows[] = {
      {{"h1", "h2"}, {{RewardType::UNLOCK_CHARACTER_HERO, 1}, {RewardType::UNLOCK_CHARACTER_HERO, 1}}, {}, {"h3"},
       "two random heroes in one list, one left: taken once"},
      {{"h1"}, {{RewardType::UNLOCK_CHARACTER_HERO, 1}, {RewardType::UNLOCK_CHARACTER_HERO, 2}}, {}, {"h2", "h3"},
       "a later pick takes what the earlier left"},
      {{"h1", "h2"}, {{RewardType::UNLOCK_CHARACTER_HERO, 1, "h3"}, {RewardType::UNLOCK_CHARACTER_HERO, 1}}, {},
       {"h3"}, "a named item is not picked again at random"},
      {{}, {{RewardType::UNLOCK_BACKGROUND, 1}, {RewardType::UNLOCK_BACKGROUND, 1}}, {}, {"s1"},
       "backgrounds the same way"},
      {{"h1", "h2"}, {{RewardType::UNLOCK_CHARACTER_HERO, 1}}, {{"", "h3"}}, {}, "the last hero held by the caller"},
      {{"h1", "h2"}, {{RewardType::UNLOCK_CHARACTER_HERO, 1}}, {{"PT-", "h3"}}, {"h3"},
       "another kind's held item is not this one"},
      {{"h1", "h2"}, {{RewardType::UNLOCK_CHARACTER_HERO, 1, "h3"}}, {{"", "h3"}}, {"h3"},
       "a named item is given even when held"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    prefs.DeleteAll();
    for (const std::string& id : r.unlockedHeroes) Unlock("", id);
    std::vector<RewardData> rewards;
    for (const Pick& p : r.list) rewards.push_back(Reward(p.type, p.num, p.named));
    // The pointers are taken once `rewards` is complete; a push_back after that could move its
    // elements and leave them dangling.
    std::vector<const game::IReward*> list;
    for (const RewardData& d : rewards) list.push_back(&d);
    std::vector<RewardItem> held;
    // Prefix and id are enough to mark an item as held, so the popup entry stays empty.
    for (const auto& [prefix, id] : r.held) held.push_back(RewardItem{prefix, id, {}});
    EXPECT_EQ(Ids(grant.Resolve(std::span<const game::IReward* const>(list), held)), r.expected);
  }
}

TEST_F(RewardGrantTest, ItemsHeldElsewhereAreLeftOutOfEveryPick) {
  Unlock("", "h1");
  Unlock("", "h2");
  // With h1 and h2 unlocked, h3 is the only hero left to pick, so holding it must leave both forms
  // of Resolve empty.
  RewardGrant::heldElsewhere = [] { return std::vector<RewardItem>{RewardItem{"", "h3", {}}}; };
  const std::vector<RewardItem> single = grant.Resolve(Reward(RewardType::UNLOCK_CHARACTER_HERO, 1));
  const RewardData one = Reward(RewardType::UNLOCK_CHARACTER_HERO, 1);
  const game::IReward* list[] = {&one};
  const std::vector<RewardItem> listed = grant.Resolve(std::span<const game::IReward* const>(list));
  // The hook is static and would go on hiding h3 from later tests, so it is cleared before
  // anything is checked.
  RewardGrant::heldElsewhere = nullptr;
  EXPECT_TRUE(single.empty());
  EXPECT_TRUE(listed.empty());
  EXPECT_EQ(Ids(grant.Resolve(Reward(RewardType::UNLOCK_CHARACTER_HERO, 1))), std::vector<std::string>{"h3"})
      << "once nothing is held it may be picked";
}

TEST_F(RewardGrantTest, AnEventOnlyHeroIsNeverPickedWhateverTheSeed) {
  // A single seed could miss the event-only hero by luck. Forty separate generators with one pick
  // each make a wrongly included hero very likely to show.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random r(seed);
    const RewardGrant g(rewardtest::Sources(), &r);
    for (const RewardItem& item : g.Resolve(Reward(RewardType::UNLOCK_CHARACTER_HERO, 1)))
      EXPECT_NE(item.id, "event-hero") << "seed " << seed;
  }
}

TEST_F(RewardGrantTest, NamedItemsAndTheirFallback) {
  struct Row {
    RewardType type;
    std::string named;
    bool unlockedBefore;
    std::vector<std::string> expected;
    const char* what;
  };
  // A name passes by the filters of the random pick: an unlocked h2 and event-only items are still
  // given. An unknown id falls back to the random pick, whose result is certain here because p1 is
  // the only partner and s1 the only background that can be picked.
  const Row rows[] = {
      {RewardType::UNLOCK_CHARACTER_HERO, "h2", true, {"h2"}, "already unlocked: granted again"},
      {RewardType::UNLOCK_CHARACTER_HERO, "event-hero", false, {"event-hero"}, "a named event-only hero is given"},
      {RewardType::UNLOCK_NOTE, "event-note", false, {"event-note"}, "a named event-only skin is given"},
      {RewardType::UNLOCK_CHARACTER_PARTNER, "nobody", false, {"p1"}, "unknown id: the random pick instead"},
      {RewardType::UNLOCK_BACKGROUND, "s2", false, {"s1"}, "a song without a selectable background is unknown"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    prefs.DeleteAll();
    // The key has to carry the prefix of the row's kind, or the item would not count as unlocked
    // for that kind.
    if (r.unlockedBefore) Unlock(std::string(RewardGrant::PrefixOf(r.type)), r.named);
    EXPECT_EQ(Ids(grant.Resolve(Reward(r.type, 1, r.named))), r.expected);
  }
}

TEST_F(RewardGrantTest, EachKindWritesItsPrefixAndPopup) {
  struct Row {
    RewardType type;
    const char* named;
    const char* key;
    bool text;
  };
  // All kinds share the middle part "UnlockCharacter", even notes and backgrounds, and differ in
  // the prefix. These strings are what stored progress is found by, so changing one would lose the
  // unlocks already saved under it.
  const Row rows[] = {
      {RewardType::UNLOCK_CHARACTER_HERO, "h1", "UnlockCharacterh1", false},
      {RewardType::UNLOCK_CHARACTER_PARTNER, "p1", "PT-UnlockCharacterp1", false},
      {RewardType::UNLOCK_CHARACTER_OP, "o1", "OP-UnlockCharactero1", false},
      {RewardType::UNLOCK_NOTE, "n1", "NOTE-UnlockCharactern1", false},
      {RewardType::UNLOCK_BACKGROUND, "s1", "MAP-UnlockCharacters1", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    const std::vector<RewardItem> items = grant.Resolve(Reward(r.type, 1, r.named));
    // An assertion that stops the test, since the lines below read items[0].
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Key(), r.key);
    EXPECT_EQ(items[0].entry.rewardType, r.type);
    EXPECT_EQ(items[0].entry.IsTextForm(), r.text);
    // A background is announced by a sentence with the song's name, not its id, and has no icon;
    // the other kinds show their picture.
    if (r.text) {
      EXPECT_EQ(items[0].entry.text, "You are unlocked the background of song: Song One");
      EXPECT_EQ(items[0].entry.icon, nullptr);
    } else {
      EXPECT_NE(items[0].entry.icon, nullptr);
    }
    // The rows use different keys, so an earlier row's Apply cannot disturb this check although
    // the prefs are not cleared in between.
    EXPECT_FALSE(prefs.HasKey(r.key)) << "resolving writes nothing";
    ASSERT_TRUE(RewardGrant::Apply(items).ok());
    EXPECT_EQ(prefs.GetInt(r.key), 1);
    EXPECT_EQ(disk.count(r.key), 1u) << "saved";
  }
}

TEST_F(RewardGrantTest, SongUnlockKindsAndMissingCollectionsGrantNothing) {
  // None of these six values may resolve to an item, either by a random pick or when given the id
  // of an existing hero.
  for (int kind = 0; kind <= 5; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(grant.Resolve(Reward(static_cast<RewardType>(kind), 3)).empty());
    EXPECT_TRUE(grant.Resolve(Reward(static_cast<RewardType>(kind), 1, "h1")).empty());
  }
  // These sources return no character or note collection. Songs still load, which is why
  // backgrounds are absent from the list below.
  const RewardGrant broken(rewardtest::Sources(false), &rng);
  const struct {
    RewardType type;
    const char* resource;
  } missing[] = {{RewardType::UNLOCK_CHARACTER_HERO, "characters/collections/heroes"},
                 {RewardType::UNLOCK_CHARACTER_PARTNER, "characters/collections/partners"},
                 {RewardType::UNLOCK_CHARACTER_OP, "characters/collections/opponents"},
                 {RewardType::UNLOCK_NOTE, "ListNoteResourceCollection"}};
  for (const auto& m : missing) {
    SCOPED_TRACE(m.resource);
    // A new capture for each row, so the count of 1 covers this Resolve alone.
    testsupport::LogCapture log;
    EXPECT_TRUE(broken.Resolve(Reward(m.type, 2)).empty());
    EXPECT_EQ(log.Count(m.resource), 1) << "one line naming the resource";
  }
  // Covers the whole test: neither the song kinds nor the missing collections left a key behind.
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_EQ(prefs.saves, 0) << "nothing to apply, nothing saved";
}

TEST_F(RewardGrantTest, ResolveOnceApplyTwiceWritesTheSameKeysAndSeedsRepeat) {
  const RewardData rewards[] = {Reward(RewardType::UNLOCK_CHARACTER_HERO, 2), Reward(RewardType::UNLOCK_NOTE, 1),
                                Reward(RewardType::UNLOCK_BACKGROUND, 1)};
  const game::IReward* list[] = {&rewards[0], &rewards[1], &rewards[2]};
  const std::vector<RewardItem> items = grant.Resolve(std::span<const game::IReward* const>(list));
  // Two heroes, one note skin and one background, so the disk should hold four keys.
  ASSERT_EQ(items.size(), 4u);
  ASSERT_TRUE(RewardGrant::Apply(items).ok());
  const DiskPrefs::Disk first = disk;
  // Apply works only from the resolved items, so repeating it, for instance after a failed save,
  // cannot unlock anything new.
  ASSERT_TRUE(RewardGrant::Apply(items).ok());
  EXPECT_EQ(disk, first) << "the same keys, no new pick";
  EXPECT_EQ(disk.size(), 4u);

  // The same seed, the same picks, run after run.
  std::vector<std::vector<std::string>> runs;
  for (int run = 0; run < 3; ++run) {
    // The first part unlocked two of the three heroes. Left in the prefs, they would leave only
    // one to pick and the runs could not return two.
    prefs.DeleteAll();
    engine::Random seeded(99);
    const RewardGrant g(rewardtest::Sources(), &seeded);
    std::vector<std::string> ids;
    // Ids are kept in the order they were picked, so the comparison also covers the sequence and
    // not just the set.
    for (const RewardItem& i : g.Resolve(Reward(RewardType::UNLOCK_CHARACTER_HERO, 2))) ids.push_back(i.id);
    runs.push_back(ids);
  }
  EXPECT_EQ(runs[0].size(), 2u);
  EXPECT_EQ(runs[1], runs[0]);
  EXPECT_EQ(runs[2], runs[0]);
}

TEST_F(RewardGrantTest, AFailedSaveIsReportedAndLeavesNoneOfTheKeysOnDiskUntilTheNextSave) {
  // Three is every hero that can be picked, so the items are the same whatever the generator does.
  const RewardData hero = Reward(RewardType::UNLOCK_CHARACTER_HERO, 3);
  const std::vector<RewardItem> items = grant.Resolve(hero);
  ASSERT_EQ(items.size(), 3u);
  prefs.failing = true;
  platform::Status saved;
  {
    testsupport::LogCapture log;
    // Apply both logs the failure and returns it, so the caller can tell that the unlocks are not
    // yet stored.
    saved = RewardGrant::Apply(items);
    EXPECT_TRUE(log.Contains("saving 3 unlocks failed"));
  }
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.error().find("disk full"), std::string::npos);
  for (const RewardItem& i : items) EXPECT_EQ(prefs.GetInt(i.Key()), 1) << "unlocked for this run";
  {
    // A second store over the same disk sees what a restart would see, while `prefs` still has the
    // keys in memory.
    DiskPrefs reopened(disk);
    for (const RewardItem& i : items) EXPECT_FALSE(reopened.HasKey(i.Key())) << "none of them, never half";
  }
  // The keys stay pending after the failure, so an ordinary save writes them without another
  // Resolve or Apply.
  prefs.failing = false;
  ASSERT_TRUE(prefs.Save().ok()) << "the pending keys go with the next save";
  DiskPrefs reopened(disk);
  for (const RewardItem& i : items) EXPECT_EQ(reopened.GetInt(i.Key()), 1);
}

}  // namespace

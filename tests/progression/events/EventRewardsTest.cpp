// Claiming a live event's week rewards at the storage level: the unlock key of each kind,
// a week of two rewards claimed at once with its unlock keys written before its claim key
// and one save, unknown rewards skipped, a failed save leaving nothing on disk, and the
// claim as each event and week sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "progression/events/EventRewards.h"
#include "progression/rewards/RewardFixture.h"
#include "progression/rewards/RewardGrant.h"
#include "support/DiskPrefs.h"
#include "support/LogCapture.h"

namespace {

using game::EventData;
using game::EventReward;
using game::EventRewardType;

/// Preferences on a test disk that also note the order of the integer writes.
class OrderedPrefs final : public platform::CachedPreferences {
 public:
  using CachedPreferences::SetInt;
  // Notes the key first and then hands the value on, so `writes` holds the keys in call order,
  // repeats included, while `GetInt` still reads the values back through the base class.
  void SetInt(std::string_view key, int value) override {
    writes.emplace_back(key);
    CachedPreferences::SetInt(key, value);
  }
  std::vector<std::string> writes;
  int saves = 0;

 protected:
  // Stores nothing and reports success; `saves` counts how often the base class hands its changes
  // over.
  platform::Status Persist(const platform::PrefChanges&) override {
    ++saves;
    return {};
  }
  std::string Describe() const override { return "ordered"; }
};

// Sets just the week, kind and id; name, icon and number keep their defaults, as no test here
// looks at them.
EventReward Reward(int week, EventRewardType type, const std::string& id) {
  EventReward r;
  r.weekIndex = week;
  r.rewardType = type;
  r.rewardId = id;
  return r;
}

// The settings cover weeks 0 and 1 whatever weeks the rewards name, so the reward list alone
// decides what can be claimed.
EventData Event(std::vector<EventReward> rewards) {
  EventData e;
  e.eventId = "summer";
  e.listEventReward = std::move(rewards);
  e.listWeekSetting = {{0, "Night One", game::DifficultMode::easy}, {1, "Night Two", game::DifficultMode::hard}};
  return e;
}

class EventRewardsTest : public ::testing::Test {
 protected:
  // Declared before `install`, which refers to it: members are destroyed in reverse order, so the
  // installation goes before the preferences it points to.
  OrderedPrefs prefs;
  platform::PrefsInstallation install{prefs};
  game::RewardGrant items{rewardtest::Sources()};
};

TEST_F(EventRewardsTest, EachKindUnlocksUnderItsOwnKey) {
  const struct {
    EventRewardType type;
    const char* id;
    const char* key;
    const char* label;
  } cases[] = {
      {EventRewardType::MyCharacter, "h1", "UnlockCharacterh1", "HERO"},
      {EventRewardType::Partner, "p1", "PT-UnlockCharacterp1", "PARTNER"},
      {EventRewardType::OpponentCharacter, "o1", "OP-UnlockCharactero1", "OPPONENT"},
      {EventRewardType::ArrowTheme, "n1", "NOTE-UnlockCharactern1", "ARROW"},
  };
  for (const auto& c : cases) {
    const EventReward reward = Reward(0, c.type, c.id);
    // `value_or` turns a missing key into an empty string, so a kind without a key fails the
    // comparison instead of reading an empty optional.
    EXPECT_EQ(game::EventUnlockKey(reward).value_or(""), c.key) << c.id;
    EXPECT_EQ(game::RewardKindLabel(c.type), c.label) << c.id;
    ASSERT_TRUE(game::ClaimReward(reward, items)) << c.id;
    EXPECT_EQ(prefs.GetInt(c.key), 1) << c.id;
  }
  // `ClaimReward` only writes the unlock key. The save belongs to `ClaimWeekRewards`, which calls
  // for one after the whole week, so a claim of several rewards is not spread over several saves.
  EXPECT_EQ(prefs.saves, 0) << "a single reward is saved with its week";
}

TEST_F(EventRewardsTest, AWeekOfTwoRewardsIsClaimedAtOnceUnlocksFirst) {
  // The reward of week 1 stands between the two of week 0, so the week's rewards have to be picked
  // by `weekIndex` and not by their place in the list.
  const EventData event = Event({Reward(0, EventRewardType::MyCharacter, "h1"), Reward(1, EventRewardType::Partner, "p1"),
                                 Reward(0, EventRewardType::ArrowTheme, "n1")});
  ASSERT_EQ(game::GetWeekReward(event, 0).size(), 2u);
  EXPECT_TRUE(game::GetWeekReward(event, 2).empty());
  EXPECT_FALSE(game::IsClaimed(event.listEventReward[0], "summer"));

  ASSERT_TRUE(game::ClaimWeekRewards(event, 0, items).ok());
  // The claim key must come last. Were it written first and the claim cut short, the week would
  // count as claimed while an unlock was still absent; in this order it can be claimed again.
  EXPECT_EQ(prefs.writes, (std::vector<std::string>{"UnlockCharacterh1", "NOTE-UnlockCharactern1", "summer_reward_0"}));
  EXPECT_EQ(prefs.saves, 1);
  // The claim is held per event and week, not per reward: entries 0 and 2 both read
  // "summer_reward_0", entry 1 reads the key of week 1, and "winter" has keys of its own.
  EXPECT_TRUE(game::IsClaimed(event.listEventReward[2], "summer"));
  EXPECT_FALSE(game::IsClaimed(event.listEventReward[1], "summer")) << "week 1 is not claimed";
  EXPECT_FALSE(game::IsClaimed(event.listEventReward[0], "winter")) << "nor is another event";
  EXPECT_FALSE(prefs.HasKey("PT-UnlockCharacterp1"));
}

TEST_F(EventRewardsTest, UnknownRewardsAreSkippedAndTheWeekStillClaimed) {
  // Two ways of being unknown: "nobody" has a valid kind but no item behind it, while 7 is outside
  // the known kinds. The valid "p1" comes last to show that a skip does not end the loop.
  const EventData event = Event({Reward(0, EventRewardType::MyCharacter, "nobody"),
                                 Reward(0, static_cast<EventRewardType>(7), "h2"),
                                 Reward(0, EventRewardType::Partner, "p1")});
  testsupport::LogCapture log;
  ASSERT_TRUE(game::ClaimWeekRewards(event, 0, items).ok());
  EXPECT_TRUE(log.Contains("'nobody' of week 0 (HERO) is no item of the game; skipped"));
  EXPECT_TRUE(log.Contains("'h2' of week 0 is of unknown kind 7; skipped"));
  // Skipped rewards leave no unlock key behind, yet the claim key is written, so a bad catalogue
  // entry cannot keep the week claimable for good.
  EXPECT_EQ(prefs.writes, (std::vector<std::string>{"PT-UnlockCharacterp1", "summer_reward_0"}));
  EXPECT_EQ(game::RewardKindLabel(static_cast<EventRewardType>(7)), "REWARD");
}

TEST(EventClaimOnDisk, AFailedSaveLeavesNothingUnlockedNorClaimedAfterARestart) {
  testsupport::DiskPrefs::Disk disk;
  testsupport::DiskPrefs prefs(disk);
  platform::PrefsInstallation install(prefs);
  const game::RewardGrant items(rewardtest::Sources());
  const EventData event =
      Event({Reward(0, EventRewardType::MyCharacter, "h1"), Reward(0, EventRewardType::ArrowTheme, "n1")});
  prefs.failing = true;
  {
    testsupport::LogCapture log;
    const platform::Status saved = game::ClaimWeekRewards(event, 0, items);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(log.Contains("saving the claim of week 0 failed (disk full)"));
  }
  // The failed save does not roll back the values in memory, so this run sees the week as claimed.
  // A second store opened on the same disk finds none of the three keys.
  EXPECT_TRUE(game::IsClaimed(event.listEventReward[0], "summer")) << "claimed for this run";
  {
    testsupport::DiskPrefs reopened(disk);
    for (const char* key : {"UnlockCharacterh1", "NOTE-UnlockCharactern1", "summer_reward_0"})
      EXPECT_FALSE(reopened.HasKey(key)) << key;
  }
  prefs.failing = false;
  // Nothing is set again in between: the changes of the failed save are still pending, and this
  // save writes all three together.
  ASSERT_TRUE(prefs.Save().ok());
  testsupport::DiskPrefs reopened(disk);
  for (const char* key : {"UnlockCharacterh1", "NOTE-UnlockCharactern1", "summer_reward_0"})
    EXPECT_EQ(reopened.GetInt(key), 1) << key << " goes with the next save";
}

}  // namespace

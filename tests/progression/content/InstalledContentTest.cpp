// The progression content the build installs: it loads without a problem, and the sample
// content shows every kind of thing the readers know.
#include <gtest/gtest.h>

#include <set>

#include "platform/files/DataFolders.h"
#include "progression/content/ProgressionContent.h"
#include "songdata/catalogue/SongCatalogues.h"

namespace {

using game::FilterDefinition;
using game::ProgressionContent;

// Walks a filter and whatever is nested in it, depth first: the three lists, then the two optional
// single filters that a StoryModeWeekFilter carries. The set is added to and not cleared, so one
// set can gather the kinds of many achievements over repeated calls.
void CollectKinds(const FilterDefinition& f, std::set<game::FilterKind>& kinds) {
  kinds.insert(f.type);
  for (const auto* list : {&f.targets, &f.filters, &f.orCollection})
    for (const auto& m : *list) CollectKinds(m, kinds);
  if (f.weekFilter) CollectKinds(*f.weekFilter, kinds);
  if (f.missFilter) CollectKinds(*f.missFilter, kinds);
}

class InstalledProgressionContent : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_ = platform::InstalledAssetsFolder();
    // GTEST_SKIP in SetUp also keeps the test body from running, so the tests below don't judge a
    // default, empty content_.
    if (!std::filesystem::exists(assets_ / ProgressionContent::kFolder)) GTEST_SKIP() << "no generated content";
    // The main catalogue has to be loaded before the content, because its song list is what the
    // references are collected from.
    const game::SongData main = game::SongCatalogues::Load(game::SongCatalogues::kMain, assets_);
    content_ = ProgressionContent::Load(assets_ / ProgressionContent::kFolder,
                                        game::SongCatalogues::FileOf(game::SongCatalogues::kEvent, assets_),
                                        game::ContentReferences::Collect(assets_, main.listSong));
  }
  std::filesystem::path assets_;
  ProgressionContent content_;
};

TEST_F(InstalledProgressionContent, LoadsWithEveryReferenceResolved) {
  std::string problems;
  for (const auto& p : content_.problems) problems += p.ToString() + "\n";
  EXPECT_TRUE(content_.problems.empty()) << problems;
  EXPECT_FALSE(content_.rewards.empty());
  EXPECT_FALSE(content_.allAchievements.empty());
  EXPECT_NE(content_.FindNode(content_.roadMap.start), nullptr);
}

TEST_F(InstalledProgressionContent, SampleContentCoversEveryKind) {
  std::set<game::FilterKind> kinds;
  std::set<game::AchievementKind> achievementKinds;
  for (const auto& a : content_.allAchievements) {
    achievementKinds.insert(a.type);
    for (const auto& f : a.filters) CollectKinds(f, kinds);
  }
  // A set of sets, so neither the order nor a repeat of the modes inside one goal matters when the
  // tabs are looked up below.
  std::set<std::set<game::GameMode>> modeTabs;
  for (const auto& n : content_.nodes)
    for (const auto& g : n.challengeAchievements) {
      achievementKinds.insert(g.type);
      modeTabs.insert({g.gameModes.begin(), g.gameModes.end()});
      for (const auto& f : g.filters) CollectKinds(f, kinds);
    }
  // Comparing sizes is enough to show completeness, since a set holds each kind once. A new filter
  // kind therefore fails here until the sample content uses it.
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(game::kFilterKindCount));
  EXPECT_EQ(achievementKinds.size(), 4u);
  using game::GameMode;
  for (const std::set<GameMode>& tab : {std::set<GameMode>{GameMode::FreePlay},
                                        std::set<GameMode>{GameMode::FreePlayNoteUp, GameMode::FreePlay},
                                        std::set<GameMode>{GameMode::GlimberFreePlay},
                                        std::set<GameMode>{GameMode::FreePlayShottingGame}})
    EXPECT_TRUE(modeTabs.count(tab)) << "a goal for each mode tab";

  // Holds the distinct numbers of successors that nodes have. A node with two next challenges adds
  // 2, one at the end of a branch adds 0.
  std::set<std::size_t> forks;
  for (const auto& n : content_.nodes) forks.insert(n.nextChallenges.size());
  EXPECT_GE(content_.nodes.size(), 8u);
  EXPECT_TRUE(forks.count(2) && forks.count(3)) << "a two-way and a three-way fork";
  bool emptyAtEnd = false;
  for (const auto& n : content_.nodes) emptyAtEnd |= n.type == game::ChallengeKind::EmptyChallenge && n.nextChallenges.empty();
  EXPECT_TRUE(emptyAtEnd);

  std::set<std::pair<game::RewardType, bool>> rewardKinds;  // kind, named
  for (const auto& r : content_.rewards) rewardKinds.insert({r.rewardType, !r.specialRewardId.empty()});
  // Five reward kinds by number, each wanted once with a specialRewardId and once without, which
  // makes ten pairs. Renumbering RewardType means changing this range.
  for (int k = 6; k <= 10; ++k)
    for (bool named : {false, true}) EXPECT_TRUE(rewardKinds.count({static_cast<game::RewardType>(k), named})) << k << named;

  bool unboundedWeek = false, dated = false;
  for (const auto& b : content_.listLoginBonusMasters) {
    // Unbounded means that neither a start nor an end was read. The seven days must belong to that
    // same bonus, not to a dated one.
    unboundedWeek |= !b.start && !b.end && b.days.size() == 7;
    dated |= b.start && b.end;
  }
  EXPECT_TRUE(unboundedWeek && dated);
  EXPECT_NE(content_.FindLuckyItemInfo(game::LuckyItemType::LuckyStar), nullptr);
  EXPECT_NE(content_.FindLuckyItemInfo(game::LuckyItemType::LuckyStarItemBoost), nullptr);

  const game::SongData event = game::SongCatalogues::Load(game::SongCatalogues::kEvent, assets_);
  // An ASSERT and not an EXPECT, because the loops below dereference eventData.
  ASSERT_TRUE(event.eventData);
  std::set<game::EventRewardType> eventKinds;
  for (const auto& r : event.eventData->listEventReward) eventKinds.insert(r.rewardType);
  EXPECT_EQ(eventKinds.size(), 4u);
  std::set<game::DifficultMode> levels;
  for (const auto& w : event.eventData->listWeekSetting) levels.insert(w.hardMode);
  EXPECT_EQ(levels.size(), 3u) << "easy, normal and hard weeks";
}

}  // namespace

// The filters of the content the build installs: every achievement's and goal's filters built
// by the factory and asked about a table of plays - each answers every question and every text
// without an error line, and the texts keep no keyword unreplaced.
#include <gtest/gtest.h>

#include <set>

#include "FilterFixture.h"
#include "platform/files/DataFolders.h"
#include "progression/achievements/filters/FilterFactory.h"
#include "progression/achievements/filters/GroupFilters.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"
#include "progression/content/ProgressionContent.h"
#include "songdata/catalogue/SongCatalogues.h"
#include "support/LogCapture.h"

namespace filtertest {
namespace {

using game::ProgressionContent;

/// The filters of one achievement or goal with the texts they stand in.
struct Holder {
  std::string id, title, content;
  game::FilterList filters;
  game::FilterList keywordFilters;  // the filters that replace keywords, a goal's song last
};

class ContentFiltersTest : public FilterTest {
 protected:
  // The base fixture's constructor has already built the level and preferences by now. Both the
  // skip and a failed assertion return from here early, and gtest then leaves the test body out,
  // so the body can rely on loaded content.
  void SetUp() override {
    const auto assets = platform::InstalledAssetsFolder();
    if (!std::filesystem::exists(assets / ProgressionContent::kFolder)) GTEST_SKIP() << "no generated content";
    const game::SongData main = game::SongCatalogues::Load(game::SongCatalogues::kMain, assets);
    // Replaces the fixture's five invented songs. Both lists end up the same, so songs the content
    // names are looked up in the real catalogue.
    level_->fullListSong = level_->listSong = main.listSong;
    content_ = ProgressionContent::Load(assets / ProgressionContent::kFolder,
                                        game::SongCatalogues::FileOf(game::SongCatalogues::kEvent, assets),
                                        game::ContentReferences::Collect(assets, main.listSong));
    ASSERT_EQ(content_.ErrorCount(), 0u);
    for (const auto& a : content_.allAchievements) holders_.push_back(Make(a));
    for (const auto& node : content_.nodes)
      for (const auto& goal : node.challengeAchievements) {
        holders_.push_back(Make(goal));
        // Added after Make so that it runs last and fills only keywords the goal's own filters
        // left. It is not in `filters`, so it is never asked to match. The text loop dereferences
        // AsKeywordFilter() without a check, so every goal's song filter must be a keyword filter.
        holders_.back().keywordFilters.push_back(game::FilterFactory::Create(goal.songFilter));
      }
    // The built-in mode unlocks.
    Holder unlocks{"unlocks", "", "", {}, {}};
    for (auto make : {game::StoryModeWeekFilter::UnlockTwoJamberFilter, game::StoryModeWeekFilter::UnlockNoteUpModeFilter,
                      game::StoryModeWeekFilter::UnlockGlimberModeFilter,
                      game::StoryModeWeekFilter::UnlockShottingModeFilter,
                      game::StoryModeWeekFilter::UnlockChallengeModeFilter})
      unlocks.filters.push_back(make());
    // Goes in last, which keeps the first achievement at the front for the name check in the test.
    holders_.push_back(unlocks);
  }

  static Holder Make(const game::AchievementDefinition& a) {
    Holder h{a.id, a.title, a.content, game::FilterFactory::CreateAll(a.filters), {}};
    // The keyword list points to the same filter objects as `filters`, in the same order, so a
    // text is replaced by filters that have already been through the plays.
    for (const auto& f : h.filters)
      if (f->AsKeywordFilter()) h.keywordFilters.push_back(f);
    return h;
  }

  /// Plays of every song: story clears without a miss (the last of each week clearing it),
  /// free-play plays with misses, two-player and note-up plays.
  std::vector<Rec> Plays() const {
    std::vector<Rec> plays;
    const auto& songs = level_->fullListSong;
    for (std::size_t i = 0; i < songs.size(); ++i) {
      const game::Song& s = *songs[i];
      // The size test must come first, as it keeps songs[i + 1] in range at the end. Songs of a
      // week must be adjacent: weeks 1, 1, 2 flag indexes 1 and 2, but 1, 2, 1 would flag week 1
      // twice.
      const bool last = i + 1 == songs.size() || songs[i + 1]->week != s.week;
      plays.push_back({.score = 70000, .perfect = 150, .good = 10, .cool = 5, .miss = 0, .rating = 1, .accuracy = 99.5f,
                       .mode = GameMode::StoryMode, .difficulty = DifficultMode::hard, .week = s.week,
                       .weekId = s.weekId, .songId = s.id, .clearWeek = last, .lanes = {0, 1, 2, 3},
                       .date = Local(2026, 12, 26, 22, 30)});
      plays.push_back({.score = 900, .good = 40, .cool = 20, .miss = 25, .rating = 60, .accuracy = 41,
                       .mode = GameMode::FreePlay, .week = s.week, .weekId = s.weekId, .songId = s.id,
                       .lanes = {1, 2}});
      // Even indexes become two-player sessions, odd ones stay single.
      plays.push_back({.score = 30000, .miss = 3, .rating = 1, .accuracy = 88, .mode = GameMode::FreePlayNoteUp,
                       .difficulty = DifficultMode::normal, .week = s.week, .weekId = s.weekId, .songId = s.id,
                       .twoPlayer = i % 2 == 0});
    }
    return plays;
  }

  ProgressionContent content_;
  std::vector<Holder> holders_;
};

TEST_F(ContentFiltersTest, EveryFilterAnswersEveryPlayWithoutAnError) {
  ASSERT_GE(holders_.size(), content_.allAchievements.size() + content_.GoalCount());
  EXPECT_EQ(holders_.front().filters.front()->name, "achievements.json: allAchievements[0].filters[0]");
  // Starts after SetUp, so it captures errors from asking and describing the filters, not from
  // loading.
  testsupport::LogCapture errors(engine::Log(), spdlog::level::err);
  std::set<std::string> completed;
  const game::ActionEventContext spotlight(game::ActionEvent{"spotlight"});
  for (const Rec& play : Plays()) {
    const auto session = Session(play);
    const game::PlaySessionContext context(session);
    for (Holder& h : holders_) {
      bool all = true;
      for (const game::FilterPtr& f : h.filters) {
        // Must be set before Match: a stored counting group without an id logs an error and
        // answers false, which would fail the error count below.
        f->achievementId = h.id;
        // Match stands left of && so that it runs even when an earlier filter failed. Swapped,
        // later filters would miss plays they have to count.
        all = f->Match(&context) && all;
        // The answer is dropped on purpose. This ask only has to pass without an error line, and
        // it must not help complete the holder.
        f->Match(&spotlight);
        const game::AchievementProgress p = f->Progress();
        EXPECT_TRUE(p.Current >= 0 && p.Target >= 0) << f->name;
        if (auto* follower = f->AsPlaySessionFilter()) {
          follower->IsBroke(*session);
          EXPECT_FALSE(follower->LiveUpdate(*session).empty()) << f->name;
          EXPECT_FALSE(follower->EndUpdate(context).empty()) << f->name;
        }
        if (auto* face = f->AsIconProvider(); face && f->IsAvatarAchievementFilter()) face->Icon();
      }
      // Without the empty check, a holder with no filters would count as completed, since `all`
      // starts true. Counting filters keep their state from play to play, so a holder may complete
      // only on a later one.
      if (all && !h.filters.empty()) completed.insert(h.id);
    }
  }
  for (const Holder& h : holders_) {
    for (const game::FilterPtr& f : h.filters) EXPECT_FALSE(f->Description().empty()) << f->name;
    std::string title = h.title, text = h.content;
    for (const game::FilterPtr& k : h.keywordFilters) {
      // Each filter works on the previous one's result, so the first to know a keyword decides its
      // value.
      title = k->AsKeywordFilter()->ReplaceKeywords(title);
      text = k->AsKeywordFilter()->ReplaceKeywords(text);
    }
    // Keywords are written between tildes, like ~songName~, so any tilde left means an unreplaced
    // one. A literal tilde in a text would fail too.
    EXPECT_EQ(title.find('~'), std::string::npos) << h.id << ": " << title;
    EXPECT_EQ(text.find('~'), std::string::npos) << h.id << ": " << text;
  }
  EXPECT_EQ(errors.Count(""), 0) << "no error line";
  // These ids belong to the installed content. Renaming one there, or changing its conditions or
  // the plays above, means updating this list.
  for (const char* id : {"week-one-clean-sweep", "skyline-high-score", "hot-streak", "circuit-regular", "either-way",
                         "all-rounder", "lullabied", "night-owl", "first-steps-clean"})
    EXPECT_TRUE(completed.count(id)) << id << " is reachable by these plays";
  EXPECT_FALSE(completed.count("spotlight-steal")) << "an animation event only";
}

}  // namespace
}  // namespace filtertest

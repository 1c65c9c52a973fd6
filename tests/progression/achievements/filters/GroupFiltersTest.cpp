// The group filters: counting (in memory and stored), AND/OR groups, combined lists and their
// alternatives - what they ask, what they count, when they complete, and their texts and faces.
#include <gtest/gtest.h>

#include "FilterFixture.h"
#include "frame/storage/StorageHub.h"
#include "progression/achievements/filters/CombinedFilters.h"
#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/achievements/filters/GroupFilters.h"
#include "progression/achievements/filters/SongFilter.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"
#include "progression/achievements/filters/WeekFilter.h"
#include "support/LogCapture.h"

namespace filtertest {
namespace {

using game::CompareOperator;

/// Answers as told and remembers how it was asked.
class Spy final : public game::BaseAchievementFilter, public game::IPlaySessionFilter {
 public:
  explicit Spy(bool answer_, std::string text_ = "spy", bool broke_ = false)
      : answer(answer_), broke(broke_), text(std::move(text_)) {}
  // Public and changeable, so a test can turn a passing member into a failing or broken one after
  // the group has been built.
  bool answer, broke;
  std::string text;
  // Counts calls of Match alone; asking for texts or IsBroke leaves it as it was.
  int asked = 0;
  // The id as it stood at the moment of asking, which shows whether the enclosing group handed its
  // own down before calling Match.
  std::string seenId;

  bool Match(const game::IAchievementContext*) override {
    ++asked;
    seenId = achievementId;
    return answer;
  }
  std::string Description() const override { return text; }
  IPlaySessionFilter* AsPlaySessionFilter() override { return this; }
  bool IsBroke(const game::PlaySession&) const override { return broke; }
  // The "live " and "end " prefixes let a joined text show which method each line came from.
  std::string LiveUpdate(const game::PlaySession&) const override { return "live " + text; }
  std::string EndUpdate(const game::PlaySessionContext&) const override { return "end " + text; }
};

std::shared_ptr<game::ScoreFilter> ScoreAbove(int limit) {
  auto f = std::make_shared<game::ScoreFilter>();
  f->score = limit;
  f->compareModes = CompareOperator::MORE_THAN;
  return f;
}

// The members are shared pointers, so a test that keeps its own handle can still change a member
// inside the list.
std::shared_ptr<game::CombinedFilter> Combined(game::FilterList members) {
  auto c = std::make_shared<game::CombinedFilter>();
  c->filters = std::move(members);
  return c;
}

class GroupFiltersTest : public FilterTest {
 protected:
  game::IAchievementProgressStorage& storage() { return game::StorageHub::Instance().GetAchievementProgressStorage(); }
};

TEST_F(GroupFiltersTest, StoredCountCompletesOnceReachedAndAfterASiblingFailed) {
  // Achievement "streak": a stored counting group (3 plays over 1000) and a sibling filter
  // that every play must also pass; an achievement asks both, always, and needs both.
  game::NoneVolatineCountableFilter group;
  group.count = 3;
  group.targets = {ScoreAbove(1000)};
  Spy sibling(true);
  const auto play = [&](int score) {
    // Both results are taken before they are joined. Joining the two calls directly with && would
    // leave the sibling unasked whenever the group fails.
    const bool counted = Ask(group, {.score = score}, "streak");
    const bool other = Ask(sibling, {.score = score}, "streak");
    return counted && other;
  };
  // The fourth play brings the count to 3, but the sibling fails, so nothing completes. The play
  // of 100 then fails its own target and does not complete although the count stands at 3. The
  // last play counts to 4 and completes, which works only because the comparison is "at least"; an
  // exact match with 3 would have been missed for good.
  const struct {
    int score;
    bool siblingPasses, completes;
    int counter;
  } plays[] = {{2000, true, false, 1}, {500, true, false, 1}, {2000, true, false, 2},
               {2000, false, false, 3},  // the deciding play fails elsewhere
               {100, true, false, 3},    {2000, true, true, 4}};
  for (const auto& p : plays) {
    SCOPED_TRACE(testing::Message() << "score " << p.score << " counter " << p.counter);
    sibling.answer = p.siblingPasses;
    EXPECT_EQ(play(p.score), p.completes);
    EXPECT_EQ(storage().GetCounter("streak"), p.counter);
    // Reads the raw preference as well, which pins the key: the prefix followed by the
    // achievement's id. A changed key would lose the counts already stored.
    EXPECT_EQ(prefs_.GetInt("AchievementCounterKey_streak"), p.counter);
    // Progress is not capped at the target: the last row reports 4 of 3.
    EXPECT_EQ(group.Progress(), game::AchievementProgress(p.counter, 3));
  }
}

TEST_F(GroupFiltersTest, CountingAsksTargetsInOrderAndStopsAtTheFirstFailure) {
  game::VolatineCountableFilter group;
  group.count = 2;
  auto first = std::make_shared<Spy>(false), second = std::make_shared<Spy>(true);
  group.targets = {first, second};
  EXPECT_FALSE(Ask(group, {}));
  EXPECT_EQ(first->asked, 1);
  EXPECT_EQ(second->asked, 0) << "not asked after a failure";
  EXPECT_EQ(group.currentCount, 0) << "nothing counted";
  first->answer = true;
  // With both targets passing, the count goes 1, 2, 3 over these three asks, against a needed 2.
  // The answers are therefore false, true, true.
  EXPECT_FALSE(Ask(group, {}));
  EXPECT_TRUE(Ask(group, {}));
  EXPECT_TRUE(Ask(group, {})) << "past the count it still completes";
  EXPECT_EQ(group.Progress(), game::AchievementProgress(3, 2));
  EXPECT_EQ(second->seenId, "ach") << "the achievement's id reaches the targets";

  // Other operators compare as written.
  game::VolatineCountableFilter below;
  // The play is counted before the comparison: the first ask compares 1 < 2 and matches, the
  // second 2 < 2 and does not.
  below.count = 2;
  below.compareModes = CompareOperator::LESS_THAN;
  below.targets = {std::make_shared<Spy>(true)};
  EXPECT_TRUE(Ask(below, {}));
  EXPECT_FALSE(Ask(below, {}));
  game::VolatineCountableFilter empty;
  // A count of 0 would be met by any number, so the false answer can come only from the rule that
  // a group without targets never matches.
  empty.count = 0;
  EXPECT_FALSE(Ask(empty, {})) << "no targets never match";
}

TEST_F(GroupFiltersTest, GroupsAskedWithoutAnAchievementLogOnceAndAnswerFalse) {
  testsupport::LogCapture log;
  game::NoneVolatineCountableFilter stored;
  stored.name = "achievements.json: allAchievements[1].filters[0]";
  stored.count = 1;
  // One spy serves both groups, so a single `asked` of 0 proves that neither reached its targets.
  auto target = std::make_shared<Spy>(true);
  stored.targets = {target};
  game::MultipleFilter multiple;
  multiple.name = "achievements.json: allAchievements[2].filters[0]";
  multiple.targets = {target};
  const game::PlaySessionContext context(Session({}));
  for (int i = 0; i < 3; ++i) {
    // Match is called directly because the Ask helper would assign an id. Three rounds with one
    // log line per group show that the error is not repeated on every play.
    EXPECT_FALSE(stored.Match(&context));
    EXPECT_FALSE(multiple.Match(&context));
  }
  EXPECT_EQ(target->asked, 0);
  EXPECT_EQ(stored.Progress(), game::AchievementProgress(0, 1));
  // This is the key that an empty id would give. Groups without an id would all share it, so
  // nothing may be written there.
  EXPECT_FALSE(prefs_.HasKey("AchievementCounterKey_"));
  EXPECT_EQ(log.Count("Filter achievements.json: allAchievements[1].filters[0]: Achievement id is not assigned!"), 1);
  EXPECT_EQ(log.Count("Filter achievements.json: allAchievements[2].filters[0]: Achievement id is not assigned!"), 1);
}

TEST_F(GroupFiltersTest, AndStopsAtTheFirstFalseOrAtTheFirstTrue) {
  const struct {
    game::ConditionMode mode;
    std::vector<bool> answers;
    bool match;
    // Expected number of asks for each spy; a 0 marks a target skipped because the answer was
    // already settled. The last rows show that an empty group is false even for AND, and that an
    // unknown mode is false without asking anyone.
    std::vector<int> asked;
  } rows[] = {{game::ConditionMode::AND, {true, false, true}, false, {1, 1, 0}},
              {game::ConditionMode::AND, {true, true}, true, {1, 1}},
              {game::ConditionMode::OR, {false, true, false}, true, {1, 1, 0}},
              {game::ConditionMode::OR, {false, false}, false, {1, 1}},
              {game::ConditionMode::AND, {}, false, {}},
              {game::ConditionMode::OR, {}, false, {}},
              {static_cast<game::ConditionMode>(7), {true}, false, {0}}};
  for (const auto& r : rows) {
    game::MultipleFilter group;
    group.conditionMode = r.mode;
    std::vector<std::shared_ptr<Spy>> spies;
    // The spies are kept in a list of their own because the group's targets are base filters,
    // through which `asked` can't be read.
    for (bool a : r.answers) spies.push_back(std::make_shared<Spy>(a));
    group.targets.assign(spies.begin(), spies.end());
    EXPECT_EQ(Ask(group, {}), r.match);
    std::vector<int> asked;
    for (const auto& s : spies) asked.push_back(s->asked);
    EXPECT_EQ(asked, r.asked);
  }
}

TEST_F(GroupFiltersTest, AnAndOrGroupDescribesItsTargets) {
  struct Row {
    game::ConditionMode mode;
    std::vector<const char*> targets;  // null: an empty slot
    const char* expected;
  };
  const Row rows[] = {{game::ConditionMode::AND, {"a", "b"}, "a & b"},
                      {game::ConditionMode::OR, {"a", "b", "c"}, "a or b or c"},
                      {game::ConditionMode::OR, {"a", nullptr, "b"}, "a or b"},
                      {game::ConditionMode::AND, {"a"}, "a"},
                      {game::ConditionMode::AND, {}, ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.expected);
    game::MultipleFilter group;
    group.conditionMode = r.mode;
    // A null slot is skipped along with its separator, so "a", null, "b" reads "a or b" with no
    // gap.
    for (const char* t : r.targets) group.targets.push_back(t ? std::make_shared<Spy>(true, t) : nullptr);
    EXPECT_EQ(group.Description(), r.expected);
  }
}

TEST_F(GroupFiltersTest, CombinedAndOrLists) {
  // Combined: all members, in order, while they match; an empty one matches.
  auto pass = std::make_shared<Spy>(true, "a"), fail = std::make_shared<Spy>(false, "b"),
       after = std::make_shared<Spy>(true, "c");
  auto all = Combined({pass, fail, after});
  EXPECT_FALSE(Ask(*all, {}));
  EXPECT_EQ(after->asked, 0);
  // The opposite of the counting and AND/OR groups, where having no targets means no match.
  EXPECT_TRUE(Ask(*Combined({}), {}));

  // Or: the alternatives in order until one matches; an empty one never matches.
  game::OrFilter either;
  auto second = Combined({std::make_shared<Spy>(true, "d")}), third = Combined({after});
  // `all` fails at its second member, `second` matches, and `third` is never reached. `after` sits
  // in both `all` and `third`, so its count of 0 covers both.
  either.orCollection = {all, second, third};
  EXPECT_TRUE(Ask(either, {}, "ach-or"));
  EXPECT_EQ(after->asked, 0);
  EXPECT_EQ(pass->seenId, "ach-or") << "the id reaches every level";
  game::OrFilter none;
  EXPECT_FALSE(Ask(none, {}));

  // Texts: members joined with " & ", lines with "\n"; members that do not follow a play
  // have no lines.
  auto song = std::make_shared<game::SongFilter>();
  song->targetSpecificSong = true;
  song->songId = "w2a";
  auto mixed = Combined({pass, song, fail});
  EXPECT_EQ(mixed->Description(), "a & Play Name of w2a song & b");
  const auto session = Session({});
  // The song filter between the two spies adds no line, not even an empty one.
  EXPECT_EQ(mixed->LiveUpdate(*session), "live a\nlive b");
  EXPECT_EQ(mixed->EndUpdate(game::PlaySessionContext(session)), "end a\nend b");
  either.orCollection = {mixed, second};
  EXPECT_EQ(either.Description(), "a & Play Name of w2a song & b\nd");
  EXPECT_EQ(either.LiveUpdate(*session), "live a\nlive b\nlive d");
  EXPECT_EQ(either.EndUpdate(game::PlaySessionContext(session)), "end a\nend b\nend d");

  // Broken: a combined list when any member is, the alternatives when every one is.
  EXPECT_FALSE(mixed->IsBroke(*session));
  EXPECT_FALSE(either.IsBroke(*session));
  // Breaks `mixed` alone; the alternatives hold out because `second` can still succeed. The broken
  // member pushed into `second` below then leaves none. The group shares these lists, so it sees
  // the change without being filled again.
  fail->broke = true;
  EXPECT_TRUE(mixed->IsBroke(*session));
  EXPECT_FALSE(either.IsBroke(*session));
  second->filters.push_back(std::make_shared<Spy>(true, "e", true));
  EXPECT_TRUE(either.IsBroke(*session));
  EXPECT_TRUE(none.IsBroke(*session)) << "no alternative left: broken from the start";
  // An empty combined list has no broken member, so it is not broken, while an empty set of
  // alternatives is.
  EXPECT_FALSE(Combined({})->IsBroke(*session));
}

TEST_F(GroupFiltersTest, CountingDescriptionsKeywordsAndFaces) {
  auto week = std::make_shared<game::WeekFilter>();
  week->week = 2;
  auto song = std::make_shared<game::SongFilter>();
  song->targetSpecificSong = true;
  song->songId = "w1b";
  game::VolatineCountableFilter group;
  group.count = 3;
  group.targets = {ScoreAbove(1000), week, song};
  // The targets' texts are joined as in an AND group, with the count added at the end; a count of
  // 1 switches to "time".
  EXPECT_EQ(group.Description(), "Score <color=#FF0000>></color> 1000 & Play at 2nd week & Play Name of w1b song (3 times)");
  group.count = 1;
  EXPECT_EQ(group.Description(), "Score <color=#FF0000>></color> 1000 & Play at 2nd week & Play Name of w1b song (1 time)");

  // Keywords in target order: the week's first, so its "~singer~" wins.
  ASSERT_EQ(group.KeyworkFilters().size(), 2u);
  // The week filter fills ~singer~ and ~week~ from week 2 and leaves ~songName~, which the song
  // filter then fills with w1b. Swapping the targets would change the singer. The score filter is
  // no keyword filter, hence two and not three.
  EXPECT_EQ(group.ReplaceKeywords("~songName~ by ~singer~, week ~week~"), "Name of w1b by Singer of w2a, week 2");

  // The face of the first target that gives one.
  EXPECT_TRUE(group.IsAvatarAchievementFilter());
  // The score target comes first but gives no face, so it is passed over for the week's.
  EXPECT_EQ(FaceName(group.Icon()), "face of w2a");
  week->week = 9;  // no songs: no face, the next target's
  EXPECT_EQ(FaceName(group.Icon()), "face of w1b");
  game::MultipleFilter plain;
  plain.targets = {ScoreAbove(1)};
  EXPECT_FALSE(plain.IsAvatarAchievementFilter());
  EXPECT_EQ(plain.Icon(), nullptr);
  // The same group now gives a face, so the answer follows its current targets and is not fixed
  // when the group is made.
  plain.targets.push_back(song);
  EXPECT_EQ(FaceName(plain.Icon()), "face of w1b");
}

TEST_F(GroupFiltersTest, StoryWeekInsideAListKeepsItsAchievementsOwnSongs) {
  auto story = std::make_shared<game::StoryModeWeekFilter>();
  story->weekFilter->week = 2;
  auto list = Combined({story});
  // The record leaves misses at 0, and w2a is the only song of week 2 in the story's list, so this
  // one clearing play is enough to match.
  EXPECT_TRUE(Ask(*list, {.mode = GameMode::StoryMode, .week = 2, .songId = "w2a", .clearWeek = true}, "tour"));
  EXPECT_EQ(prefs_.GetString("NoMissedSongsInWeekKey_tour_2"), "w2a");
  // The key that would result if the list did not pass its id to the story filter. Achievements on
  // the same week would then mix their songs under it.
  EXPECT_FALSE(prefs_.HasKey("NoMissedSongsInWeekKey__2"));
}

}  // namespace
}  // namespace filtertest

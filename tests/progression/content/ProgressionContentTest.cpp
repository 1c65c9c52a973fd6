/*
 * Checks the content loader on small JSON texts held in memory, so no asset folder is needed.
 * Apart from the date parser's test, each test starts from ValidTexts, replaces the texts it is
 * about and passes the result through Load, which resolves references against SmallWorld. The
 * outcome is judged from two sides: what content was kept, and which problems were reported at
 * which path. Count answers the second question and Dump prints the whole problem list when an
 * expectation fails. Since the base texts load cleanly, a reported problem comes from what the
 * test put in.
 */
#include "progression/content/ProgressionContent.h"

#include <gtest/gtest.h>

#include <functional>

#include "ContentFixture.h"

namespace {

using game::ContentProblem;
using game::FilterDefinition;
using game::FilterKind;
using game::ProgressionContent;
using testsupport::OneAchievement;
using testsupport::SmallWorld;
using testsupport::ValidTexts;

// The references are the same for all callers, so a test that needs another song, character or
// sprite must add it to SmallWorld, where it becomes visible to the other tests too.
ProgressionContent Load(const ProgressionContent::Texts& t) { return ProgressionContent::FromTexts(t, SmallWorld()); }

std::string Dump(const ProgressionContent& c) {
  std::string s;
  for (const auto& p : c.problems) s += p.ToString() + "\n";
  return s;
}

/// The problems whose place starts with `where` and whose message holds `text`.
int Count(const ProgressionContent& c, std::string_view where, std::string_view text = {},
          ContentProblem::Severity severity = ContentProblem::Severity::Error) {
  // The place is matched as a prefix, so "allAchievements[0]" also takes in problems at
  // "allAchievements[0].filters[0].score". An expected count of 1 on a short path thus also says
  // that nothing deeper reports the same text. The default empty text matches any message, and
  // problems of the other severity are left out.
  int n = 0;
  for (const auto& p : c.problems)
    n += p.severity == severity && p.Where().rfind(where, 0) == 0 && p.message.find(text) != std::string::npos;
  return n;
}

TEST(ProgressionContent, ValidMinimalFilesLoadWithoutProblems) {
  const ProgressionContent c = Load(ValidTexts());
  EXPECT_TRUE(c.problems.empty()) << Dump(c);
  ASSERT_EQ(c.rewards.size(), 1u);
  EXPECT_EQ(c.rewards[0].rewardType, game::RewardType::UNLOCK_NOTE);
  // The minimal reward gives no num, so this is the default: one item.
  EXPECT_EQ(c.rewards[0].num, 1);
  EXPECT_EQ(c.roadMap.start, "a");
  ASSERT_NE(c.FindNode("a"), nullptr);
  EXPECT_EQ(c.FindNode("a")->type, game::ChallengeKind::EmptyChallenge);
}

// Puts each filter kind alone into an otherwise valid achievement, then checks the fields that
// kind reads. Defaults are checked by leaving the key out of the JSON.
TEST(ProgressionContent, EveryFilterKindReadsItsFields) {
  struct Case {
    const char* json;
    FilterKind kind;
    std::function<void(const FilterDefinition&)> check;
  };
  const Case cases[] = {
      {R"({"type": "ScoreFilter", "score": 5000})", FilterKind::ScoreFilter,
       [](const FilterDefinition& f) {
         EXPECT_EQ(f.score, 5000);
         EXPECT_EQ(f.compareModes, game::CompareOperator::LESS_THAN) << "the default";
       }},
      {R"({"type": "MissFilter", "totalMiss": 0, "compareModes": "EQUALS"})", FilterKind::MissFilter,
       [](const FilterDefinition& f) { EXPECT_EQ(f.compareModes, game::CompareOperator::EQUALS); }},
      {R"({"type": "PerfectFilter", "perfect": 7, "compareModes": 2})", FilterKind::PerfectFilter,
       [](const FilterDefinition& f) {
         EXPECT_EQ(f.perfect, 7);
         EXPECT_EQ(f.compareModes, game::CompareOperator::MORE_THAN) << "a number names the member too";
       }},
      {R"({"type": "CoolFilter", "cool": 3})", FilterKind::CoolFilter, [](const FilterDefinition& f) { EXPECT_EQ(f.cool, 3); }},
      {R"({"type": "GoodFilter", "good": 4})", FilterKind::GoodFilter, [](const FilterDefinition& f) { EXPECT_EQ(f.good, 4); }},
      {R"({"type": "AccuracyFilter", "accuracy": 95.5, "compareModes": "MORE_THAN"})", FilterKind::AccuracyFilter,
       [](const FilterDefinition& f) { EXPECT_FLOAT_EQ(f.accuracy, 95.5f); }},
      {R"({"type": "TopPercentFilter", "rating": 10})", FilterKind::TopPercentFilter,
       [](const FilterDefinition& f) { EXPECT_FLOAT_EQ(f.rating, 10); }},
      {R"({"type": "MaxTopPercentFilter"})", FilterKind::MaxTopPercentFilter, [](const FilterDefinition&) {}},
      {R"({"type": "SongFilter", "songId": "s2"})", FilterKind::SongFilter,
       [](const FilterDefinition& f) {
         // The JSON doesn't set targetSpecificSong, so a songId is enough to aim at one song.
         EXPECT_TRUE(f.targetSpecificSong);
         EXPECT_EQ(f.songId, "s2");
       }},
      {R"({"type": "GameModeFilter", "gameMode": "FreePlayNoteUp", "playedInMode": false})", FilterKind::GameModeFilter,
       [](const FilterDefinition& f) {
         EXPECT_EQ(f.gameMode, game::GameMode::FreePlayNoteUp);
         EXPECT_FALSE(f.playedInMode);
       }},
      {R"({"type": "DifficultyModeFilter", "difficultMode": "hard"})", FilterKind::DifficultyModeFilter,
       [](const FilterDefinition& f) { EXPECT_EQ(f.difficultMode, game::DifficultMode::hard); }},
      {R"({"type": "PlayAtDayOfWeekFilter", "dayOfWeek": "Sat", "fromHour": 20, "toHour": 23})",
       FilterKind::PlayAtDayOfWeekFilter,
       [](const FilterDefinition& f) {
         // The day is given by name here and stored as a number, "Sat" as 6. The bad-fields test
         // writes a day as the plain number 3.
         EXPECT_EQ(f.dayOfWeek, 6);
         EXPECT_FLOAT_EQ(f.fromHour, 20);
         EXPECT_FLOAT_EQ(f.toHour, 23);
       }},
      {R"({"type": "LimitLaneFilter", "limitLane": 2})", FilterKind::LimitLaneFilter,
       [](const FilterDefinition& f) { EXPECT_EQ(f.limitLane, 2); }},
      {R"({"type": "WeekFilter", "useWeekId": true, "weekId": "week2"})", FilterKind::WeekFilter,
       [](const FilterDefinition& f) {
         EXPECT_TRUE(f.useWeekId);
         EXPECT_EQ(f.weekId, "week2");
       }},
      {R"({"type": "StoryModeWeekFilter", "weekFilter": {"week": 1}, "missFilter": {"totalMiss": 2}})",
       FilterKind::StoryModeWeekFilter,
       [](const FilterDefinition& f) {
         // An ASSERT inside a lambda returns from the lambda only, which is enough to protect the
         // dereferences below. The two inner filters state no type in the JSON, so their kind has
         // to come from the key they stand under.
         ASSERT_TRUE(f.weekFilter && f.missFilter);
         EXPECT_EQ(f.weekFilter->type, FilterKind::WeekFilter);
         EXPECT_EQ(f.weekFilter->week, 1);
         EXPECT_EQ(f.missFilter->type, FilterKind::MissFilter);
         EXPECT_EQ(f.missFilter->totalMiss, 2);
       }},
      {R"({"type": "ActionEventFilter", "eventId": "spotlight"})", FilterKind::ActionEventFilter,
       [](const FilterDefinition& f) { EXPECT_EQ(f.eventId, "spotlight"); }},
      {R"({"type": "VolatineCountableFilter", "count": 3, "targets": [{"type": "ScoreFilter", "score": 1}]})",
       FilterKind::VolatineCountableFilter,
       [](const FilterDefinition& f) {
         EXPECT_EQ(f.count, 3);
         // This default differs from the LESS_THAN that a ScoreFilter gets when compareModes is
         // left out, so the default depends on the filter kind.
         EXPECT_EQ(f.compareModes, game::CompareOperator::EQUALS) << "a counting group's default";
         ASSERT_EQ(f.targets.size(), 1u);
         EXPECT_EQ(f.targets[0].type, FilterKind::ScoreFilter);
       }},
      {R"({"type": "NoneVolatineCountableFilter", "count": 2, "compareModes": "MORE_THAN",
           "targets": [{"type": "CombinedFilter", "filters": [{"type": "CoolFilter", "cool": 1}]}]})",
       FilterKind::NoneVolatineCountableFilter,
       [](const FilterDefinition& f) {
         EXPECT_EQ(f.compareModes, game::CompareOperator::MORE_THAN);
         ASSERT_EQ(f.targets.size(), 1u);
         EXPECT_EQ(f.targets[0].filters.size(), 1u);
       }},
      {R"({"type": "MultipleFilter", "ConditionMode": "OR", "targets": [{"type": "SongFilter", "songId": "s1"},
           {"type": "SongFilter", "songId": "s3"}]})",
       FilterKind::MultipleFilter,
       [](const FilterDefinition& f) {
         // The JSON key is spelled ConditionMode with a capital C, unlike the other keys. In lower
         // case it would not be the key tested here.
         EXPECT_EQ(f.conditionMode, game::ConditionMode::OR);
         EXPECT_EQ(f.targets.size(), 2u);
       }},
      {R"({"type": "CombinedFilter"})", FilterKind::CombinedFilter,
       [](const FilterDefinition& f) { EXPECT_TRUE(f.filters.empty()) << "an empty list is allowed"; }},
      {R"({"type": "OrFilter", "orCollection": [{"filters": [{"type": "GoodFilter", "good": 1}]},
           {"type": "CombinedFilter", "filters": []}]})",
       FilterKind::OrFilter,
       [](const FilterDefinition& f) {
         ASSERT_EQ(f.orCollection.size(), 2u);
         // The first alternative leaves out its type and the second spells it out; both forms have
         // to load.
         EXPECT_EQ(f.orCollection[0].type, FilterKind::CombinedFilter) << "alternatives are combined filters";
       }},
  };
  // Adding a filter kind breaks the build until the table gets another row. Only the number of
  // rows is compared, so a kind listed twice could hide one that is left out.
  static_assert(std::size(cases) == game::kFilterKindCount);
  for (const Case& c : cases) {
    // Adds the JSON of the current row to a failure message, as the expectations below are shared
    // by all rows.
    SCOPED_TRACE(c.json);
    auto t = ValidTexts();
    t.achievements = OneAchievement(std::string("[") + c.json + "]");
    const ProgressionContent content = Load(t);
    EXPECT_TRUE(content.problems.empty()) << Dump(content);
    // The two size checks stop the test before an index into an empty list, which is what a
    // dropped achievement would leave behind.
    ASSERT_EQ(content.allAchievements.size(), 1u);
    ASSERT_EQ(content.allAchievements[0].filters.size(), 1u);
    EXPECT_EQ(content.allAchievements[0].filters[0].type, c.kind);
    c.check(content.allAchievements[0].filters[0]);
  }
}

// An achievement with an unknown filter is dropped whole, while its neighbours stay. The other
// three also show that the filters key may be left out and that the remaining achievement types
// load.
TEST(ProgressionContent, UnknownFilterTypeDropsItsAchievement) {
  auto t = ValidTexts();
  t.achievements = R"({"allAchievements": [
      {"type": "GeneralAchievement", "id": "a0", "title": "T"},
      {"type": "HiddenAchievement", "id": "a1", "title": "T"},
      {"type": "GeneralAchievement", "id": "a2", "title": "T", "filters": [{"type": "ScoreFilter", "score": 1},
                                                                          {"type": "SpinFilter"}]},
      {"type": "LostGameAchievement", "id": "a3", "title": "T", "show": false}]})";
  const ProgressionContent c = Load(t);
  // The index in the path is the position in the file, not in the list of kept achievements, so an
  // author can find the entry from the message.
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[2].filters[1]", "unknown filter type 'SpinFilter'"), 1) << Dump(c);
  EXPECT_EQ(c.FindAchievement("a2"), nullptr) << "dropping only the filter would make it easier";
  ASSERT_EQ(c.allAchievements.size(), 3u);
  EXPECT_FALSE(c.FindAchievement("a3")->show);
  // The unknown type and the dropped achievement come to one problem in total, not one for the
  // filter and another for the achievement.
  EXPECT_EQ(c.problems.size(), 1u) << Dump(c);
}

TEST(ProgressionContent, BadFieldsDropTheItemAndUnknownKeysWarn) {
  struct Case {
    const char* filters;
    const char* where;
    const char* text;
  };
  // Each row breaks one rule and names the exact path expected in the report. Some values are well
  // formed but pointless: totalMiss 0 without compareModes is refused as something that can never
  // happen, though the same 0 with EQUALS loads in the filter kinds test. A window from hour 22 to
  // hour 20 never matches. The score of 1.5 sits in a nested filter, so its path has to carry both
  // levels.
  const Case cases[] = {
      {R"([{"type": "ScoreFilter"}])", "achievements.json: allAchievements[0].filters[0].score", "missing"},
      {R"([{"type": "ScoreFilter", "score": "lots"}])", "achievements.json: allAchievements[0].filters[0].score",
       "not a whole number"},
      {R"([{"type": "ScoreFilter", "score": 1, "compareModes": "ABOUT"}])",
       "achievements.json: allAchievements[0].filters[0].compareModes", "is not one of"},
      {R"([{"type": "SongFilter", "songId": "nope"}])", "achievements.json: allAchievements[0].filters[0].songId",
       "no song 'nope'"},
      {R"([{"type": "SongFilter", "targetSpecificSong": false, "songIndex": -1}])",
       "achievements.json: allAchievements[0].filters[0].songIndex", "negative"},
      {R"([{"type": "WeekFilter", "week": -2}])", "achievements.json: allAchievements[0].filters[0].week", "negative"},
      {R"([{"type": "MissFilter", "totalMiss": 0}])", "achievements.json: allAchievements[0].filters[0]", "never happen"},
      {R"([{"type": "PlayAtDayOfWeekFilter", "dayOfWeek": 3, "fromHour": 22, "toHour": 20}])",
       "achievements.json: allAchievements[0].filters[0]", "never matches"},
      {R"([{"type": "StoryModeWeekFilter", "weekFilter": {"week": 1}}])",
       "achievements.json: allAchievements[0].filters[0].missFilter", "missing"},
      {R"([{"type": "CombinedFilter", "filters": [{"type": "ScoreFilter", "score": 1.5}]}])",
       "achievements.json: allAchievements[0].filters[0].filters[0].score", "not a whole number"},
      {R"({"type": "ScoreFilter"})", "achievements.json: allAchievements[0].filters", "not a list"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.filters);
    auto t = ValidTexts();
    t.achievements = OneAchievement(k.filters);
    const ProgressionContent c = Load(t);
    EXPECT_TRUE(c.allAchievements.empty());
    // The same place must tell both the reason and the consequence, each exactly once. Without the
    // second, an author would not learn that the achievement is gone.
    EXPECT_EQ(Count(c, k.where, k.text), 1) << Dump(c);
    EXPECT_EQ(Count(c, k.where, "achievement dropped"), 1) << Dump(c);
  }

  // The second half covers what is only a warning: an unknown key on the achievement, an unknown
  // key on its filter, and a song chosen by index, where the message points to songId.
  auto t = ValidTexts();
  t.achievements = R"({"allAchievements": [{"type": "GeneralAchievement", "id": "a", "title": "T", "colour": 1,
      "filters": [{"type": "SongFilter", "targetSpecificSong": false, "songIndex": 1, "hint": "x"}]}]})";
  const ProgressionContent c = Load(t);
  ASSERT_EQ(c.allAchievements.size(), 1u) << "warnings keep the item";
  // The value behind the warning is still read and kept.
  EXPECT_EQ(c.allAchievements[0].filters[0].songIndex, 1);
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[0]", "unknown key 'colour'", ContentProblem::Severity::Warning), 1);
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[0].filters[0]", "unknown key 'hint'", ContentProblem::Severity::Warning), 1);
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[0].filters[0].songIndex", "songId", ContentProblem::Severity::Warning), 1);
  // ErrorCount leaves warnings out, so it stays at 0 although the three above were reported.
  EXPECT_EQ(c.ErrorCount(), 0u) << Dump(c);
}

// Counting groups and MultipleFilter are accepted only directly in the achievement's own filters
// list. The three strings are building blocks: count and stored are the two counting kinds, and
// multiple wraps count, which already breaks the rule.
TEST(ProgressionContent, GroupsThatWouldLackTheirAchievementIdAreRejected) {
  const std::string count = R"({"type": "VolatineCountableFilter", "count": 2, "targets": [{"type": "ScoreFilter", "score": 1}]})";
  const std::string stored = R"({"type": "NoneVolatineCountableFilter", "count": 2, "targets": [{"type": "ScoreFilter", "score": 1}]})";
  const std::string multiple = R"({"type": "MultipleFilter", "ConditionMode": "AND", "targets": [)" + count + "]}";
  struct Case {
    std::string filters;
    const char* where;
    const char* text;
  };
  // The first three rows nest a group in a MultipleFilter, a CombinedFilter and an OrFilter
  // alternative. The last has all its groups at the top level but two NoneVolatineCountableFilter
  // entries, at 0 and 2. They would use one counter, so the later one is reported. The
  // VolatineCountableFilter between them doesn't clash with either.
  const Case cases[] = {
      {"[" + multiple + "]", "achievements.json: allAchievements[0].filters[0].targets[0]", "directly under"},
      {R"([{"type": "CombinedFilter", "filters": [)" + stored + "]}]",
       "achievements.json: allAchievements[0].filters[0].filters[0]", "directly under"},
      {R"([{"type": "OrFilter", "orCollection": [{"filters": [)" + multiple + "]}]}]",
       "achievements.json: allAchievements[0].filters[0].orCollection[0].filters[0]", "directly under"},
      {"[" + stored + ", " + count + ", " + stored + "]", "achievements.json: allAchievements[0].filters[2]",
       "share the first one's counter"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.filters);
    auto t = ValidTexts();
    // An id other than the fixture's default shows that the message names the achievement itself.
    t.achievements = OneAchievement(k.filters, "counted");
    const ProgressionContent c = Load(t);
    EXPECT_TRUE(c.allAchievements.empty());
    EXPECT_EQ(Count(c, k.where, k.text), 1) << Dump(c);
    EXPECT_EQ(Count(c, k.where, "achievement 'counted' dropped"), 1) << Dump(c);
  }
  auto t = ValidTexts();
  // Cuts multiple off just before its targets key and gives it a new list with a plain CoolFilter.
  // The type and ConditionMode stay, and the nested counting group that made it invalid is gone.
  t.achievements = OneAchievement("[" + stored + ", " + count + ", " + multiple.substr(0, multiple.find("\"targets\"")) +
                                  R"("targets": [{"type": "CoolFilter", "cool": 1}]}])");
  EXPECT_EQ(Load(t).allAchievements.size(), 1u) << "groups directly under the achievement, one stored counter: fine";
}

// Faulty links are taken out one by one and the nodes are kept, unlike a faulty filter, which
// costs the whole achievement. Each block covers another way in which the map can fail to be a
// tree.
TEST(ProgressionContent, RoadMapKeepsToATree) {
  {
    auto t = ValidTexts();
    t.challenges = R"({"start": "A", "nodes": [
        {"type": "GeneralChallenge", "id": "A", "nextChallenges": ["B"]},
        {"type": "GeneralChallenge", "id": "B", "nextChallenges": ["C"]},
        {"type": "GeneralChallenge", "id": "C", "nextChallenges": ["A"]}]})";
    const ProgressionContent c = Load(t);
    // Following A to B to C, the link from C back to A is the one that closes the ring. It is
    // therefore reported at nodes[2] and removed, while A and B keep theirs.
    EXPECT_EQ(Count(c, "challenges.json: nodes[2].nextChallenges", "cycle (A, B, C)"), 1) << Dump(c);
    // The prefix is the whole file here, so this shows that one ring is reported once and not
    // again for each of its nodes.
    EXPECT_EQ(Count(c, "challenges.json", "cycle"), 1) << Dump(c);
    ASSERT_EQ(c.nodes.size(), 3u) << "the map still loads";
    EXPECT_TRUE(c.FindNode("C")->nextChallenges.empty());
    EXPECT_EQ(c.FindNode("A")->nextChallenges, std::vector<std::string>{"B"});
  }
  {
    // B and C both lead to D, which a tree doesn't allow. B comes first and keeps the link, C
    // loses it. B also names a node that doesn't exist, and E has nothing leading to it.
    auto t = ValidTexts();
    t.challenges = R"({"start": "A", "nodes": [
        {"type": "GeneralChallenge", "id": "A", "nextChallenges": ["B", "C"]},
        {"type": "GeneralChallenge", "id": "B", "nextChallenges": ["D", "ghost"]},
        {"type": "GeneralChallenge", "id": "C", "nextChallenges": ["D"]},
        {"type": "EmptyChallenge", "id": "D"},
        {"type": "EmptyChallenge", "id": "E"}]})";
    const ProgressionContent c = Load(t);
    EXPECT_EQ(Count(c, "challenges.json: nodes[1].nextChallenges", "no node 'ghost'"), 1) << Dump(c);
    EXPECT_EQ(Count(c, "challenges.json: nodes[2].nextChallenges", "already follows 'B'"), 1) << Dump(c);
    EXPECT_EQ(Count(c, "challenges.json: nodes[4]", "cannot be reached", ContentProblem::Severity::Warning), 1) << Dump(c);
    // Only the link to 'ghost' is gone; the valid one in the same list survives.
    EXPECT_EQ(c.FindNode("B")->nextChallenges, std::vector<std::string>{"D"});
    EXPECT_TRUE(c.FindNode("C")->nextChallenges.empty());
    // The unknown node and the second parent are the two errors. The unreachable node E is only a
    // warning and doesn't count.
    EXPECT_EQ(c.ErrorCount(), 2u) << Dump(c);
  }
  {
    auto t = ValidTexts();
    t.challenges = R"({"start": "Z", "nodes": [{"type": "GeneralChallenge", "id": "A"}]})";
    const ProgressionContent c = Load(t);
    // An unknown start is cleared instead of being kept as a dangling id, so an empty start means
    // that the map has no entry point.
    EXPECT_EQ(c.roadMap.start, "");
    EXPECT_EQ(Count(c, "challenges.json: start", "no node 'Z'"), 1) << Dump(c);
  }
}

// In each list the first entry with an id wins and the later one is reported at its own index. The
// two entries differ in type or title so that the survivor can be told apart.
TEST(ProgressionContent, DuplicateIdsKeepTheFirst) {
  auto t = ValidTexts();
  t.rewards = R"({"rewards": [{"id": "r", "rewardType": 9, "num": 1}, {"id": "r", "rewardType": 6, "num": 1}]})";
  t.achievements = R"({"allAchievements": [{"type": "GeneralAchievement", "id": "a", "title": "first"},
                                           {"type": "HiddenAchievement", "id": "a", "title": "second"}]})";
  const std::string goal = R"({"id": "g", "title": "%", "songFilter": {"songId": "s1"}})";
  // Copies the goal and replaces the one-character placeholder with the title, so two goals share
  // the id "g" but not the title.
  const auto withTitle = [&](const char* title) {
    std::string g = goal;
    return g.replace(g.find('%'), 1, title);
  };
  t.challenges = R"({"start": "n", "nodes": [
      {"type": "GeneralChallenge", "id": "n", "nextChallenges": ["m"], "challengeAchievements": [)" + withTitle("first") + R"(]},
      {"type": "GeneralChallenge", "id": "m", "challengeAchievements": [)" + withTitle("second") + R"(]},
      {"type": "EmptyChallenge", "id": "n"}]})";
  const ProgressionContent c = Load(t);
  ASSERT_EQ(c.rewards.size(), 1u);
  // Number 9 is UNLOCK_NOTE, the type of the first reward; the second one had 6.
  EXPECT_EQ(c.rewards[0].rewardType, game::RewardType::UNLOCK_NOTE);
  ASSERT_EQ(c.allAchievements.size(), 1u);
  EXPECT_EQ(c.allAchievements[0].title, "first");
  ASSERT_EQ(c.nodes.size(), 2u);
  EXPECT_EQ(c.FindNode("n")->type, game::ChallengeKind::GeneralChallenge);
  // The two goals sit in different nodes, n and m, so a check within one node would not find the
  // clash. Node m itself stays and only loses its goal.
  EXPECT_EQ(c.GoalCount(), 1u) << "goal ids are unique over all nodes";
  EXPECT_EQ(c.FindGoal("g")->title, "first");
  EXPECT_EQ(Count(c, "rewards.json: rewards[1]", "second reward"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[1]", "second achievement"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "challenges.json: nodes[1].challengeAchievements[0]", "second goal"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "challenges.json: nodes[2]", "second node"), 1) << Dump(c);
}

// SmallWorld decides what exists. Song s2 is a real song there but not among the background songs,
// so it cannot be unlocked as a background.
TEST(ProgressionContent, ReferencesMustResolve) {
  auto t = ValidTexts();
  t.rewards = R"({"rewards": [
      {"id": "who", "rewardType": "UNLOCK_CHARACTER_PARTNER", "specialRewardId": "stranger"},
      {"id": "bg", "rewardType": "UNLOCK_BACKGROUND", "specialRewardId": "s2"},
      {"id": "song", "rewardType": "UNLOCK_SONG_FREE_PLAY"},
      {"id": "pal", "rewardType": "UNLOCK_CHARACTER_PARTNER", "specialRewardId": "pal"}]})";
  t.achievements = R"({"allAchievements": [
      {"type": "GeneralAchievement", "id": "pic", "title": "T", "icon": "badges/nothing"},
      {"type": "GeneralAchievement", "id": "gift", "title": "T", "icon": "badges/star", "rewards": ["who"]},
      {"type": "GeneralAchievement", "id": "ok", "title": "T", "icon": "badges/star", "rewards": ["pal", "song"]}]})";
  const ProgressionContent c = Load(t);
  EXPECT_EQ(Count(c, "rewards.json: rewards[0].specialRewardId", "no partner 'stranger'; reward dropped"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "rewards.json: rewards[1].specialRewardId", "no song with a stage background 's2'"), 1) << Dump(c);
  // A song unlock without a specialRewardId draws only a warning, so the reward stays and the
  // achievement "ok" can still refer to it.
  EXPECT_EQ(Count(c, "rewards.json: rewards[2].rewardType", "gives nothing", ContentProblem::Severity::Warning), 1) << Dump(c);
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[0].icon", "no sprite 'badges/nothing'"), 1) << Dump(c);
  // The reward "who" is in the file but was dropped for its unknown partner. Achievements must
  // therefore be checked against the rewards that were kept, and the loss carries on to "gift".
  EXPECT_EQ(Count(c, "achievements.json: allAchievements[1].rewards[0]", "no reward 'who'"), 1) << Dump(c);
  ASSERT_EQ(c.rewards.size(), 2u);
  EXPECT_EQ(c.FindReward("who"), nullptr);
  ASSERT_EQ(c.allAchievements.size(), 1u);
  EXPECT_EQ(c.allAchievements[0].id, "ok");
}

TEST(ProgressionContent, ARewardOfNoItemsIsKeptWithAWarningNamedOrNot) {
  auto t = ValidTexts();
  t.rewards = R"({"rewards": [
      {"id": "none", "rewardType": "UNLOCK_NOTE", "num": 0},
      {"id": "pal", "rewardType": "UNLOCK_CHARACTER_PARTNER", "specialRewardId": "pal", "num": -1}]})";
  const ProgressionContent c = Load(t);
  // Both 0 and a negative num warn, with or without a specialRewardId. A num that is left out
  // counts as 1 and stays quiet, as the minimal files show.
  for (const char* path : {"rewards.json: rewards[0].num", "rewards.json: rewards[1].num"})
    EXPECT_EQ(Count(c, path, "gives nothing", ContentProblem::Severity::Warning), 1) << path << Dump(c);
  EXPECT_EQ(c.rewards.size(), 2u);
}

TEST(ProgressionContent, LoginBonusWindowsAndDays) {
  // The extra fields are pasted right after the days list, so each string must begin with a comma.
  // The reward r1 comes from ValidTexts and the icon from SmallWorld.
  const auto bonus = [](const std::string& fields) {
    return R"({"listLoginBonusMasters": [{"id": "b", "days": [{"day": 1, "rewards": ["r1"], "iconReward": "icons/gift"}])" +
           fields + "}]}";
  };
  struct Case {
    std::string fields;
    const char* where;  // empty: the bonus loads
  };
  // Empty strings mean no limit and are not bad dates. The refused rows have a month 13, a 30
  // February, a space where the T belongs, and an end before its start, which is reported at
  // endTime.
  const Case cases[] = {
      {R"(, "startTime": "", "endTime": "")", ""},
      {R"(, "startTime": "2026-03-01", "endTime": "2026-03-15T23:59:59")", ""},
      {R"(, "startTime": "2026-13-01")", "login_bonus.json: listLoginBonusMasters[0].startTime"},
      {R"(, "endTime": "2026-02-30")", "login_bonus.json: listLoginBonusMasters[0].endTime"},
      {R"(, "endTime": "2026-02-03 10:00")", "login_bonus.json: listLoginBonusMasters[0].endTime"},
      {R"(, "startTime": "2026-05-01", "endTime": "2026-04-01")", "login_bonus.json: listLoginBonusMasters[0].endTime"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fields);
    auto t = ValidTexts();
    t.loginBonus = bonus(k.fields);
    const ProgressionContent c = Load(t);
    // Wrapped in a string_view to look at the characters, since comparing two const char pointers
    // would compare addresses.
    if (std::string_view(k.where).empty()) {
      EXPECT_TRUE(c.problems.empty()) << Dump(c);
      ASSERT_EQ(c.listLoginBonusMasters.size(), 1u);
    } else {
      EXPECT_TRUE(c.listLoginBonusMasters.empty());
      EXPECT_EQ(Count(c, k.where, "login bonus dropped"), 1) << Dump(c);
    }
  }
  auto t = ValidTexts();
  t.loginBonus = R"({"listLoginBonusMasters": [
      {"id": "twice", "days": [{"day": 1}, {"day": 1}]},
      {"id": "zero", "days": [{"day": 0}]},
      {"id": "gift", "days": [{"day": 1, "rewards": ["nope"]}]},
      {"id": "fine", "days": [{"day": 2, "dayText": "Two"}, {"day": 1}]}]})";
  const ProgressionContent c = Load(t);
  // One bad day drops the whole bonus. The entry "fine" lists day 2 before day 1, so days need not
  // be in ascending order.
  ASSERT_EQ(c.listLoginBonusMasters.size(), 1u) << Dump(c);
  EXPECT_EQ(c.listLoginBonusMasters[0].id, "fine");
  // The second use of a day number is the one reported, here days[1], though both entries look
  // alike.
  EXPECT_EQ(Count(c, "login_bonus.json: listLoginBonusMasters[0].days[1].day", "twice"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "login_bonus.json: listLoginBonusMasters[1].days[0].day", "from 1"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "login_bonus.json: listLoginBonusMasters[2].days[0].rewards[0]", "no reward 'nope'"), 1) << Dump(c);
}

TEST(ProgressionContent, LocalDateTimesReadOnlyRealDates) {
  using namespace std::chrono;
  // The result is a local time without a time zone, and a date alone means midnight at the start
  // of that day.
  EXPECT_EQ(game::ParseContentDateTime("2026-03-01"), local_days{2026y / March / 1});
  // 2028 is a leap year, so 29 February is accepted here, while the same day in 2027 is in the
  // refused list below.
  EXPECT_EQ(game::ParseContentDateTime("2028-02-29T23:59:58"), local_days{2028y / February / 29} + 23h + 59min + 58s);
  // The form is strict as well as the calendar: months need two digits, a time needs its seconds,
  // hour 24 is refused, and so is a trailing Z.
  for (const char* bad : {"", "2026-3-01", "2026-13-01", "2027-02-29", "2026-03-01T24:00:00", "2026-03-01T10:00",
                          "2026-03-01T10:00:00Z", "01-03-2026", "2026/03/01"})
    EXPECT_FALSE(game::ParseContentDateTime(bad)) << bad;
}

// The second entry fails on a probability of 140 and must not claim its type. Only then can the
// third, which gives the same type as the number 1, load instead of being refused as a second
// info. The last entry repeats LuckyStar, which is already taken.
TEST(ProgressionContent, LuckyItemInfos) {
  auto t = ValidTexts();
  t.luckyItems = R"({"luckyItemInfos": [
      {"type": "LuckyStar", "numberItemMax": -1, "probabilityActive": 100, "timeActivating": 8, "itemPrefab": "Star",
       "scoreBoostRate": 1, "isNotLoseHPWhenMissNote": true, "percentHp1": 50, "percentHp2": 20, "numBpmChangeLane": 4},
      {"type": "LuckyStarItemBoost", "numberItemMax": 1, "probabilityActive": 140, "timeActivating": 5, "itemPrefab": "B"},
      {"type": 1, "numberItemMax": 1, "probabilityActive": 100, "timeActivating": 5, "itemPrefab": "Boost"},
      {"type": "LuckyStar", "numberItemMax": 1, "probabilityActive": 1, "timeActivating": 1, "itemPrefab": "Again",
       "percentHp1": 50, "percentHp2": 20, "numBpmChangeLane": 2}]})";
  const ProgressionContent c = Load(t);
  ASSERT_EQ(c.luckyItemInfos.size(), 2u) << Dump(c);
  const game::LuckyItemInfo* star = c.FindLuckyItemInfo(game::LuckyItemType::LuckyStar);
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->itemPrefab, "Star");
  EXPECT_TRUE(star->isNotLoseHPWhenMissNote);
  EXPECT_EQ(star->percentHp1, 50);
  EXPECT_EQ(star->percentHp2, 20);
  // "Boost" and not "B" shows that the lookup finds the valid entry after the rejected one.
  EXPECT_EQ(c.FindLuckyItemInfo(game::LuckyItemType::LuckyStarItemBoost)->itemPrefab, "Boost");
  EXPECT_EQ(Count(c, "lucky_items.json: luckyItemInfos[1].probabilityActive", "percentage"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "lucky_items.json: luckyItemInfos[3]", "second info"), 1) << Dump(c);
}

// ValidTexts sets no event catalogue and still loads without a problem, so this file is optional
// and is checked only when given. The first reward is valid and has to stay silent.
TEST(ProgressionContent, EventCatalogueIsChecked) {
  auto t = ValidTexts();
  t.eventCatalogue = R"({"listSong": [], "eventData": {"eventId": "e", "eventName": "E",
      "listWeekSetting": [{"index": 0}, {"index": 1}, {"index": 2}, {"index": 2}],
      "listEventReward": [{"weekIndex": 0, "rewardType": 3, "rewardId": "gem", "rewardIcon": "icons/gift"},
                          {"weekIndex": 5, "rewardType": 1, "rewardId": "pal"},
                          {"weekIndex": 1, "rewardType": 7, "rewardId": "pal"},
                          {"weekIndex": 2, "rewardType": 2, "rewardId": "hero", "rewardIcon": "icons/none"}]}})";
  const ProgressionContent c = Load(t);
  EXPECT_EQ(Count(c, "SongDataEvent.json: eventData.listWeekSetting[3].index", "listed twice"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "SongDataEvent.json: eventData.listEventReward[1].weekIndex", "week 5 is not a week"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "SongDataEvent.json: eventData.listEventReward[2].rewardType", "'7' is not a reward kind"), 1) << Dump(c);
  // SmallWorld has "hero" as a hero, but reward kind 2 looks among the opponents, so the id fails
  // although the name exists elsewhere.
  EXPECT_EQ(Count(c, "SongDataEvent.json: eventData.listEventReward[3].rewardId", "no opponent 'hero'"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "SongDataEvent.json: eventData.listEventReward[3].rewardIcon", "no sprite"), 1) << Dump(c);
  // One problem each for the repeated week, the unlisted week 5 and the unknown kind 7, and two
  // for the last reward, whose id and icon are both checked.
  EXPECT_EQ(c.problems.size(), 5u) << Dump(c);
}

// Breaks four files in four ways: absent, not parseable, a list at the top level, and an object
// where the list should be. The login bonus file stays valid and empty, so it has no reference to
// the missing rewards.
TEST(ProgressionContent, MissingOrBrokenFilesGiveOneErrorAndNoContentOfTheirKind) {
  auto t = ValidTexts();
  t.rewards.reset();
  t.challenges = "{ not json";
  t.luckyItems = "[1, 2]";
  t.achievements = R"({"allAchievements": {}})";
  const ProgressionContent c = Load(t);
  EXPECT_EQ(Count(c, "rewards.json", "missing"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "challenges.json", "not JSON"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "lucky_items.json", "not a JSON object"), 1) << Dump(c);
  EXPECT_EQ(Count(c, "achievements.json: allAchievements", "not a list"), 1) << Dump(c);
  // Four broken files give exactly four problems, so a file that cannot be read doesn't cause
  // follow-up errors, such as one about the map's missing start.
  EXPECT_EQ(c.problems.size(), 4u) << Dump(c);
  EXPECT_TRUE(c.rewards.empty() && c.nodes.empty() && c.luckyItemInfos.empty() && c.allAchievements.empty());
  EXPECT_EQ(c.roadMap.start, "");
}

}  // namespace

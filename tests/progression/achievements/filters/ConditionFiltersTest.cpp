// The condition filters: what they match, when a challenge play breaks them, and every text
// they show - with the song and week lookups over the level state.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <typeinfo>

#include "frame/config/GameConfig.h"
#include "frame/views/OnlineViews.h"
#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/achievements/filters/GameModeFilter.h"
#include "progression/achievements/filters/PlayConditionFilters.h"
#include "progression/achievements/filters/SongFilter.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"
#include "progression/achievements/filters/TopPercentFilters.h"
#include "progression/achievements/filters/WeekFilter.h"
#include "support/LogCapture.h"
#include "FilterFixture.h"

namespace filtertest {
namespace {

using game::CompareOperator;

// Builds a limit filter of any class through a pointer to its limit field. T is deduced from both
// the field and the value, so the two types must agree exactly: a float field needs 95.5f, as a
// plain 95.5 would not compile.
template <typename F, typename T>
std::shared_ptr<F> Limit(T F::*field, T value, CompareOperator op) {
  auto f = std::make_shared<F>();
  (*f).*field = value;
  f->compareModes = op;
  return f;
}

class ConditionFiltersTest : public FilterTest {};

// Each row gives one filter, one play and all its answers. The colour follows the match and not
// the break: a score of 50 against "more than 100" is red, yet not broke, because the score can
// still rise. A "less than" limit on a count breaks as soon as it is reached, and "equals" once it
// is passed.
TEST_F(ConditionFiltersTest, CountingLimitFamily) {
  struct Row {
    const char* name;
    // A factory instead of a finished filter, so each row builds its own inside the loop, and rows
    // of different classes share one type.
    std::function<std::shared_ptr<game::IPlaySessionFilter>()> make;
    Rec play;
    bool match, broke;
    std::string live, end, description;
  };
  using game::ScoreFilter, game::MissFilter, game::PerfectFilter, game::CoolFilter, game::GoodFilter,
      game::AccuracyFilter;
  // Shared by the two rows on either side of the limit: 4999 < 5000 matches, 5000 < 5000 doesn't
  // and is broke.
  const auto score = [] { return Limit(&ScoreFilter::score, 5000, CompareOperator::LESS_THAN); };
  const Row rows[] = {
      {"score under the limit", score, {.score = 4999}, true, false, "<color=#00FF00>Score < 5000: 4999</color>",
       "<color=#00FF00>Score < 5000: 4999</color>", "Score <color=#FF0000><</color> 5000"},
      {"score at the limit", score, {.score = 5000}, false, true, "<color=#FF0000>Score < 5000: 5000</color>",
       "<color=#FF0000>Score < 5000: 5000</color>", "Score <color=#FF0000><</color> 5000"},
      {"more than is never broke", [] { return Limit(&ScoreFilter::score, 100, CompareOperator::MORE_THAN); },
       {.score = 50}, false, false, "<color=#FF0000>Score > 100: 50</color>",
       "<color=#FF0000>Score > 100: 50</color>", "Score <color=#FF0000>></color> 100"},
      {"equals, reached", [] { return Limit(&PerfectFilter::perfect, 3, CompareOperator::EQUALS); }, {.perfect = 3},
       true, false, "<color=#00FF00>Perfect = 3: 3</color>", "<color=#00FF00>Perfect = 3: 3</color>",
       "Perfect <color=#FF0000>=</color> 3"},
      {"equals, passed: broke", [] { return Limit(&PerfectFilter::perfect, 3, CompareOperator::EQUALS); },
       {.perfect = 4}, false, true, "<color=#FF0000>Perfect = 3: 4</color>",
       "<color=#FF0000>Perfect = 3: 4</color>", "Perfect <color=#FF0000>=</color> 3"},
      {"no miss, clean", [] { return Limit(&MissFilter::totalMiss, 0, CompareOperator::EQUALS); }, {.miss = 0}, true,
       false, "<color=#00FF00>Miss = 0: 0</color>", "<color=#00FF00>Miss = 0: 0</color>", "No miss"},
      {"no miss breaks at one miss", [] { return Limit(&MissFilter::totalMiss, 0, CompareOperator::EQUALS); },
       {.miss = 1}, false, true, "<color=#FF0000>Miss = 0: 1</color>", "<color=#FF0000>Miss = 0: 1</color>",
       "No miss"},
      // Kept as written (the loader refuses it): fewer than no miss, broken from the start.
      {"fewer than no miss", [] { return Limit(&MissFilter::totalMiss, 0, CompareOperator::LESS_THAN); }, {.miss = 0},
       false, true, "<color=#FF0000>Miss < 0: 0</color>", "<color=#FF0000>Miss < 0: 0</color>", "No miss"},
      {"miss limit", [] { return Limit(&MissFilter::totalMiss, 10, CompareOperator::LESS_THAN); }, {.miss = 9}, true,
       false, "<color=#00FF00>Miss < 10: 9</color>", "<color=#00FF00>Miss < 10: 9</color>",
       "Miss <color=#FF0000><</color> 10"},
      {"unlimited misses", [] { return MissFilter::UnlimitMissFilter(); }, {.miss = 100000}, true, false,
       "<color=#00FF00>Miss < 2147483647: 100000</color>", "<color=#00FF00>Miss < 2147483647: 100000</color>",
       "Miss <color=#FF0000><</color> 2147483647"},
      {"cool", [] { return Limit(&CoolFilter::cool, 10, CompareOperator::LESS_THAN); }, {.cool = 12}, false, true,
       "<color=#FF0000>Cool < 10: 12</color>", "<color=#FF0000>Cool < 10: 12</color>",
       "Cool <color=#FF0000><</color> 10"},
      {"good", [] { return Limit(&GoodFilter::good, 20, CompareOperator::MORE_THAN); }, {.good = 21}, true, false,
       "<color=#00FF00>Good > 20: 21</color>", "<color=#00FF00>Good > 20: 21</color>",
       "Good <color=#FF0000>></color> 20"},
      {"accuracy: % live, none at the end", [] { return Limit(&AccuracyFilter::accuracy, 95.5f, CompareOperator::MORE_THAN); },
       {.accuracy = 97.25f}, true, false, "<color=#00FF00>Accuracy > 95.5%: 97.25%</color>",
       "<color=#00FF00>Accuracy > 95.5: 97.25</color>", "Accuracy <color=#FF0000>></color> 95.5%"},
      {"accuracy is never broke", [] { return Limit(&AccuracyFilter::accuracy, 9.0f, CompareOperator::LESS_THAN); },
       {.accuracy = 9}, false, false, "<color=#FF0000>Accuracy < 9%: 9%</color>",
       "<color=#FF0000>Accuracy < 9: 9</color>", "Accuracy <color=#FF0000><</color> 9%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto follower = row.make();
    // The reference form of the cast throws when the object isn't an achievement filter as well,
    // so a wrong class fails the test here instead of giving a null pointer.
    auto& filter = dynamic_cast<game::BaseAchievementFilter&>(*follower);
    // The way back from the filter to its live side must lead to the very same object, since a
    // challenge follows the play through that pointer.
    ASSERT_EQ(filter.AsPlaySessionFilter(), follower.get());
    const auto session = Session(row.play);
    EXPECT_EQ(Ask(filter, row.play), row.match);
    EXPECT_EQ(follower->IsBroke(*session), row.broke);
    EXPECT_EQ(follower->LiveUpdate(*session), row.live);
    EXPECT_EQ(follower->EndUpdate(game::PlaySessionContext(session)), row.end);
    EXPECT_EQ(filter.Description(), row.description);
    // A limit reports no progress, so it adds nothing when an achievement sums up its filters.
    EXPECT_EQ(filter.Progress(), game::AchievementProgress::Empty());
  }
}

TEST_F(ConditionFiltersTest, OnlyTheirOwnContextKindCanMatch) {
  // Every condition filter set up to match this play (or the event "spotlight").
  const Rec play{.score = 10, .miss = 0, .rating = 1, .accuracy = 99, .mode = GameMode::StoryMode,
                 .difficulty = DifficultMode::hard, .week = 1, .weekId = "week1", .songId = "w1c",
                 .clearWeek = true, .lanes = {0, 1}, .date = Local(2026, 12, 26, 21, 0)};
  // The key ends in the achievement id given to the filters below and in the week. With w1a and
  // w1b stored and w1c played now without a miss, the three songs of week 1 are complete.
  prefs_.SetString("NoMissedSongsInWeekKey_ach_1", "w1a,w1b");
  std::vector<game::FilterPtr> filters = {
      Limit(&game::ScoreFilter::score, 5, CompareOperator::MORE_THAN),
      Limit(&game::MissFilter::totalMiss, 0, CompareOperator::EQUALS),
      Limit(&game::PerfectFilter::perfect, 1, CompareOperator::LESS_THAN),
      Limit(&game::CoolFilter::cool, 1, CompareOperator::LESS_THAN),
      Limit(&game::GoodFilter::good, 1, CompareOperator::LESS_THAN),
      Limit(&game::AccuracyFilter::accuracy, 90.0f, CompareOperator::MORE_THAN),
      std::make_shared<game::MaxTopPercentFilter>(),
      game::DifficultyModeFilter::Hard(),
  };
  // Rating 1 lies under this limit of 5 and also satisfies the stricter top-percent filter in the
  // list above.
  auto top = std::make_shared<game::TopPercentFilter>();
  top->rating = 5;
  auto song = std::make_shared<game::SongFilter>();
  song->targetSpecificSong = true;
  song->songId = "w1c";
  auto mode = std::make_shared<game::GameModeFilter>();
  mode->gameMode = GameMode::StoryMode;
  // The play's date is a Saturday at 21:00, inside day 6 and the hours 20 to 23.
  auto day = std::make_shared<game::PlayAtDayOfWeekFilter>();
  day->dayOfWeek = 6;
  day->fromHour = 20;
  day->toHour = 23;
  // The play pressed lanes 0 and 1: two different lanes, exactly the limit, which still matches.
  auto lanes = std::make_shared<game::LimitLaneFilter>();
  lanes->limitLane = 2;
  auto week = std::make_shared<game::WeekFilter>();
  week->week = 1;
  auto story = std::make_shared<game::StoryModeWeekFilter>();
  story->weekFilter->week = 1;
  // Kept out of the list because its expectations are the reverse: it matches the action event and
  // refuses the play.
  auto event = std::make_shared<game::ActionEventFilter>();
  event->eventId = "spotlight";
  filters.insert(filters.end(), {top, song, mode, day, lanes, week, story});

  const auto session = Session(play);
  const game::PlaySessionContext playContext(session);
  const game::PlayProgressContext progress(session);
  // This and the progress context wrap the same session that matches as a finished play, so a
  // refusal can only come from the kind of context and not from the record.
  const game::ChallengePlaySessionContext challenge(session, nullptr);
  const game::ActionEventContext action(game::ActionEvent{"spotlight"});
  const OtherContext other;
  const std::pair<const char*, const game::IAchievementContext*> others[] = {
      {"progress", &progress}, {"challenge", &challenge}, {"other", &other}, {"none", nullptr}};
  for (const game::FilterPtr& f : filters) {
    SCOPED_TRACE(typeid(*f).name());
    // Set before the first question, because stored keys such as the one seeded above contain the
    // achievement's id.
    f->achievementId = "ach";
    // Taken anew for each filter, since an earlier filter's real match may have stored something.
    // The comparison comes before this filter's own real match for the same reason.
    const std::size_t stored = prefs_.size();
    for (const auto& [name, context] : others) EXPECT_FALSE(f->Match(context)) << name;
    EXPECT_FALSE(f->Match(&action));
    EXPECT_EQ(prefs_.size(), stored) << "another kind of context changes nothing";
    EXPECT_TRUE(f->Match(&playContext));
  }
  event->achievementId = "ach";
  for (const auto& [name, context] : others) EXPECT_FALSE(event->Match(context)) << name;
  EXPECT_FALSE(event->Match(&playContext));
  EXPECT_TRUE(event->Match(&action));
  // The right kind of context with another event id, which shows that the id is compared too.
  const game::ActionEventContext otherEvent(game::ActionEvent{"confetti"});
  EXPECT_FALSE(event->Match(&otherEvent));
  EXPECT_EQ(event->Description(), "Hit spotlight");
}

// The limit is exclusive for the adjustable filter: under 10, rating 9 matches and 10 doesn't. The
// fixed one takes 1 and 0 but not 2. A two-player record is refused by both even with a rating of
// 1 or 0.
TEST_F(ConditionFiltersTest, TopPercentNeverCountsTwoPlayerRecords) {
  game::TopPercentFilter top;
  top.rating = 10;
  game::MaxTopPercentFilter max;
  const struct {
    int rating;
    bool twoPlayer, top, max;
  } rows[] = {{9, false, true, false}, {10, false, false, false}, {1, false, true, true}, {0, false, true, true},
              {2, false, true, false}, {1, true, false, false},   {0, true, false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << "rating " << r.rating << (r.twoPlayer ? " two players" : ""));
    const Rec play{.rating = r.rating, .twoPlayer = r.twoPlayer};
    EXPECT_EQ(Ask(top, play), r.top);
    EXPECT_EQ(Ask(max, play), r.max);
    const auto session = Session(play);
    // Not broke even in the rows that don't match, so this condition can't end a play early; it is
    // decided only by the finished record.
    EXPECT_FALSE(top.IsBroke(*session));
    // Red even for the rows that match in the end, unlike the end text, whose colour follows the
    // result.
    EXPECT_EQ(top.LiveUpdate(*session), "<color=#FF0000>10% of top players</color>") << "unknown until the end";
    EXPECT_EQ(top.EndUpdate(game::PlaySessionContext(session)),
              std::string("<color=") + (r.top ? "#00FF00" : "#FF0000") + ">10% of top players</color>");
    EXPECT_EQ(max.EndUpdate(game::PlaySessionContext(session)),
              std::string("<color=") + (r.max ? "#00FF00" : "#FF0000") + ">1% of top players</color>");
  }
  // The limit may be a fraction. The text shows 2.5 with its decimal, while 10 above appears
  // without one.
  top.rating = 2.5f;
  EXPECT_EQ(top.Description(), "Get into 2.5% of top players");
  EXPECT_EQ(max.Description(), "Get into 1% of top players");
  EXPECT_EQ(max.LiveUpdate(game::PlaySession()), "<color=#FF0000>1% of top players</color>");
}

TEST_F(ConditionFiltersTest, DayOfWeekAndHours) {
  game::PlayAtDayOfWeekFilter f;
  f.dayOfWeek = 6;  // Saturday
  f.fromHour = 20;
  // The last hour counts in full: 23:59 still matches, so the window runs from 20:00 to the end of
  // the day.
  f.toHour = 23;
  // 2026-12-26 is a Saturday.
  const struct {
    const char* name;
    std::chrono::system_clock::time_point at;
    bool match;
  } rows[] = {{"Sat 23:59", Local(2026, 12, 26, 23, 59), true}, {"Sat 20:00", Local(2026, 12, 26, 20, 0), true},
              {"Sun 00:10", Local(2026, 12, 27, 0, 10), false},  {"Sat 19:59", Local(2026, 12, 26, 19, 59), false},
              {"Fri 21:00", Local(2026, 12, 25, 21, 0), false}};
  // Each failing row misses for its own reason: Saturday 19:59 has the right day but is too early,
  // Friday 21:00 has the right hour on the wrong day, and ten past midnight already belongs to
  // Sunday.
  for (const auto& r : rows) EXPECT_EQ(Ask(f, {.date = r.at}), r.match) << r.name;
  EXPECT_EQ(f.Description(), "Playing from 20 to 23 on Saturday");
}

TEST_F(ConditionFiltersTest, SmallConditionTexts) {
  EXPECT_EQ(game::DifficultyModeFilter::Easy()->Description(), "Play in easy mode");
  EXPECT_EQ(game::DifficultyModeFilter::Normal()->Description(), "Play in normal mode");
  EXPECT_EQ(game::DifficultyModeFilter::Hard()->Description(), "Play in hard mode");
  EXPECT_FALSE(Ask(*game::DifficultyModeFilter::Hard(), {.difficulty = DifficultMode::normal}));
  game::LimitLaneFilter lanes;
  // The limit applies to how many different lanes were pressed, not to their numbers: 3, 1, 3
  // makes two lanes and passes, while 0, 1, 2 makes three and fails.
  lanes.limitLane = 2;
  EXPECT_EQ(lanes.Description(), "Only press on 2 lanes");
  EXPECT_TRUE(Ask(lanes, {.lanes = {3, 1, 3}})) << "a lane pressed twice counts once";
  EXPECT_FALSE(Ask(lanes, {.lanes = {0, 1, 2}}));
}

TEST_F(ConditionFiltersTest, GameModeByNameAndTheOtherModes) {
  game::GameModeFilter f;
  f.gameMode = GameMode::FreePlayNoteUp;
  EXPECT_EQ(f.Description(), "Finish song in <color=#00FF00>Note Up</color> mode");
  // Each occurrence of the keyword is replaced, not just the first.
  EXPECT_EQ(f.ReplaceKeywords("Play ~mode~ twice: ~mode~"),
            "Play <color=#00FF00>Note Up</color> twice: <color=#00FF00>Note Up</color>");
  EXPECT_TRUE(Ask(f, {.mode = GameMode::FreePlayNoteUp}));
  EXPECT_FALSE(Ask(f, {.mode = GameMode::FreePlay}));
  // Turns the condition round: now every mode but the chosen one matches.
  f.playedInMode = false;
  // Walks through the modes by number, which relies on them being numbered from 0 without gaps up
  // to the count.
  for (int m = 0; m < game::kGameModeCount; ++m)
    EXPECT_EQ(Ask(f, {.mode = static_cast<GameMode>(m)}), m != static_cast<int>(GameMode::FreePlayNoteUp)) << m;
  // The record below says FreePlay but is marked as two-player, and that mark decides: it is
  // matched as TwoJamber.
  f.gameMode = GameMode::TwoJamber;
  f.playedInMode = true;
  EXPECT_TRUE(Ask(f, {.mode = GameMode::FreePlay, .twoPlayer = true})) << "a two-player record reads its own mode";
  EXPECT_EQ(f.Description(), "Finish song in <color=#00FF00>Two Jamber</color> mode");
}

TEST_F(ConditionFiltersTest, SongByIdOrByPlaceInTheFullList) {
  game::SongFilter f;
  // The name stands for the filter's place in the content file and comes back in the log line, so
  // that a bad index can be traced to its entry.
  f.name = "achievements.json: allAchievements[4].filters[0]";
  f.targetSpecificSong = true;
  f.songId = "extra";  // in the full list only: found whatever the mode's list holds
  EXPECT_TRUE(Ask(f, {.songId = "extra"}));
  EXPECT_EQ(f.Description(), "Play Name of extra song");
  EXPECT_EQ(f.ReplaceKeywords("~songName~ by ~singer~, week ~week~"), "Name of extra by Singer of extra, week 3");
  EXPECT_EQ(FaceName(f.Icon()), "face of extra");
  EXPECT_TRUE(f.IsAvatarAchievementFilter());

  // songId stays set to "extra" but no longer matters: with the switch off, the place in the full
  // list decides, counted from 0, so 1 is the second song.
  f.targetSpecificSong = false;
  f.songIndex = 1;
  EXPECT_EQ(f.TargetSong()->id, "w1b");

  // The list holds five songs, so 0 to 4 are valid and these are the nearest indexes outside on
  // both sides. The expected line has the index directly behind the last word, without a space.
  const struct {
    int index;
    std::string line;
  } outside[] = {{5, "Song filter achievements.json: allAchievements[4].filters[0] has index is out of range5"},
                 {-1, "Song filter achievements.json: allAchievements[4].filters[0] has index is out of range-1"}};
  for (const auto& o : outside) {
    SCOPED_TRACE(o.index);
    // Only the copy gets the bad index, so f keeps its valid one for the next row and for the
    // checks after the loop.
    game::SongFilter g = f;
    g.songIndex = o.index;
    // Opened before the first lookup, because that is the one that logs. The lookups that follow,
    // by TargetSong, Ask and Description, must stay silent.
    testsupport::LogCapture log;
    ASSERT_NE(g.TargetSong(), nullptr);
    EXPECT_EQ(g.TargetSong()->id, "extra") << "the last song stands in";
    EXPECT_TRUE(Ask(g, {.songId = "extra"}));
    g.Description();
    EXPECT_EQ(log.Count(o.line), 1) << "logged once";
  }

  // With no songs there isn't even a last one to stand in, so both ways of naming a song end in no
  // target: nothing matches, the description loses the name, and keywords become blank instead of
  // staying visible in the text.
  level_->fullListSong.clear();
  for (bool specific : {true, false}) {
    f.targetSpecificSong = specific;
    EXPECT_EQ(f.TargetSong(), nullptr);
    EXPECT_FALSE(Ask(f, {.songId = "extra"}));
    EXPECT_FALSE(Ask(f, {.songId = ""}));
    EXPECT_EQ(f.Description(), "Play song");
    EXPECT_EQ(f.ReplaceKeywords("~songName~ by ~singer~, week ~week~"), " by , week ");
    EXPECT_EQ(f.Icon(), nullptr);
  }
  // Without a level controller the filter must behave as with an empty list and not fail. This
  // comes last, since any later lookup in the test would find no level state.
  game::LevelController::ins = nullptr;
  EXPECT_FALSE(Ask(f, {}));
  EXPECT_EQ(f.Description(), "Play song");
}

// Only the chosen field of the record is compared. By number, week 2 matches under any id and week
// 1 fails despite the id "week2"; by id, "week1" matches even when the record's number is 7.
TEST_F(ConditionFiltersTest, WeekByNumberOrById) {
  game::WeekFilter byNumber;
  byNumber.week = 2;
  EXPECT_EQ(byNumber.Description(), "Play at 2nd week");
  // The singer and the face of a week are those of its first song, here w2a.
  EXPECT_EQ(byNumber.ReplaceKeywords("week ~week~ with ~singer~"), "week 2 with Singer of w2a");
  EXPECT_EQ(FaceName(byNumber.Icon()), "face of w2a");
  EXPECT_TRUE(Ask(byNumber, {.week = 2, .weekId = "anything"}));
  EXPECT_FALSE(Ask(byNumber, {.week = 1, .weekId = "week2"}));

  game::WeekFilter byId;
  byId.name = "challenges.json: nodes[0].filters[1]";
  byId.useWeekId = true;
  byId.weekId = "week1";
  // The number isn't set on the filter: it is looked up from the songs that carry this week id.
  EXPECT_EQ(byId.Week(), 1);
  EXPECT_EQ(byId.Description(), "Play at week1 week");
  EXPECT_EQ(FaceName(byId.Icon()), "face of w1a");
  EXPECT_TRUE(Ask(byId, {.week = 7, .weekId = "week1"}));

  // Weeks without songs: no face, no singer, and by id the week -1, logged once.
  byId.weekId = "week9";
  // Has to be open before the first Week() call, which writes the line; the second call must not
  // repeat it.
  testsupport::LogCapture log;
  EXPECT_EQ(byId.Week(), -1);
  EXPECT_EQ(byId.Week(), -1);
  EXPECT_EQ(log.Count("Week filter challenges.json: nodes[0].filters[1]: no song is in week 'week9'"), 1);
  // An unknown id leaves the week blank and doesn't show -1 to the player, whereas a number given
  // directly, such as 8 below, is printed even if no song is in that week.
  EXPECT_EQ(byId.ReplaceKeywords("~singer~|~week~"), "|");
  EXPECT_EQ(byId.Icon(), nullptr);
  byNumber.week = 8;
  EXPECT_EQ(byNumber.ReplaceKeywords("~singer~|~week~"), "|8");
  EXPECT_EQ(byNumber.Icon(), nullptr);
  byNumber.week = 0;
  EXPECT_EQ(byNumber.Description(), "Play at 0 week") << "no ordinal below 1, and no failure";
  EXPECT_EQ(log.Count("invalid order"), 0) << "week 0 is an ordinary week here";
  // Eleven ends in 1 but takes "th", so the ending can't be chosen by the last digit alone.
  byNumber.week = 11;
  EXPECT_EQ(byNumber.Description(), "Play at 11th week");
}

TEST_F(ConditionFiltersTest, UnlockWeeksAreCappedByTheLastWeek) {
  // These settings are shared by the whole test process, so they are saved here and put back at
  // the end. The checks in between are EXPECTs, which carry on after a failure; an ASSERT would
  // return early and leave the changed values to later tests.
  const int twoPlayer = game::GameConfig::twoPlayerUnlockWeek, shooting = game::GameConfig::shootingUnlockWeek,
            cap = game::GameConfig::maxWeekShown;
  const auto banners = game::BannerAds::listWeekBanner;
  // A high cap and an empty banner list keep those two from lowering the result, so only the
  // story's song list limits it: week 1 stays 1, and week 6 becomes 2.
  game::GameConfig::maxWeekShown = 100;
  game::BannerAds::listWeekBanner.clear();
  game::GameConfig::twoPlayerUnlockWeek = 1;
  game::GameConfig::shootingUnlockWeek = 6;
  EXPECT_EQ(game::WeekFilter::TwoJamberWeekFilter()->week, 1);
  EXPECT_EQ(game::WeekFilter::ShootingWeekFilter()->week, 2) << "the story's list ends in week 2";
  // Joins the capped week with a miss limit of "less than the largest int", so in practice misses
  // don't stand in the way of this unlock.
  const auto unlock = game::StoryModeWeekFilter::UnlockShottingModeFilter();
  EXPECT_EQ(unlock->weekFilter->week, 2);
  EXPECT_EQ(unlock->missFilter->totalMiss, std::numeric_limits<int>::max());
  EXPECT_EQ(unlock->missFilter->compareModes, CompareOperator::LESS_THAN);
  EXPECT_EQ(unlock->Description(), "Play at 2nd week and unlock it in the Story Mode");
  // An empty list must count as no limit at all and not as a last week of 0, so the configured 6
  // comes through uncapped.
  level_->listSong.clear();
  EXPECT_EQ(game::WeekFilter::ShootingWeekFilter()->week, 6) << "no songs listed yet: the tuning value alone";
  game::GameConfig::twoPlayerUnlockWeek = twoPlayer;
  game::GameConfig::shootingUnlockWeek = shooting;
  game::GameConfig::maxWeekShown = cap;
  game::BannerAds::listWeekBanner = banners;
}

}  // namespace
}  // namespace filtertest

/*
 * Tests the records and services around a played song: the play session and its text, the
 * activities built from it, the boost multipliers, the shiftable game clock and the activity bus.
 * The sessions are plain values and need no engine, while the bus runs on the engine fixture
 * because it handles its queue as frames pass. Boost flags are static and the clock's offset lives
 * in the preferences, so those tests reset the flags or install preferences of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "frame/views/Activities.h"
#include "frame/views/Boosts.h"
#include "frame/views/GameActivityCenter.h"
#include "frame/views/GameClock.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Uuid.h"
#include "support/EngineFixture.h"

namespace {

TEST(PlaySessionTest, NewRecordAndPressedLanes) {
  game::PlaySession s("song-a", 2, "week2", game::DifficultMode::hard);
  EXPECT_TRUE(s.succeeded);
  EXPECT_EQ(s.PressedLaneCount(), 0);
  s.OnPressedLane(2);
  // A second press of the same lane adds nothing: the count is of distinct lanes, not of presses.
  s.OnPressedLane(2);
  EXPECT_EQ(s.PressedLaneCount(), 1);
  s.SetGameMode(game::GameMode::StoryMode);
  const std::string text = s.ToString();
  EXPECT_NE(text.find("difficulty hard"), std::string::npos) << text;
  EXPECT_NE(text.find("game mode StoryMode"), std::string::npos) << text;
  EXPECT_NE(text.find("clear week False"), std::string::npos) << text;
}

TEST(PlaySessionTest, ToStringOfAFilledRecord) {
  game::PlaySession s("neon-handshake", 3, "week3", game::DifficultMode::normal);
  s.accuracy = 0.875f;
  s.missCount = 4;
  s.rating = 12;
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 15;
  local.tm_hour = 18;
  local.tm_min = 5;
  local.tm_sec = 9;
  // With -1, mktime works out for itself whether daylight saving applies. The fields are local
  // time and ToString writes local time, so the expected text does not hang on the machine's time
  // zone.
  local.tm_isdst = -1;
  s.date = std::chrono::system_clock::from_time_t(std::mktime(&local));
  s.SetGameMode(game::GameMode::FreePlay);
  s.clearWeek = true;
  s.tryWeek = false;
  // Four presses on lanes 0, 3 and 1, with 0 twice, give the "pressed lane 3" in the text.
  for (int lane : {0, 3, 0, 1}) s.OnPressedLane(lane);
  EXPECT_EQ(s.ToString(),
            "accuracy: 0.875, miss 4, rating 12, date 2026-01-15 18:05:09, difficulty normal, week 3, game mode FreePlay, "
            "clear week True, song id neon-handshake, pressed lane 3, try week False");
}

/// A record of its own class that answers its own mode, as the two-player record does.
class DuoSession final : public game::PlaySession {
 public:
  game::GameMode GetGameMode() const override { return game::GameMode::TwoJamber; }
  // Copies as DuoSession, so the clone keeps the GetGameMode override; a copy made as the base
  // class would lose it.
  std::shared_ptr<game::PlaySession> Clone() const override { return std::make_shared<DuoSession>(*this); }
};

TEST(PlaySessionTest, ACloneKeepsItsClassAndIsIndependent) {
  DuoSession duo;
  duo.score = 10;
  const std::shared_ptr<game::PlaySession> copy = duo.Clone();
  duo.score = 20;
  // Pressed after the cloning, so a lane set shared between the two would show up as 1 in the
  // copy.
  duo.OnPressedLane(1);
  EXPECT_EQ(copy->GetGameMode(), game::GameMode::TwoJamber);
  EXPECT_NE(copy->ToString().find("game mode TwoJamber"), std::string::npos);
  EXPECT_EQ(copy->score, 10);
  EXPECT_EQ(copy->PressedLaneCount(), 0);
}

TEST(ActivitiesTest, IdsAreFreshUuids) {
  auto s = std::make_shared<game::PlaySession>();
  game::SongClearedActivity a(s), b(s);
  EXPECT_TRUE(platform::IsUuid(a.Id()));
  EXPECT_NE(a.Id(), b.Id());
  EXPECT_FALSE(a.IsExpired());
  // A failed song's activity counts as expired from the start, unlike a cleared one.
  EXPECT_TRUE(game::SongFailedActivity(s).IsExpired());
}

TEST(BoostsTest, Multipliers) {
  game::ActiveBoosts::Reset();
  EXPECT_FLOAT_EQ(game::ActiveBoosts::SpeedMultiplier(), 1.0f);
  game::ActiveBoosts::SpeedDown = game::ActiveBoosts::SpeedUp = true;
  // Both speed boosts multiply together: 0.8 x 2 = 1.6.
  EXPECT_FLOAT_EQ(game::ActiveBoosts::SpeedMultiplier(), 1.6f);
  game::ActiveBoosts::Health = true;
  EXPECT_FLOAT_EQ(game::ActiveBoosts::HealthMultiplier(), 2.0f);
  game::ActiveBoosts::Reset();
  EXPECT_FLOAT_EQ(game::ActiveBoosts::HealthMultiplier(), 1.0f);
}

TEST(GameClockTest, SetReadReset) {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install(prefs);
  using namespace std::chrono;
  const auto target = system_clock::now() + hours(48);
  game::GameClock::SetDebugTime(target);
  // The clock runs on between setting and reading, so the comparison allows two seconds.
  EXPECT_NEAR(duration_cast<seconds>(game::GameClock::Now() - target).count(), 0, 2);
  game::GameClock::ResetDebugTime();
  EXPECT_EQ(prefs.GetString("debug-offset-time", "x"), "");
  EXPECT_NEAR(duration_cast<seconds>(game::GameClock::Now() - system_clock::now()).count(), 0, 1);
  // A stored value that is not a number counts as no offset.
  prefs.SetString("debug-offset-time", "not ticks");
  EXPECT_EQ(game::GameClock::Offset().count(), 0);
}

class ActivityCenterTest : public testsupport::EngineTest {};

TEST_F(ActivityCenterTest, IgnoresPendingIdsAndKeepsWhatNoHandlerTook) {
  auto* bus = game::GameActivityCenter::Instance();
  ASSERT_NE(bus, nullptr);
  auto a = std::make_shared<game::SongClearedActivity>(std::make_shared<game::PlaySession>());
  bus->PushActivity(a);
  // The same activity carries the same id, so this second push is dropped while the first still
  // waits.
  bus->PushActivity(a);
  EXPECT_EQ(bus->pending().size(), 1u);
  Step(2);
  ASSERT_EQ(bus->pending().size(), 1u) << "no handler: it waits for one";
  EXPECT_EQ(bus->pending().front(), a);
}

}  // namespace

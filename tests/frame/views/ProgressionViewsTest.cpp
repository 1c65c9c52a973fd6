#include <gtest/gtest.h>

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
  s.OnPressedLane(2);
  EXPECT_EQ(s.PressedLaneCount(), 1);
  s.SetGameMode(game::GameMode::StoryMode);
  const std::string text = s.ToString();
  EXPECT_NE(text.find("difficulty hard"), std::string::npos) << text;
  EXPECT_NE(text.find("game mode StoryMode"), std::string::npos) << text;
  EXPECT_NE(text.find("clear week False"), std::string::npos) << text;
}

TEST(ActivitiesTest, IdsAreFreshUuids) {
  auto s = std::make_shared<game::PlaySession>();
  game::SongClearedActivity a(s), b(s);
  EXPECT_TRUE(platform::IsUuid(a.Id()));
  EXPECT_NE(a.Id(), b.Id());
  EXPECT_FALSE(a.IsExpired());
  EXPECT_TRUE(game::SongFailedActivity(s).IsExpired());
}

TEST(BoostsTest, Multipliers) {
  game::ActiveBoosts::ClearAll();
  EXPECT_FLOAT_EQ(game::ActiveBoosts::SpeedMultiplier(), 1.0f);
  game::ActiveBoosts::SpeedDown = game::ActiveBoosts::SpeedUp = true;
  EXPECT_FLOAT_EQ(game::ActiveBoosts::SpeedMultiplier(), 1.6f);
  game::ActiveBoosts::Health = true;
  EXPECT_FLOAT_EQ(game::ActiveBoosts::HealthMultiplier(), 2.0f);
  game::ActiveBoosts::ClearAll();
  EXPECT_FLOAT_EQ(game::ActiveBoosts::HealthMultiplier(), 1.0f);
}

TEST(GameClockTest, SetReadReset) {
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install(prefs);
  using namespace std::chrono;
  const auto target = system_clock::now() + hours(48);
  game::GameClock::SetNow(target);
  EXPECT_NEAR(duration_cast<seconds>(game::GameClock::Now() - target).count(), 0, 2);
  game::GameClock::ResetOffset();
  EXPECT_EQ(prefs.GetString("debug-offset-time", "x"), "");
  EXPECT_NEAR(duration_cast<seconds>(game::GameClock::Now() - system_clock::now()).count(), 0, 1);
  prefs.SetString("debug-offset-time", "not ticks");
  EXPECT_EQ(game::GameClock::Offset().count(), 0);
}

class ActivityCenterTest : public testsupport::EngineTest {};

TEST_F(ActivityCenterTest, IgnoresPendingIdsAndDropsAtFrameEnd) {
  auto* bus = game::GameActivityCenter::Instance();
  ASSERT_NE(bus, nullptr);
  auto a = std::make_shared<game::SongClearedActivity>(std::make_shared<game::PlaySession>());
  bus->PushActivity(a);
  bus->PushActivity(a);
  EXPECT_EQ(bus->pending().size(), 1u);
  Step(2);
  EXPECT_TRUE(bus->pending().empty());
}

}  // namespace

#include "frame/views/AnalyticsTrackers.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"

namespace {

TEST(AnalyticsTrackersTest, DesignEventTexts) {
  platform::AnalyticsRecorder recorder;
  platform::AnalyticsInstallation install(recorder);
  game::AnalyticsTrackers::Gameplay().OnCollectedAchievement("ach:week-1");
  game::AnalyticsTrackers::Screen().OnNavigationClick("Settings");
  game::SendDesignEvent("FreePlay:WatchAds:song:with:colons");
  game::AnalyticsTrackers::Gameplay().Complete("song-a", 1200);
  EXPECT_EQ(recorder.designIds(),
            (std::vector<std::string>{"ICustomGameEvent:OnCollectedAchievement:ach:week-1", "INavigationMenu:click:Settings",
                                      "FreePlay:WatchAds:song:with:colons"}));
  EXPECT_EQ(recorder.events.size(), 4u);
}

}  // namespace

/*
 * Checks the exact analytics record that each tracker call produces, from one shared table of
 * calls and expected JSON. The first test sends every call to an in-memory recorder of its own;
 * the second sends them all to one events file and reads it back. Both reach the trackers through
 * AnalyticsTrackers::Instance(), and an AnalyticsInstallation decides where the events go, so it
 * must be in place before a call is made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <stdlib.h>

#include "frame/views/AnalyticsTrackers.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/FileAnalytics.h"

namespace {

using game::AnalyticsTrackers;

// Pairs one tracker call with its record. The JSON is compared as a whole, so an unexpected extra
// field fails as surely as a wrong text.
struct TrackerCase {
  const char* what;
  std::function<void(const AnalyticsTrackers&)> call;
  nlohmann::json expected;  // the record without time, session and sequence
};

nlohmann::json Design(const std::string& id) { return {{"type", "design"}, {"id", id}}; }
nlohmann::json Progression(const std::string& status, const std::string& key) {
  return {{"type", "progression"}, {"status", status}, {"key", key}};
}
// Adds the score for songs that have ended. A score of 0 is still written, as the lost song
// expects, whereas a start has no score field at all.
nlohmann::json Progression(const std::string& status, const std::string& key, int score) {
  auto r = Progression(status, key);
  r["score"] = score;
  return r;
}

// Event ids are the parts joined by colons with nothing escaped: "c:1" and "a:b" end as "c:1:a:b",
// and an empty last part leaves a trailing colon. Spaces stay as they are.
std::vector<TrackerCase> Cases() {
  return {
      {"achievement collected", [](auto& t) { t.gameplayTracker->OnCollectedAchievement("ach:week-1"); },
       Design("ICustomGameEvent:OnCollectedAchievement:ach:week-1")},
      {"song start", [](auto& t) { t.gameplayTracker->Start("song_index_3"); }, Progression("Start", "song_index_3")},
      {"song won", [](auto& t) { t.gameplayTracker->Complete("song_index_3", 1200); },
       Progression("Complete", "song_index_3", 1200)},
      {"song lost", [](auto& t) { t.gameplayTracker->Fail("song_index_3", 0); },
       Progression("Fail", "song_index_3", 0)},
      {"banner click", [](auto& t) { t.bannerClickTracker->OnBannerClick("promo-7"); },
       Design("BannerAds:Click-promo-7")},
      {"challenge started", [](auto& t) { t.challengeEventTracker->OnStartedChallenge("c:1", "a:b"); },
       Design("IChallengeEvent:OnStartedChallenge:c:1:a:b")},
      {"challenge collected", [](auto& t) { t.challengeEventTracker->OnChallengeCollected("c1", "a2"); },
       Design("IChallengeEvent:OnChallengeCollected:c1:a2")},
      {"ad to get over", [](auto& t) { t.challengeEventTracker->OnWatchAdsToGetOver("c1", "a2"); },
       Design("IChallengeEvent:OnWatchAdsToGetOver:c1:a2")},
      {"challenge broken while playing", [](auto& t) { t.challengeEventTracker->OnBrokeChallenge("c1", "a2", "playing"); },
       Design("IChallengeEvent:OnBrokeChallenge:c1:a2:playing")},
      {"ad to play", [](auto& t) { t.challengeEventTracker->OnWatchAdsToPlay("c1", ""); },
       Design("IChallengeEvent:OnWatchAdsToPlay:c1:")},
      {"navigation", [](auto& t) { t.screenTracker->OnNavigationClick("Story mode"); },
       Design("INavigationMenu:click:Story mode")},
  };
}

TEST(AnalyticsTrackersTest, EachOperationSendsItsEvent) {
  for (const TrackerCase& c : Cases()) {
    // A new recorder for each case means the single event found belongs to that call. The
    // installation is declared after it and so ends first, while the recorder still exists.
    platform::AnalyticsRecorder recorder;
    platform::AnalyticsInstallation install(recorder);
    c.call(AnalyticsTrackers::Instance());
    // Must stop the test on a wrong count, because the next line reads the first event.
    ASSERT_EQ(recorder.events.size(), 1u) << c.what;
    EXPECT_EQ(recorder.events[0], c.expected) << c.what;
  }
}

TEST(AnalyticsTrackersTest, TheEventsFileHoldsTheSameTexts) {
  // mkdtemp() replaces the X characters in the string itself, so the pattern has to be writable,
  // and the path can be taken from it only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "trackers-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  {
    // The enclosing block ends the installation and then the file analytics before the lines are
    // read back. The test does not create the "analytics" folder inside the temporary directory.
    platform::FileAnalytics file(platform::AnalyticsConfig{.file = dir / "analytics" / "events.jsonl"});
    platform::AnalyticsInstallation install(file);
    for (const TrackerCase& c : Cases()) c.call(AnalyticsTrackers::Instance());
  }
  const auto lines = platform::ReadEventLines(dir / "analytics" / "events.jsonl");
  const auto cases = Cases();
  // Equal sizes are required before indexing; the loop then also checks that the lines stand in
  // the order of the calls.
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    nlohmann::json line = lines[i];
    // These three fields are not part of the expected records, so they are removed before the
    // comparison.
    line.erase("time");
    line.erase("session");
    line.erase("seq");
    EXPECT_EQ(line, cases[i].expected) << cases[i].what;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

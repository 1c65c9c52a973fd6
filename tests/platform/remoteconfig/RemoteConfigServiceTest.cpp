/*
 * Runs the remote config service against a loopback server, with time passed in as plain numbers
 * so that no test waits for a real delay. A fetch is started, the HTTP client is polled until it
 * finishes, and a later Update makes the service ready and raises its event. Values come from the
 * service once ready, otherwise from the JSON remembered in the preferences, otherwise from the
 * caller's default, and the origin tells which. The fixed table and the process-wide source are
 * checked at the end.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../net/NetTestSupport.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/remoteconfig/RemoteConfigAccess.h"
#include "support/LoopbackServer.h"

namespace {

using platform::RemoteOrigin;
using testsupport::LoopbackReply;

class RemoteConfigTest : public ::testing::Test {
 protected:
  // Services made in one test share `prefs` and `http`, so making a second one stands for the next
  // run of the game with the same stored cache.
  platform::RemoteConfigService Make(platform::RemoteConfigOptions o) {
    return platform::RemoteConfigService(prefs, &http, std::move(o));
  }
  // `now` is the caller's clock, not real time. A failed ASSERT here leaves only this helper, and
  // the test itself goes on.
  void FetchAndWait(platform::RemoteConfigService& rc, double now = 0) {
    rc.Fetch(now);
    ASSERT_TRUE(nettest::PollUntil(http, [&] { return !rc.fetching(); }));
  }

  testsupport::LoopbackServer server;
  platform::HttpClient http;
  platform::MemoryPreferences prefs;
};

TEST_F(RemoteConfigTest, OfflineFirstRunAnswersDefaults) {
  const std::string url = "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/config";
  auto rc = Make({.url = url});
  FetchAndWait(rc);
  // However late the Update comes, a failed fetch does not turn into readiness.
  rc.Update(100);
  EXPECT_FALSE(rc.ready());
  EXPECT_FALSE(rc.lastError().empty());
  const auto v = rc.Value("DBSPEED", "6.25");
  EXPECT_EQ(v.text, "6.25");
  EXPECT_EQ(v.origin, RemoteOrigin::Default);
}

TEST_F(RemoteConfigTest, ServiceValuesAreUsedThenRememberedForTheNextRun) {
  server.Route("/config", LoopbackReply{.body = R"({"DBSPEED":"7.5","NUMREVIVAL":3,"ISASEIF":true})"});
  int readyEvents = 0;
  {
    auto rc = Make({.url = server.url("/config")});
    auto sub = rc.onReady.Subscribe([&] { ++readyEvents; });
    FetchAndWait(rc);
    rc.Update(1);
    // A second Update after readiness must not raise the event again.
    rc.Update(2);
    EXPECT_TRUE(rc.ready());
    EXPECT_EQ(readyEvents, 1);
    EXPECT_EQ(rc.Value("DBSPEED").text, "7.5");
    EXPECT_EQ(rc.Value("DBSPEED").origin, RemoteOrigin::Service);
    EXPECT_EQ(rc.GetString("NUMREVIVAL"), "3") << "numbers as their JSON text";
    EXPECT_EQ(rc.GetString("ISASEIF"), "true");
    EXPECT_EQ(rc.Value("MISSING", "d").origin, RemoteOrigin::Default);
  }
  // Next run, offline: the remembered values answer, marked as cached, and it is not ready.
  server.Route("/config", LoopbackReply{.status = 503});
  auto next = Make({.url = server.url("/config")});
  FetchAndWait(next);
  next.Update(10);
  EXPECT_FALSE(next.ready());
  EXPECT_EQ(next.Value("DBSPEED").text, "7.5");
  EXPECT_EQ(next.Value("DBSPEED").origin, RemoteOrigin::Cache);
}

TEST_F(RemoteConfigTest, BadRepliesAreFailuresThatKeepTheCache) {
  // Seeds the cache directly, so each row starts with a remembered value that a bad reply could
  // overwrite.
  prefs.SetString(platform::kRemoteConfigCacheKey, R"({"TBTAVIDEO":"9"})");
  const struct { const char* name; LoopbackReply reply; } rows[] = {
      {"array", {.body = "[1,2]"}},
      {"html", {.body = "<html/>", .contentType = "text/html"}},
      {"404", {.status = 404, .body = "{}"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    server.Route("/config", row.reply);
    auto rc = Make({.url = server.url("/config")});
    FetchAndWait(rc);
    rc.Update(1);
    EXPECT_FALSE(rc.ready());
    EXPECT_FALSE(rc.lastError().empty());
    EXPECT_EQ(rc.Value("TBTAVIDEO").text, "9");
    EXPECT_EQ(prefs.GetString(platform::kRemoteConfigCacheKey), R"({"TBTAVIDEO":"9"})") << "cache untouched";
  }
}

TEST_F(RemoteConfigTest, ReadinessCanBeHeldBackOrNeverCome) {
  server.Route("/config", LoopbackReply{.body = R"({"k":"v"})"});
  // Fetched at 10 with a delay of 3: at 12 only 2 seconds have passed, and at 13 exactly 3 have,
  // which is already enough.
  auto late = Make({.url = server.url("/config"), .readyAfterSeconds = 3});
  FetchAndWait(late, 10);
  late.Update(12);
  EXPECT_FALSE(late.ready());
  EXPECT_EQ(late.Value("k", "d").text, "d") << "not ready: the service values are not used yet";
  late.Update(13);
  EXPECT_TRUE(late.ready());

  auto never = Make({.url = server.url("/config"), .neverReady = true});
  FetchAndWait(never);
  never.Update(1000);
  EXPECT_FALSE(never.ready());
}

TEST_F(RemoteConfigTest, FileSourceAndDamagedCache) {
  prefs.SetString(platform::kRemoteConfigCacheKey, "{broken");
  // The process id keeps test runs going on at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("rc-" + std::to_string(::getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the fetch reads it.
  std::ofstream(file) << R"({"POLICYURL":"https://example.com/p"})";
  auto rc = Make({.file = file});
  EXPECT_EQ(rc.Value("POLICYURL", "none").origin, RemoteOrigin::Default) << "damaged cache ignored";
  rc.Fetch(0);
  // No polling is needed for a file: one Update at the same time as the fetch makes it ready.
  rc.Update(0);
  std::filesystem::remove(file);
  EXPECT_TRUE(rc.ready());
  EXPECT_EQ(rc.GetString("POLICYURL"), "https://example.com/p");
}

TEST(FixedRemoteConfig, AnswersItsTableOnceReady) {
  platform::FixedRemoteConfig rc({{"a", "1"}}, false);
  int events = 0;
  auto sub = rc.onReady.Subscribe([&] { ++events; });
  // The table has "a", but the default answers until SetReady is called.
  EXPECT_EQ(rc.GetString("a", "0"), "0");
  rc.SetReady();
  rc.SetReady();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(rc.GetString("a", "0"), "1");
}

}  // namespace

namespace {

TEST(RemoteConfigSource, WithoutAnInstalledSourceEveryKeyIsItsDefault) {
  EXPECT_FALSE(platform::RemoteConfigSource().ready());
  EXPECT_EQ(platform::RemoteConfigSource().Value("DBSPEED", "6.25").origin, platform::RemoteOrigin::Default);
  platform::FixedRemoteConfig fixed({{std::string("DBSPEED"), std::string("7")}}, true);
  // Declared after `fixed`, so it is destroyed first and the installed source outlives its
  // installation.
  platform::RemoteConfigInstallation installed(fixed);
  EXPECT_EQ(platform::RemoteConfigSource().GetString("DBSPEED", "6.25"), "7");
}

}  // namespace

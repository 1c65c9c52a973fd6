// The network check and poll, and the backend request, against a loopback server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "frame/net/FrcUpdt.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

using testsupport::LoopbackReply;

// Shared by the network and backend tests. The server answers on real threads while the game
// advances by Step, so a test has to keep stepping while it waits for a reply.
class NetworkTest : public testsupport::EngineTest {
 protected:
  NetworkTest() { http_.AttachTo(eng()); }

  /// Steps (with short real sleeps, the server answers on its own threads) until `done` or 5 s.
  template <typename Pred>
  void StepUntil(Pred done) {
    // The limit uses the real clock, since the replies come in real time. Running out of time is
    // not reported here, so callers must check the result themselves.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  game::NetworkConnectionStatus& MakeStatus(const std::string& url) {
    auto& go = scene().Create("Network");
    // The component is added while its object is inactive, so the address and timeout are set
    // before anything that runs on enabling can read them.
    go.SetActive(false);
    auto& status = go.AddComponent<game::NetworkConnectionStatus>();
    status.checkNetworkURL = url;
    status.timeoutSeconds = 0.3;
    go.SetActive(true);
    return status;
  }
  /// checkNetwork's answer (none when it never came).
  std::optional<bool> Check(game::NetworkConnectionStatus& status) {
    // Stays empty until the callback runs, which keeps "no answer" apart from "answered false" in
    // the comparisons.
    std::optional<bool> answer;
    status.checkNetwork([&](bool ok) { answer = ok; });
    StepUntil([&] { return answer.has_value(); });
    return answer;
  }

  // Declared before the client, so the client is destroyed first, while the server still exists.
  testsupport::LoopbackServer server_;
  platform::HttpClient http_;
};

TEST_F(NetworkTest, CheckIsTrueOnlyForASuccessfulReply) {
  server_.Route("/ok", LoopbackReply{.status = 200, .body = "pong", .contentType = "text/plain"});
  server_.Route("/missing", LoopbackReply{.status = 404, .body = "no", .contentType = "text/plain"});
  server_.Route("/broken", LoopbackReply{.status = 500, .body = "down", .contentType = "text/plain"});
  // The reply takes 2 s against the 0.3 s timeout set by MakeStatus, so the check must answer
  // false although the status would be 200.
  server_.Route("/slow", LoopbackReply{.status = 200, .body = "late", .contentType = "text/plain", .delaySeconds = 2});
  // A second server is started only to get an address, then stopped, so that nothing listens there
  // and the connection itself fails.
  testsupport::LoopbackServer stopped;
  const std::string refused = stopped.url("/ok");
  stopped.Stop();
  struct Case {
    std::string url;
    bool answer;
  } cases[] = {{server_.url("/ok"), true},
               {server_.url("/missing"), false},
               {server_.url("/broken"), false},
               {refused, false},
               {server_.url("/slow"), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto& status = MakeStatus(c.url);
    EXPECT_EQ(Check(status), std::optional<bool>(c.answer));
  }
}

TEST_F(NetworkTest, AnEmptyAddressAnswersNoAtOnce) {
  auto& status = MakeStatus("");
  testsupport::LogCapture log;
  std::optional<bool> answer;
  status.checkNetwork([&](bool ok) { answer = ok; });
  // There is no Step between the call and this check, so the answer has to come from within
  // checkNetwork itself.
  EXPECT_EQ(answer, std::optional<bool>(false));
  EXPECT_TRUE(log.Contains("no address configured"));
}

/// Answers each request with the next status of `statuses` (the last one repeats).
void RouteSequence(testsupport::LoopbackServer& server, const std::string& path, std::vector<int> statuses) {
  // The handler outlives this function and runs on the server's threads, so the counter is shared
  // and atomic. The list must not be empty, as size() - 1 would wrap. With {500} the index is
  // min(n, 0) = 0, so each request gets 500.
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  server.Route(path, [statuses, next](const testsupport::LoopbackRequest&) {
    const std::size_t i = std::min(next->fetch_add(1), statuses.size() - 1);
    return LoopbackReply{.status = statuses[i], .body = "x", .contentType = "text/plain"};
  });
}

TEST_F(NetworkTest, PollMarksTheNetworkDownOnTheThirdFailureLogsOnceAndStops) {
  RouteSequence(server_, "/ping", {500});
  auto& status = MakeStatus(server_.url("/ping"));
  testsupport::LogCapture log;
  std::vector<bool> connected;
  int last = 0;
  status.checkNetworkTime = 0.5f;
  status.SetActive(true);
  // The condition also serves as a sampler: whenever numberError moves, it notes isConnected. The
  // sample is taken before isPolling is tested, so the failure that ends the polling is recorded
  // too. Failures one and two leave the network up and the third marks it down, giving true, true,
  // false.
  StepUntil([&] {
    if (status.numberError != last) {
      last = status.numberError;
      connected.push_back(status.isConnected);
    }
    return !status.isPolling;
  });
  EXPECT_EQ(connected, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(status.isPolling) << "polling stops";
  EXPECT_TRUE(log.Contains("CHECKED NETWORK ERROR :: PING URL " + server_.url("/ping")));
  // The request count is noted once polling has ended. The 120 frames that follow are 2 s at 60 a
  // second, or four poll intervals of 0.5 s, so a poll still running would add to it.
  const std::size_t asked = server_.requests().size();
  Step(120);
  EXPECT_EQ(server_.requests().size(), asked) << "no more polls";
}

TEST_F(NetworkTest, ASlowAnswerIsAwaitedBeforeTheNextPoll) {
  // Each ping takes longer than the poll interval; polls must not overlap.
  auto inFlight = std::make_shared<std::atomic<int>>(0);
  // Highest number of pings ever handled at the same moment. Both counters are shared because the
  // handler keeps its own copies of the pointers.
  auto most = std::make_shared<std::atomic<int>>(0);
  server_.Route("/ping", [inFlight, most](const testsupport::LoopbackRequest&) {
    const int now = inFlight->fetch_add(1) + 1;
    int seen = most->load();
    // Raises the maximum without a lock. When another thread changes it first, the failed exchange
    // reloads `seen`, and the loop goes on only while `now` is still larger.
    while (now > seen && !most->compare_exchange_weak(seen, now)) {}
    // At 150 ms the handler is far slower than the 0.02 s poll interval, so polls that did not
    // wait would overlap here. It stays below the 0.3 s timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    inFlight->fetch_sub(1);
    return LoopbackReply{.status = 500, .body = "x", .contentType = "text/plain"};
  });
  auto& status = MakeStatus(server_.url("/ping"));
  status.checkNetworkTime = 0.02f;
  status.SetActive(true);
  StepUntil([&] { return !status.isPolling; });
  EXPECT_FALSE(status.isPolling);
  // Each ping fails, so the poll ends when the failures reach checkNetworkCount, and the server
  // must have seen exactly that many requests.
  EXPECT_EQ(status.numberError, status.checkNetworkCount);
  EXPECT_EQ(most->load(), 1) << "one ping at a time";
  EXPECT_EQ(server_.requests().size(), static_cast<std::size_t>(status.checkNetworkCount));
}

TEST_F(NetworkTest, OneSuccessBetweenFailuresStartsTheCountAgain) {
  // Written by the test and read on the server's threads, hence atomic. Changing it alters the
  // next reply without setting the route again.
  auto reply = std::make_shared<std::atomic<int>>(500);
  server_.Route("/ping", [reply](const testsupport::LoopbackRequest&) {
    return LoopbackReply{.status = reply->load(), .body = "x", .contentType = "text/plain"};
  });
  auto& status = MakeStatus(server_.url("/ping"));
  status.checkNetworkTime = 3.0f;  // one poll answered before the next starts
  status.SetActive(true);
  // Polls answered with each status in turn: fail, success, fail, fail (every answer here
  // changes the count, so the next status is set once the count has moved).
  std::vector<int> counts;
  for (int answer : {500, 200, 500, 500}) {
    reply->store(answer);
    const int before = status.numberError;
    // Waits for the count to differ from its value before this answer. It goes 0, 1, 0, 1, 2, so
    // no two neighbouring values are equal and each answer can be noticed.
    StepUntil([&] { return status.numberError != before; });
    counts.push_back(status.numberError);
  }
  // Without the reset the last failure would be the third, and the network would be marked down.
  EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 2}));
  EXPECT_TRUE(status.isConnected) << "the success reset the count";
  EXPECT_TRUE(status.isPolling);
}

TEST_F(NetworkTest, ActiveOnEnableStartsThePoll) {
  auto& go = scene().Create("Network");
  go.SetActive(false);
  auto& status = go.AddComponent<game::NetworkConnectionStatus>();
  status.activeOnEnable = true;
  // Adding the component to an inactive object must not start the poll, even with the flag set.
  // Only activating the object does.
  EXPECT_FALSE(status.isPolling);
  go.SetActive(true);
  EXPECT_TRUE(status.isPolling);
}

TEST_F(NetworkTest, ADestroyedHostMakesNoCallback) {
  server_.Route("/slow", LoopbackReply{.status = 200, .body = "late", .contentType = "text/plain", .delaySeconds = 0.3});
  auto& status = MakeStatus(server_.url("/slow"));
  // Well above the 0.3 s reply delay, so a timeout cannot be what ends the request during this
  // test.
  status.timeoutSeconds = 5;
  int calls = 0;
  status.checkNetwork([&](bool) { ++calls; });
  // Two frames pass before the host is destroyed, so the request is pending by then and its reply
  // is still to come.
  Step(2);
  engine::Destroy(&status.gameObject());
  // Keeps stepping for 600 ms, twice the reply delay, so that a late answer would have the chance
  // to arrive and be counted.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
  while (std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(calls, 0);
}

// ---- Backend requests ----

class BackendTest : public NetworkTest {
 protected:
  // The switch is a static shared by the whole test program. Its old value is saved before the
  // body turns it on, and the destructor puts it back.
  BackendTest() : savedSwitch_(game::GameConfig::onlineServicesEnabled) { game::GameConfig::onlineServicesEnabled = 1; }
  ~BackendTest() override { game::GameConfig::onlineServicesEnabled = savedSwitch_; }
  void Configure(bool withSecrets) {
    settings_.Set("backend.endpoint", server_.url(""));
    if (withSecrets) {
      settings_.Set("backend.apiKey", "AbCdEf123456");
      settings_.Set("backend.credential", "zq");
      settings_.Set("backend.credentialSecret", "0123456789abcdef0123456789ABCDEF");
    }
    // Installed only after the values are set. settings_ is declared before install_, so it
    // outlives the installation that refers to it.
    install_.emplace(settings_);
  }
  game::FrcUpdt& Make() { return scene().Create("FrcUpdt").AddComponent<game::FrcUpdt>(); }

  struct Outcome {
    int success = 0, fail = 0;
    std::string body;
  };
  // Counts both callbacks rather than keeping one flag, so a request that calls both, or one of
  // them twice, before the wait ends does not pass for a single answer.
  Outcome Send(game::FrcUpdt& f) {
    Outcome o;
    f.GetRequest(R"({"q":1})", [&](const std::string& b) { ++o.success; o.body = b; }, [&] { ++o.fail; });
    StepUntil([&] { return o.success + o.fail > 0; });
    return o;
  }

  int savedSwitch_;
  platform::BuildSettings settings_;
  std::optional<platform::BuildSettingsInstallation> install_;
};

TEST_F(BackendTest, OnlyASuccessfulReplyReachesOnSuccessAndSecretsStayOutOfTheAddress) {
  Configure(true);
  struct Case {
    int status;
    int success, fail;
  } cases[] = {{200, 1, 0}, {500, 0, 1}, {404, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // The same path is routed again for each row, so the next request gets that row's status.
    server_.Route("/callback", LoopbackReply{.status = c.status, .body = "reply", .contentType = "text/plain"});
    testsupport::LogCapture log;
    Outcome o = Send(Make());
    EXPECT_EQ(o.success, c.success);
    EXPECT_EQ(o.fail, c.fail);
    if (c.success) {
      EXPECT_EQ(o.body, "reply");
    } else {
      EXPECT_TRUE(log.Contains("status " + std::to_string(c.status)));
    }
    // Looks for the first 16 characters only, so a log line with a shortened secret is caught as
    // well.
    EXPECT_FALSE(log.Contains("0123456789abcdef")) << "the secret is never logged";
  }
  const auto requests = server_.requests();
  ASSERT_FALSE(requests.empty());
  // The last request belongs to the 404 row. What is sent does not depend on the reply, so one
  // request is enough to check.
  const auto& r = requests.back();
  EXPECT_EQ(r.method, "POST");
  // The whole target is compared, so a query string of any kind would fail. The credentials must
  // travel in the headers checked below.
  EXPECT_EQ(r.target, "/callback") << "nothing secret in the address";
  EXPECT_EQ(r.header("X-Credential-Secret"), "0123456789abcdef0123456789ABCDEF");
  EXPECT_EQ(r.header("X-Api-Key"), "AbCdEf123456");
  EXPECT_EQ(r.header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(r.body, R"({"q":1})");
}

TEST_F(BackendTest, WithoutCredentialsTheRequestFailsAtOnceAndNothingIsSent) {
  // Sets the endpoint but no keys: an address alone must not count as configured.
  Configure(false);
  server_.Route("/callback", LoopbackReply{.status = 200, .body = "reply", .contentType = "text/plain"});
  auto& f = Make();
  EXPECT_FALSE(f.configured());
  testsupport::LogCapture log;
  int fail = 0, success = 0;
  f.GetRequest("{}", [&](const std::string&) { ++success; }, [&] { ++fail; });
  // Checked before any Step, so the failure has to be reported inside GetRequest. The frames after
  // it give a wrongly sent request time to show up.
  EXPECT_EQ(fail, 1) << "at once";
  Step(5);
  EXPECT_EQ(success, 0);
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_TRUE(log.Contains("backend not configured"));
  EXPECT_TRUE(game::FrcUpdt::GetRequestBaseData().is_object());
  EXPECT_TRUE(game::FrcUpdt::GetRequestBaseData().empty());
}

TEST_F(BackendTest, WithTheOnlineServicesOffNothingIsSent) {
  Configure(true);
  server_.Route("/callback", LoopbackReply{.status = 200, .body = "reply", .contentType = "text/plain"});
  // Turned off after a full configuration, so the switch is the only thing that can stop the
  // request. The fixture's destructor restores it.
  game::GameConfig::onlineServicesEnabled = 0;
  testsupport::LogCapture log;
  int fail = 0, success = 0;
  Make().GetRequest("{}", [&](const std::string&) { ++success; }, [&] { ++fail; });
  Step(5);
  EXPECT_EQ(fail, 1);
  EXPECT_EQ(success, 0);
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_TRUE(log.Contains("the online services are off"));
}

}  // namespace

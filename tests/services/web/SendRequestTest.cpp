// ApiClientBase::SendRequest against a loopback server: which replies reach onSuccess, which
// onFailed, and that every request ends with exactly one callback on a later frame.
#include "services/web/ApiClientBase.h"

#include <gtest/gtest.h>

#include "services/web/ApplicationClient.h"
#include "services/web/ExtendedRequest.h"
#include "support/WebClientFixture.h"

namespace {

using testsupport::LoopbackReply;
using testsupport::Outcome;
using testsupport::TestApiClient;

class SendRequestTest : public testsupport::WebClientTest {
 protected:
  // The loopback server's address and key are set before the test body runs, so a test calls
  // Configure itself just to replace them.
  SendRequestTest() { Configure(server.baseUrl(), server.accessKey()); }

  /// Sends one GET of `path` and waits for its callback, then a few frames more.
  Outcome SendAndWait(TestApiClient& client, game::HttpExchange request) {
    Outcome out;
    // Read before sending, so that a callback made in the same frame would fail the strict
    // comparison with `out.frame` below.
    const uint64_t sentOn = eng().time().frameCount;
    Send(client, std::move(request), out);
    EXPECT_EQ(out.calls(), 0) << "never called back from inside SendRequest";
    EXPECT_TRUE(StepUntil([&] { return out.calls() > 0; }));
    // Waiting stops at the first callback; these extra frames give a wrong second one time to
    // arrive before the caller checks that calls() is 1.
    Step(5);
    EXPECT_GT(out.frame, sentOn) << "called back on a later frame";
    return out;
  }
};

TEST_F(SendRequestTest, TypedRepliesReachOnSuccessAndEverythingElseOnFailed) {
  struct Case {
    const char* what;
    LoopbackReply reply;
    bool succeeds;
    testsupport::ScoreReply expected;  // when it succeeds
    const char* logged;                // when it fails
  };
  // A reply succeeds when its status is good and its top level is a JSON object; missing or
  // mistyped fields just keep their defaults, so a rank of "first" leaves -1 while `success` is
  // still read. The last body is 1048576 + 16 spaces and then {}, which is valid JSON, so its size
  // alone makes it fail.
  const Case cases[] = {
      {"fields", {.body = R"({"success":true,"rank":3,"name":"Tiếng Việt"})"}, true, {true, 3, "Tiếng Việt"}, ""},
      {"empty object", {.body = "{}"}, true, {}, ""},
      {"unknown keys", {.body = R"({"success":true,"extra":[1,2],"more":{}})"}, true, {true, -1, "nobody"}, ""},
      {"wrong kind keeps the default", {.body = R"({"success":true,"rank":"first"})"}, true, {true, -1, "nobody"}, ""},
      {"404 with JSON", {.status = 404, .body = R"({"success":true})"}, false, {}, "status 404"},
      {"500 with JSON", {.status = 500, .body = R"({"success":true})"}, false, {}, "status 500"},
      {"HTML page", {.body = "<html><body>hello</body></html>", .contentType = "text/html"}, false, {}, "bad JSON"},
      {"empty body", {.body = ""}, false, {}, "bad JSON"},
      {"top-level array", {.body = R"([{"success":true}])"}, false, {}, "bad JSON"},
      {"a string", {.body = R"("success")"}, false, {}, "bad JSON"},
      {"over the size cap", {.body = std::string((1u << 20) + 16, ' ') + "{}"}, false, {}, "too large"},
  };
  TestApiClient client(NewHost());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case replaces the reply on the same path, which lets one client run through the whole
    // table.
    server.Route("/reply", c.reply);
    // A new capture for each case, so a reason logged by an earlier row can't satisfy this one.
    testsupport::LogCapture log;
    const Outcome out = SendAndWait(client, client.Get("/reply"));
    EXPECT_EQ(out.calls(), 1) << "exactly one callback";
    if (c.succeeds) {
      ASSERT_EQ(out.successes.size(), 1u);
      EXPECT_EQ(out.successes[0].success, c.expected.success);
      EXPECT_EQ(out.successes[0].rank, c.expected.rank);
      EXPECT_EQ(out.successes[0].name, c.expected.name);
    } else {
      EXPECT_EQ(out.failures, 1);
      EXPECT_TRUE(log.Contains(c.logged)) << "reason in the log";
    }
  }
}

TEST_F(SendRequestTest, NetworkFailuresCallOnFailedOnce) {
  TestApiClient client(NewHost());
  {
    SCOPED_TRACE("a reply slower than the total timeout");
    server.Route("/slow", LoopbackReply{.body = "{}", .delaySeconds = 5});
    testsupport::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    // The reply is held back for 5 seconds, and the check below allows less than 4, so passing
    // means the client gave up by itself and did not wait for the server.
    const Outcome out = SendAndWait(client, client.Get("/slow", std::nullopt, ShortLimits()));
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.calls(), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "gave up at the timeout";
    EXPECT_TRUE(log.Contains("timeout"));
  }
  {
    SCOPED_TRACE("nothing listens on the port");
    // The address is replaced before the second client is made. With no listener on the port the
    // connection itself fails, a different path from the timeout above.
    Configure("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()), server.accessKey());
    TestApiClient closed(NewHost());
    testsupport::LogCapture log;
    const Outcome out = SendAndWait(closed, closed.Get("/reply"));
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.calls(), 1);
    EXPECT_TRUE(log.Contains("Connection error!!!"));
  }
}

TEST_F(SendRequestTest, SwitchedOffOrNotConfiguredSendsNothingAndFailsNextFrame) {
  server.Route("/reply", LoopbackReply{.body = "{}"});
  struct Case {
    const char* what;
    int onlineSwitch;
    std::string baseUrl, key;
    const char* logged;
  };
  // Each row breaks one setting and keeps the others good, so the logged reason can be traced to
  // that setting. Zero and negative switch values both count as off.
  const Case cases[] = {
      {"switch off", 0, server.baseUrl(), server.accessKey(), "the online services are off"},
      {"switch below zero", -1, server.baseUrl(), server.accessKey(), "the online services are off"},
      {"no base address", 1, "", server.accessKey(), "not configured"},
      {"no key", 1, server.baseUrl(), "", "not configured"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The switch is static and outlives a case, so each row sets it, including the rows that need
    // it on.
    game::GameConfig::onlineServicesEnabled = c.onlineSwitch;
    Configure(c.baseUrl, c.key);
    TestApiClient client(NewHost());
    testsupport::LogCapture log;
    Outcome out;
    Send(client, client.Get("/reply"), out);
    // Even a refusal known at once must not call back from inside Send; the single Step that
    // follows is the frame on which it has to arrive.
    EXPECT_EQ(out.calls(), 0);
    Step();
    EXPECT_EQ(out.failures, 1) << "onFailed on the next frame";
    Step(5);
    EXPECT_EQ(out.calls(), 1);
    EXPECT_EQ(log.Count(c.logged), 1) << "one log line";
  }
  // The server's list covers the whole loop, and the route exists, so a request that slipped out
  // to this server in one of the cases would show here.
  EXPECT_TRUE(server.requests().empty()) << "nothing was sent";
}

TEST_F(SendRequestTest, RequestsEndWithTheirHostAndRunIndependently) {
  server.Route("/late", LoopbackReply{.body = R"({"rank":1})", .delaySeconds = 0.3});
  server.Route("/soon", LoopbackReply{.body = R"({"rank":2})"});
  server.Route("/bad", LoopbackReply{.status = 500, .body = "{}"});
  {
    SCOPED_TRACE("the host goes while the request runs");
    // This host has its own game object, so destroying it ends just this request and leaves the
    // hosts made later alone.
    engine::Component& host = NewHost("Doomed");
    TestApiClient client(host);
    Outcome out;
    Send(client, client.Get("/late"), out);
    Step(2);
    engine::Destroy(&host.gameObject());
    Step(2);
    // The active count shows that the transfer itself was cancelled, not merely that its callback
    // was muted.
    EXPECT_EQ(http.activeCount(), 0u) << "the request was dropped";
    Step(30);
    EXPECT_EQ(out.calls(), 0) << "no callback after the host went";
  }
  {
    SCOPED_TRACE("three in flight");
    TestApiClient client(NewHost());
    Outcome late, soon, bad;
    Send(client, client.Get("/late"), late);
    Send(client, client.Get("/soon"), soon);
    Send(client, client.Get("/bad"), bad);
    // Waits until each of the three has called back at least once. Together with the sum of 3
    // checked after five more frames, that proves exactly one callback each.
    ASSERT_TRUE(StepUntil([&] { return late.calls() && soon.calls() && bad.calls(); }));
    Step(5);
    ASSERT_EQ(late.successes.size(), 1u);
    ASSERT_EQ(soon.successes.size(), 1u);
    EXPECT_EQ(late.successes[0].rank, 1);
    EXPECT_EQ(soon.successes[0].rank, 2);
    EXPECT_EQ(bad.failures, 1);
    EXPECT_EQ(late.calls() + soon.calls() + bad.calls(), 3);
    // The same frame is allowed, since both replies may be picked up in one step; what must not
    // happen is the quick one finishing after the slow one.
    EXPECT_LE(soon.frame, late.frame) << "the quick one did not wait for the slow one";
  }
}

TEST_F(SendRequestTest, KeysQueryValuesAndIdsStayOutOfTheLog) {
  server.Route("/player", LoopbackReply{.status = 500, .body = R"({"error":"boom"})"});
  server.Route("/ok", LoopbackReply{.body = R"({"success":true})"});
  TestApiClient client(NewHost());
  // Both loggers are captured down to trace level, so a value written in a low-level diagnostic
  // line is caught as well.
  testsupport::LogCapture log(engine::Log(), spdlog::level::trace);
  testsupport::LogCapture debug(engine::Debug(), spdlog::level::trace);
  Outcome failed, ok;
  // The common record's body carries the device id and the query below carries an address, so both
  // values really are sent and could have leaked into the log.
  Send(client, client.Post("/player", game::ExtendedRequest()), failed);
  Send(client, client.Get("/ok", platform::QueryParams{{"email", "someone@example.com"}}), ok);
  ASSERT_TRUE(StepUntil([&] { return failed.calls() && ok.calls(); }));
  EXPECT_EQ(failed.failures, 1);
  EXPECT_EQ(ok.successes.size(), 1u);
  // This also shows that the capture works; without it the checks for absent text would pass on an
  // empty log.
  EXPECT_TRUE(log.Contains("status 500")) << "the failure itself is logged";
  // The address is looked for in both forms, because a logged URL would hold the encoded one, with
  // @ as %40.
  for (const std::string& secret : {server.accessKey(), std::string("someone@example.com"),
                                   std::string("someone%40example.com"), device.id}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_FALSE(debug.Contains(secret)) << secret;
  }
  EXPECT_EQ(server.acceptedCount(), 2) << "the key went in its header";
}

TEST_F(SendRequestTest, TheHubMakesEachClientOnceAndHostsItsRequests) {
  game::ApplicationClient* hub = game::ApplicationClient::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->clientCount(), 0u) << "no client before it is asked for";
  TestApiClient& client = hub->Client<TestApiClient>();
  // Comparing addresses proves that the second call returned the stored client and not an equal
  // new one.
  EXPECT_EQ(&hub->Client<TestApiClient>(), &client);
  EXPECT_EQ(hub->clientCount(), 1u);
  server.Route("/late", LoopbackReply{.body = "{}", .delaySeconds = 0.2});
  Outcome out;
  Send(client, client.Get("/late"), out);
  Step(2);
  // The reply is still held back when the hub goes, so its requests must end with it and `out`
  // must stay untouched through the next 30 frames.
  engine::Destroy(&hub->gameObject());  // the requests are the hub's routines
  Step(30);
  EXPECT_EQ(out.calls(), 0);
}

}  // namespace

// The client against a server that misbehaves in every way we know of: each row says what
// the server does, what the request must end with, and a generous wall-time bound that only
// catches hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "NetTestSupport.h"

namespace {

using platform::HttpError;
using testsupport::LoopbackReply;
using Mode = LoopbackReply::Mode;

// One misbehaviour and its expected end. The loop calls setUp first, then adjust on a request that
// already has the fast limits, and check last, on the finished result. The last two default to
// null so that simple rows can leave them out.
struct Row {
  const char* name;
  std::function<std::string(testsupport::LoopbackServer&)> setUp;  // returns the URL to get
  HttpError expected;
  // The status stands even when the request fails later: the trickling row times out with 200
  // because the headers had arrived. It is 0 where no reply came, as with a closed port.
  long status;
  // Used twice: as the limit for polling and as the ceiling on the measured time.
  double boundSeconds;
  std::function<void(platform::HttpRequest&)> adjust = nullptr;
  std::function<void(const platform::HttpResult&)> check = nullptr;
};

// Registers the route before handing out its URL, so a row can do both in one expression and the
// path is answered by the time the request starts.
std::string Serve(testsupport::LoopbackServer& s, const std::string& path, LoopbackReply r) {
  s.Route(path, std::move(r));
  return s.url(path);
}

TEST(HttpMisbehaviour, EachEndsOnceWithItsReason) {
  testsupport::LoopbackServer server;
  testsupport::BlackholeListener blackhole;
  // One client serves all the rows in turn, so a transfer that ended badly must not spoil the next
  // one. Declared last, it is destroyed before the server and the listener.
  platform::HttpClient client;

  const std::vector<Row> rows = {
      {"200 with JSON", [](auto& s) { return Serve(s, "/ok", {.body = R"({"ok":true,"n":3})"}); },
       HttpError::None, 200, 5, nullptr,
       [](const platform::HttpResult& r) { EXPECT_EQ(r.json.value("n", 0), 3); }},
      {"404", [](auto& s) { return Serve(s, "/missing", {.status = 404, .body = R"({"e":1})"}); },
       HttpError::Status, 404, 5, nullptr,
       [](const platform::HttpResult& r) { EXPECT_EQ(r.body, R"({"e":1})") << "the error page is kept"; }},
      {"500", [](auto& s) { return Serve(s, "/boom", {.status = 500, .body = "oops"}); },
       HttpError::Status, 500, 5},
      {"503 with Retry-After",
       [](auto& s) { return Serve(s, "/busy", {.status = 503, .headers = {{"Retry-After", "7"}}}); },
       HttpError::Status, 503, 5, nullptr,
       [](const platform::HttpResult& r) { EXPECT_DOUBLE_EQ(r.retryAfterSeconds, 7); }},
      {"closed port",
       [](auto&) { return "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/x"; },
       HttpError::Connection, 0, 5},
      {"listener that never accepts", [&](auto&) { return blackhole.url("/x"); }, HttpError::Timeout, 0, 5},
      {"accepts and stays silent", [](auto& s) { return Serve(s, "/silent", {.delaySeconds = 30}); },
       HttpError::Timeout, 0, 5},
      {"trickles a byte a second",
       [](auto& s) { return Serve(s, "/trickle", {.body = std::string(100, 'a'), .mode = Mode::Trickle}); },
       HttpError::Timeout, 200, 5},
      {"download under the low-speed limit",
       [](auto& s) { return Serve(s, "/slowfile", {.body = std::string(100, 'a'), .mode = Mode::Trickle}); },
       HttpError::Timeout, 200, 5,
       [](platform::HttpRequest& r) {
         r.reply = platform::ReplyKind::Bytes;
         // Lifted well past the row's five-second bound, so that the total limit cannot be what
         // ends the request. Only the low-speed rule is left to do it: about one byte a second
         // against a floor of 1024, held for one second.
         r.limits.totalTimeoutSeconds = 30;
         r.limits.lowSpeedBytesPerSecond = 1024;
         r.limits.lowSpeedSeconds = 1;
       }},
      // The cap is passed by the server's first 64 KiB chunk, and only a hang may take a
      // minute: on a loaded machine the loopback server may be slow to send, never wrong.
      {"endless body", [](auto& s) { return Serve(s, "/endless", {.mode = Mode::Endless}); },
       HttpError::TooLarge, 200, 60,
       [](platform::HttpRequest& r) {
         // Raised to the row's own bound, so that a slow server still ends in TooLarge and not in
         // a timeout from the fast limits.
         r.limits.totalTimeoutSeconds = 60;
         // 16384 bytes, a quarter of one 64 KiB chunk, so the first chunk already passes it.
         r.limits.maxBodyBytes = 16 * 1024;
       }},
      {"declared length over the cap",
       [](auto& s) { return Serve(s, "/big", {.body = std::string(2 << 20, 'x')}); },
       HttpError::TooLarge, 200, 5},
      {"redirect loop",
       [](auto& s) { return Serve(s, "/loop", {.status = 302, .headers = {{"Location", "/loop"}}}); },
       HttpError::Redirect, 302, 5},
      {"redirect to plain http elsewhere",
       [](auto& s) {
         // Names under .invalid are reserved and never resolve. The expected Redirect error, with
         // the 301 kept as status, therefore shows that the client refused the hop instead of
         // failing to connect.
         return Serve(s, "/away", {.status = 301, .headers = {{"Location", "http://example.invalid/x"}}});
       },
       HttpError::Redirect, 301, 5, nullptr,
       [](const platform::HttpResult& r) { EXPECT_NE(r.reason.find("plain http"), std::string::npos) << r.reason; }},
      {"redirects within limits are followed",
       [](auto& s) {
         // The chain runs from /hop1 by a 302 with an absolute URL to /hop2, then by a 307 with a
         // relative one to /final, so both forms of Location are covered. The result carries the
         // last reply's status, 200.
         Serve(s, "/final", {.body = R"({"at":"final"})"});
         Serve(s, "/hop2", {.status = 307, .headers = {{"Location", "/final"}}});
         return Serve(s, "/hop1", {.status = 302, .headers = {{"Location", s.url("/hop2")}}});
       },
       HttpError::None, 200, 5, nullptr,
       [](const platform::HttpResult& r) { EXPECT_EQ(r.json.value("at", ""), "final"); }},
      {"truncated JSON", [](auto& s) { return Serve(s, "/trunc", {.body = R"({"a":[1,2)"}); },
       HttpError::BadContent, 200, 5},
      {"HTML instead of JSON",
       [](auto& s) { return Serve(s, "/html", {.body = "<html>hi</html>", .contentType = "text/html"}); },
       HttpError::BadContent, 200, 5},
      {"JSON nested too deep", [](auto& s) { return Serve(s, "/deep", {.body = std::string(100000, '[')}); },
       HttpError::BadContent, 200, 5},
      {"empty body where JSON is expected", [](auto& s) { return Serve(s, "/empty", {.body = ""}); },
       HttpError::BadContent, 200, 5},
      {"connection dropped halfway",
       [](auto& s) { return Serve(s, "/drop", {.body = std::string(4000, 'z'), .mode = Mode::DropMidBody}); },
       HttpError::Connection, 200, 5},
      {"plain http to a remote host", [](auto&) { return std::string("http://example.invalid/api"); },
       HttpError::InvalidRequest, 0, 5},
      {"scheme other than http(s)", [](auto&) { return std::string("file:///etc/hostname"); },
       HttpError::InvalidRequest, 0, 5},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    platform::HttpRequest req;
    req.url = row.setUp(server);
    req.limits = nettest::FastLimits();
    // Has to come after the fast limits are set, which would otherwise overwrite the row's own.
    if (row.adjust) row.adjust(req);
    // Fresh for each row. The callback refers to these locals, so the request has to end within
    // this pass of the loop; the wait below sees to that by watching the counter.
    int calls = 0;
    platform::HttpResult seen;
    const auto start = std::chrono::steady_clock::now();
    auto call = client.Start(req, [&](const platform::HttpResult& r) {
      ++calls;
      // Copied, because the checks below run after the callback has returned.
      seen = r;
    });
    ASSERT_TRUE(nettest::PollUntil(client, [&] { return calls > 0; }, row.boundSeconds)) << "hung";
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(took, row.boundSeconds);
    nettest::PollUntil(client, [] { return true; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->isDone());
    EXPECT_EQ(seen.error, row.expected) << platform::ToString(seen.error) << ": " << seen.reason;
    EXPECT_EQ(seen.status, row.status);
    // Ties ok() to the error alone: a reply such as truncated JSON has status 200 and must still
    // not count as ok.
    EXPECT_EQ(seen.ok(), row.expected == HttpError::None);
    if (!seen.ok()) {
      EXPECT_FALSE(seen.reason.empty());
    }
    if (row.check) row.check(seen);
  }
  // Looked at once after the last row, so a transfer that any row left open in the shared client
  // shows up here.
  EXPECT_EQ(client.activeCount(), 0u);
}

}  // namespace

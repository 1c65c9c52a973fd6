// Local routes of the HTTP client: requests to a registered origin are answered in-process,
// through the same checks as network replies, without a socket.
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "NetTestSupport.h"
#include "platform/net/LibCurl.h"
#include "support/LoopbackServer.h"

namespace {

using platform::HttpError;
using platform::LocalReply;
using platform::LocalRequest;

constexpr const char* kOrigin = "https://svc.standin.invalid";

/// Open sockets of this process.
int OpenSockets() {
  int n = 0;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return -1;
  while (dirent* e = readdir(dir)) {
    char target[256] = {};
    const std::string link = std::string("/proc/self/fd/") + e->d_name;
    const ssize_t len = readlink(link.c_str(), target, sizeof target - 1);
    if (len > 0 && std::string_view(target, static_cast<std::size_t>(len)).starts_with("socket:")) ++n;
  }
  closedir(dir);
  return n;
}

/// Whether libcurl is mapped into this process.
bool NetworkLibraryMapped() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("/libcurl") != std::string::npos) return true;
  return false;
}

class LocalRouteTest : public ::testing::Test {
 protected:
  platform::HttpClient client;
};

TEST_F(LocalRouteTest, AnsweredInProcessAsAServerWouldSeeIt) {
  std::vector<LocalRequest> seen;
  client.AddLocalRoute(kOrigin, [&](const LocalRequest& r) {
    seen.push_back(r);
    return LocalReply{.body = R"({"score":42})"};
  });
  const int socketsBefore = OpenSockets();
  int callbacks = 0;
  platform::HttpRequest post;
  post.method = platform::HttpMethod::Post;
  post.url = std::string(kOrigin) + "/scores?mode=story";
  post.query = {{"name", "a b&c"}, {"city", "Hà Nội"}};
  post.headers = {{"cloudToken", "k"}, {"X-Two", "2"}};
  post.body = R"({"text":"Tiếng Việt"})";
  auto call = client.Start(post, [&](const platform::HttpResult&) { ++callbacks; });
  EXPECT_TRUE(seen.empty()) << "asked at the next poll, not inside Start";
  ASSERT_TRUE(nettest::PollUntilDone(client, {call}));
  client.Poll();
  EXPECT_EQ(callbacks, 1);
  ASSERT_TRUE(call->result().ok()) << call->result().reason;
  EXPECT_EQ(call->result().json.value("score", 0), 42);
  EXPECT_EQ(OpenSockets(), socketsBefore) << "no socket opened";

  ASSERT_EQ(seen.size(), 1u);
  const LocalRequest& r = seen[0];
  EXPECT_EQ(r.method, platform::HttpMethod::Post);
  EXPECT_EQ(r.path, "/scores");
  EXPECT_EQ(r.query, (platform::QueryParams{{"mode", "story"}, {"name", "a b&c"}, {"city", "Hà Nội"}}));
  EXPECT_EQ(r.body, post.body);
  ASSERT_GE(r.headers.size(), 3u);
  EXPECT_EQ(r.headers[0].first, "cloudToken");
  EXPECT_EQ(r.headers[1].first, "X-Two");
  EXPECT_EQ(r.headers[2], (std::pair<std::string, std::string>{"Content-Type", "application/json; charset=utf-8"}));
  EXPECT_EQ(r.header("cloudtoken"), "k");
}

TEST_F(LocalRouteTest, BadRepliesFailAsOverTheNetwork) {
  struct Case {
    const char* what;
    platform::LocalHandler handler;
    platform::ReplyKind kind;
    HttpError expected;
  };
  const Case cases[] = {
      {"error status", [](const LocalRequest&) { return LocalReply{.status = 500, .body = R"({"e":1})"}; },
       platform::ReplyKind::Json, HttpError::Status},
      {"not JSON", [](const LocalRequest&) { return LocalReply{.body = "<html></html>", .contentType = "text/html"}; },
       platform::ReplyKind::Json, HttpError::BadContent},
      {"over the cap", [](const LocalRequest&) { return LocalReply{.body = std::string(2048, 'x')}; },
       platform::ReplyKind::Text, HttpError::TooLarge},
      {"never answers", [](const LocalRequest&) { return LocalReply{.delaySeconds = LocalReply::kNever}; },
       platform::ReplyKind::Json, HttpError::Timeout},
      {"a slow handler",
       [](const LocalRequest&) {
         std::this_thread::sleep_for(std::chrono::milliseconds(300));
         return LocalReply{.body = "{}"};
       },
       platform::ReplyKind::Json, HttpError::Timeout},
      {"a handler that throws", [](const LocalRequest&) -> LocalReply { throw std::runtime_error("boom"); },
       platform::ReplyKind::Json, HttpError::Status},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    client.AddLocalRoute(kOrigin, c.handler);
    platform::HttpRequest r;
    r.url = std::string(kOrigin) + "/x";
    r.reply = c.kind;
    r.limits.totalTimeoutSeconds = 0.2;
    r.limits.maxBodyBytes = 1024;
    int callbacks = 0;
    auto call = client.Start(r, [&](const platform::HttpResult&) { ++callbacks; });
    ASSERT_TRUE(nettest::PollUntilDone(client, {call}));
    client.Poll();
    EXPECT_EQ(call->result().error, c.expected) << call->result().reason;
    EXPECT_EQ(callbacks, 1);
  }
}

TEST_F(LocalRouteTest, ADroppedRequestIsNeverAnswered) {
  int asked = 0;
  client.AddLocalRoute(kOrigin, [&](const LocalRequest&) {
    ++asked;
    return LocalReply{.body = "{}"};
  });
  int callbacks = 0;
  {
    auto call = client.GetJson(std::string(kOrigin) + "/x", {}, {}, [&](const platform::HttpResult&) { ++callbacks; });
  }
  client.Poll();
  client.Poll();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(client.activeCount(), 0u);
  EXPECT_TRUE(client.HasLocalRoute(kOrigin));
  client.RemoveLocalRoute(kOrigin);
  EXPECT_FALSE(client.HasLocalRoute(kOrigin));
}

}  // namespace

namespace {

// The network library opens at the first request that goes over the network: a run whose
// requests all go to local routes (a start, the stand-in services) never maps it. Each case runs
// in a fresh process (no library opened by an earlier test), which exits with 1 for a request
// answered plus 2 when libcurl is mapped by then.
TEST(LocalRouteLibrary, TheNetworkLibraryOpensOnlyForARequestOverTheNetwork) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct { const char* name; bool overNetwork; int exitCode; } rows[] = {
      {"local routes only", false, 1},
      {"a loopback server", true, 3},
  };
  for (const auto& r : rows) {
    EXPECT_EXIT(
        {
          testsupport::LoopbackServer server;
          server.Route("/a", testsupport::LoopbackReply{.body = "{}"});
          platform::HttpClient client;
          client.AddLocalRoute(kOrigin, [](const LocalRequest&) { return LocalReply{.body = "{}"}; });
          auto local = client.GetJson(std::string(kOrigin) + "/a");
          nettest::PollUntilDone(client, {local});
          bool answered = local->result().ok();
          if (r.overNetwork) {
            auto remote = client.GetJson(server.url("/a"));
            nettest::PollUntilDone(client, {remote});
            answered = answered && remote->result().ok();
          }
          std::exit((answered ? 1 : 0) + (NetworkLibraryMapped() ? 2 : 0));
        },
        ::testing::ExitedWithCode(r.exitCode), "")
        << r.name;
  }
}

}  // namespace

namespace {

// Opening the network library takes tens of milliseconds, so it opens on a worker thread and
// the frame that made the first request over the network goes on; a request made before it is
// open waits in the client and then goes out, or ends cleanly. Each case runs in a fresh process
// (the library opens once a run), which exits with 1 when the request ended as the row expects,
// plus 2 when the library was opened on another thread than the one making the requests.
TEST(LocalRouteLibrary, TheNetworkLibraryOpensOnAWorkerAndEarlyRequestsWaitForIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  enum class Then { Poll, Cancel, Drop, CloseClient };
  const struct {
    const char* name;
    Then then;
    double totalSeconds;
    HttpError expected;
  } rows[] = {
      {"polled until done: answered", Then::Poll, 10, HttpError::None},
      {"its time runs out while the library opens", Then::Poll, 1e-6, HttpError::Timeout},
      {"cancelled before the library is open", Then::Cancel, 10, HttpError::Cancelled},
      {"dropped by its owner before the library is open: never answered", Then::Drop, 10, HttpError::None},
      {"the client closed before the library is open", Then::CloseClient, 10, HttpError::Cancelled},
  };
  for (const auto& r : rows) {
    EXPECT_EXIT(
        {
          testsupport::LoopbackServer server;
          server.Route("/a", testsupport::LoopbackReply{.body = "{}"});
          auto client = std::make_unique<platform::HttpClient>();
          platform::HttpRequest request;
          request.url = server.url("/a");
          request.limits.totalTimeoutSeconds = r.totalSeconds;
          int callbacks = 0;
          HttpError seen = HttpError::None;
          platform::HttpCall call = client->Start(request, [&](const platform::HttpResult& result) {
            ++callbacks;
            seen = result.error;
          });
          // Start came back before the library was open (nothing was waited for).
          bool ok = !call->isDone();
          switch (r.then) {
            case Then::Poll: ok = ok && nettest::PollUntilDone(*client, {call}) && call->result().error == r.expected; break;
            case Then::Cancel: call->Cancel(); break;
            case Then::Drop: call.reset(); break;
            case Then::CloseClient: client.reset(); break;
          }
          // Whatever it was, the library opens and the client (if still there) goes on polling.
          std::string why;
          while (platform::curl::OpenAhead(&why) == platform::curl::Opening::Pending) std::this_thread::yield();
          for (int i = 0; client && i < 5; ++i) client->Poll();
          if (r.then == Then::Drop) {
            ok = ok && callbacks == 0 && client->activeCount() == 0;
          } else if (r.then != Then::Poll) {
            ok = ok && call->isDone() && call->result().error == r.expected && callbacks <= 1;
            if (r.then == Then::Cancel) ok = ok && callbacks == 1 && seen == r.expected;
          } else {
            ok = ok && callbacks == 1 && seen == r.expected;
          }
          const std::thread::id opener = platform::curl::OpenedOn();
          const bool elsewhere = opener != std::thread::id() && opener != std::this_thread::get_id();
          std::exit((ok ? 1 : 0) + (elsewhere ? 2 : 0));
        },
        ::testing::ExitedWithCode(3), "")
        << r.name;
  }
}

}  // namespace


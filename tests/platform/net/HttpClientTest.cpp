/*
 * Drives the HTTP client against a real loopback server and checks what goes over the wire, what
 * is logged, and how calls end. A request makes progress only while the test polls the client, or
 * steps the engine once the client is attached to it, so tests start calls, pump until a condition
 * holds, then compare the result with the requests the server recorded. Much of the code is about
 * ownership: who holds a call, and whether its callback still runs after a cancel, a dropped
 * handle or the end of the client.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>

#include "NetTestSupport.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using platform::HttpError;
using testsupport::LoopbackReply;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "net-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the XXXXXX, so it needs a writable buffer rather than a
    // literal; path_ takes its own copy before pattern goes away.
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  // Lists the top level only, in whatever order the file system gives, so a comparison with more
  // than one name would need sorting.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    return out;
  }

 private:
  fs::path path_;
};

// Reads in binary so that bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Declared before the client, so it is destroyed after it: the client closes its transfers while
  // the server still exists.
  testsupport::LoopbackServer server;
  platform::HttpClient client;
};

TEST_F(HttpClientTest, QueryValuesArePercentEncodedKeysKeptInOrder) {
  server.Route("/q", LoopbackReply{.body = "{}"});
  auto call = client.GetJson(server.url("/q"), {{"name", "a b&c"}, {"city", "H\xC3\xA0 N\xE1\xBB\x99i"}, {"k", "v"}},
                             {{"cloudToken", "t0ken"}});
  ASSERT_TRUE(nettest::PollUntilDone(client, {call}));
  ASSERT_TRUE(call->result().ok()) << call->result().reason;
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  // The space becomes %20 and the & inside a value %26, so it cannot be read as a separator.
  // Non-ASCII text is escaped byte by byte: the two UTF-8 bytes C3 A0 become %C3%A0.
  EXPECT_EQ(seen[0].target, "/q?name=a%20b%26c&city=H%C3%A0%20N%E1%BB%99i&k=v");
  EXPECT_EQ(seen[0].header("cloudToken"), "t0ken");
  EXPECT_EQ(seen[0].method, "GET");
}

TEST_F(HttpClientTest, FailuresAreLoggedWithoutQueryValuesHeadersOrBodies) {
  testsupport::LogCapture log;
  server.Route("/secret", LoopbackReply{.status = 500, .body = "body-SECRET-3"});
  auto call = client.PostJson(server.url("/secret"), {{"pin", "body-SECRET-2"}}, {{"cloudToken", "header-SECRET-1"}});
  auto get = client.GetJson(server.url("/secret"), {{"token", "query-SECRET-0"}});
  platform::HttpRequest keyed;
  keyed.url = server.url("/callback/path-SECRET-4/x");
  // Here the path itself carries the secret, so this request's failure must be logged without it,
  // whereas the plain /secret path is expected in the log.
  keyed.pathHoldsSecrets = true;
  auto inPath = client.Start(keyed);
  ASSERT_TRUE(nettest::PollUntilDone(client, {call, get, inPath}));
  EXPECT_TRUE(log.Contains("/secret failed"));
  EXPECT_FALSE(log.Contains("path-SECRET-4"));
  // The last entry is a parameter name with its equals sign; it catches a logged query string even
  // if the value were masked.
  for (const char* secret : {"query-SECRET-0", "header-SECRET-1", "body-SECRET-2", "body-SECRET-3", "token="})
    EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(HttpClientTest, AccessKeysGoOnlyToTheOriginTheyWereMeantFor) {
  testsupport::LoopbackServer elsewhere;  // another port: another origin
  elsewhere.Route("/land", LoopbackReply{.body = "{}"});
  server.Route("/land", LoopbackReply{.body = "{}"});
  server.Route("/away", LoopbackReply{.status = 302, .headers = {{"Location", elsewhere.url("/land")}}});
  server.Route("/near", LoopbackReply{.status = 302, .headers = {{"Location", "/land"}}});
  auto away = client.GetJson(server.url("/away"), {}, {{"cloudToken", "k1"}});
  auto near = client.GetJson(server.url("/near"), {}, {{"cloudToken", "k2"}});
  ASSERT_TRUE(nettest::PollUntilDone(client, {away, near}));
  ASSERT_TRUE(away->result().ok()) << away->result().reason;
  ASSERT_TRUE(near->result().ok()) << near->result().reason;
  ASSERT_EQ(elsewhere.requests().size(), 1u);
  EXPECT_EQ(elsewhere.requests()[0].header("cloudToken"), "") << "not sent to another origin";
  // The server also recorded /away and /near, so the loop picks out the request that arrived after
  // the redirect. The flag stays false if no such request came.
  bool keptOnSameOrigin = false;
  for (const auto& r : server.requests())
    if (r.path == "/land") keptOnSameOrigin = r.header("cloudToken") == "k2";
  EXPECT_TRUE(keptOnSameOrigin);
}

TEST_F(HttpClientTest, Utf8JsonBodiesArriveIntactBothWays) {
  // Holds UTF-8 sequences of two, three and four bytes, the last being the emoji.
  const std::string name = "Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i \xF0\x9F\x8E\xB5";  // non-ASCII and an emoji
  server.Route("/player", testsupport::LoopbackServer::Handler([](const testsupport::LoopbackRequest& r) {
    return LoopbackReply{.body = r.body};  // echo
  }));
  auto post = client.PostJson(server.url("/player"), {{"name", name}, {"score", 12}});
  auto put = client.PutJson(server.url("/player"), {{"name", name}});
  ASSERT_TRUE(nettest::PollUntilDone(client, {post, put}));
  ASSERT_TRUE(post->result().ok()) << post->result().reason;
  EXPECT_EQ(post->result().json.value("name", ""), name);
  EXPECT_EQ(put->result().json.value("name", ""), name);
  const auto seen = server.requests();
  ASSERT_EQ(seen.size(), 2u);
  std::vector<std::string> methods{seen[0].method, seen[1].method};
  // The two requests run side by side and may arrive in either order, so the methods are sorted
  // before comparing.
  std::sort(methods.begin(), methods.end());
  EXPECT_EQ(methods, (std::vector<std::string>{"POST", "PUT"}));
  for (const auto& r : seen) {
    EXPECT_EQ(r.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_NE(r.body.find(name), std::string::npos) << "sent as UTF-8, not mangled";
  }
}

TEST_F(HttpClientTest, RequestsRunInParallel) {
  // Every request is held until all of them have arrived: if the client sent them one at a
  // time, the first would give up at the barrier and answer 500.
  constexpr int kCount = 6;
  std::mutex m;
  std::condition_variable cv;
  int arrived = 0;
  server.Route("/barrier", testsupport::LoopbackServer::Handler([&](const testsupport::LoopbackRequest&) {
    std::unique_lock lock(m);
    ++arrived;
    cv.notify_all();
    // wait_for gives up the mutex while it waits, which lets the other handlers count themselves
    // in. It returns the condition's value at the end, so a timeout with only some arrived gives
    // false and a 500.
    const bool all = cv.wait_for(lock, std::chrono::seconds(5), [&] { return arrived >= kCount; });
    return LoopbackReply{.status = all ? 200 : 500, .body = "{}"};
  }));
  std::vector<platform::HttpCall> calls;
  int callbacks = 0;
  for (int i = 0; i < kCount; ++i)
    calls.push_back(client.GetJson(server.url("/barrier"), {{"i", std::to_string(i)}}, {},
                                   [&](const platform::HttpResult&) { ++callbacks; }));
  ASSERT_TRUE(nettest::PollUntilDone(client, calls, 15));
  for (const auto& c : calls) EXPECT_EQ(c->result().status, 200);
  EXPECT_EQ(callbacks, kCount);
}

TEST_F(HttpClientTest, DroppingTheCallStopsTheTransferWithoutCallback) {
  server.Route("/silent", LoopbackReply{.delaySeconds = 30});
  bool called = false;
  {
    auto call = client.GetJson(server.url("/silent"), {}, {}, [&](const platform::HttpResult&) { called = true; });
    // Waits until the server has the request, so the handle is dropped in the middle of a transfer
    // and not before it was sent.
    nettest::PollUntil(client, [&] { return !server.requests().empty(); });
    EXPECT_EQ(client.activeCount(), 1u);
  }
  // The block's end destroyed the test's only handle. The count is already down before another
  // Poll, and the Poll that follows must not bring the callback back.
  EXPECT_EQ(client.activeCount(), 0u);
  client.Poll();
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, CancelEndsOnceWithCancelled) {
  server.Route("/silent", LoopbackReply{.delaySeconds = 30});
  int calls = 0;
  HttpError seen = HttpError::None;
  auto call = client.GetJson(server.url("/silent"), {}, {}, [&](const platform::HttpResult& r) {
    ++calls;
    seen = r.error;
  });
  // The call is done at once, but its callback stays queued until the next Poll. The second Cancel
  // below hits a finished call and must not queue another.
  call->Cancel();
  EXPECT_TRUE(call->isDone());
  EXPECT_EQ(calls, 0) << "callbacks run from Poll, never inside Cancel";
  client.Poll();
  call->Cancel();
  client.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, HttpError::Cancelled);
}

TEST_F(HttpClientTest, SentRequestsAreOwnedByTheClient) {
  server.Route("/ok", LoopbackReply{.body = R"({"v":1})"});
  int calls = 0;
  platform::HttpRequest req;
  req.url = server.url("/ok");
  // No handle is kept here, unlike with GetJson, where losing the handle stops the transfer. With
  // nothing to ask for isDone, the test waits on the callback's counter.
  client.Send(req, [&](const platform::HttpResult& r) {
    ++calls;
    EXPECT_TRUE(r.ok());
  });
  ASSERT_TRUE(nettest::PollUntil(client, [&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(client.activeCount(), 0u);
}

TEST(HttpClientShutdown, DestroyingTheClientEndsOpenCallsWithoutCallbacks) {
  testsupport::LoopbackServer server;
  server.Route("/silent", LoopbackReply{.delaySeconds = 30});
  bool called = false;
  // Declared outside the block so that the handle outlives the client and can be asked for its
  // result afterwards.
  platform::HttpCall call;
  {
    platform::HttpClient client;
    call = client.GetJson(server.url("/silent"), {}, {}, [&](const platform::HttpResult&) { called = true; });
    client.Poll();
    EXPECT_FALSE(call->isDone());
  }
  EXPECT_TRUE(call->isDone()) << "a routine waiting on it resumes";
  EXPECT_EQ(call->result().error, HttpError::Cancelled);
  EXPECT_FALSE(called);
  call->Cancel();  // harmless once the client is gone
}

TEST_F(HttpClientTest, DownloadsWriteAtomicallyAndRefuseWrongContent) {
  TempFolder dir;
  // The eight-byte PNG signature followed by 3000 filler bytes, 3008 in all: recognisable as a
  // picture by its start, though not a decodable one.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\x01');
  server.Route("/pic.png", LoopbackReply{.body = png, .contentType = "image/png"});
  server.Route("/error-page", LoopbackReply{.body = "<html>login</html>", .contentType = "text/html"});
  server.Route("/song.mp3", LoopbackReply{.status = 404, .body = "nope"});

  // The folder "sub" does not exist yet; the download has to create it.
  const fs::path target = dir.path() / "sub" / "banner.png";
  auto ok = client.Download(server.url("/pic.png"), target, platform::ReplyKind::Picture);
  ASSERT_TRUE(nettest::PollUntilDone(client, {ok}));
  ASSERT_TRUE(ok->result().ok()) << ok->result().reason;
  EXPECT_EQ(ok->result().file, target);
  EXPECT_EQ(ReadFile(target), png);

  // A picture download that gets an HTML page, and an audio download that gets a 404,
  // leave the earlier file as it was and no temporary files behind.
  auto html = client.Download(server.url("/error-page"), target, platform::ReplyKind::Picture);
  auto missing = client.Download(server.url("/song.mp3"), dir.path() / "song.mp3", platform::ReplyKind::Audio);
  ASSERT_TRUE(nettest::PollUntilDone(client, {html, missing}));
  EXPECT_EQ(html->result().error, HttpError::BadContent);
  EXPECT_EQ(missing->result().error, HttpError::Status);
  // The reply to a failed download is kept in memory as the body and never reaches the destination
  // path.
  EXPECT_EQ(missing->result().body, "nope");
  EXPECT_EQ(ReadFile(target), png);
  EXPECT_FALSE(fs::exists(dir.path() / "song.mp3"));
  // A temporary file left beside song.mp3 would show up here; the one that banner.png might leave
  // is looked for in "sub" at the end.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"sub"});
  // A destination that cannot be written fails as a file error before anything is fetched.
  std::ofstream(dir.path() / "plain-file") << "x";
  // A regular file stands where the parent folder should be, so the destination's folder cannot be
  // made.
  auto blocked = client.Download(server.url("/pic.png"), dir.path() / "plain-file" / "x.png", platform::ReplyKind::Picture);
  ASSERT_TRUE(nettest::PollUntilDone(client, {blocked}));
  EXPECT_EQ(blocked->result().error, HttpError::File);
  fs::remove(dir.path() / "plain-file");

  std::vector<std::string> inSub;
  for (const auto& e : fs::directory_iterator(dir.path() / "sub")) inSub.push_back(e.path().filename().string());
  EXPECT_EQ(inSub, std::vector<std::string>{"banner.png"});
}

TEST_F(HttpClientTest, TextAndBytesComeBackAsSent) {
  // The explicit length of 4 keeps the zero byte from ending the string: a, 0, b, FF.
  const std::string bytes("a\0b\xFF", 4);
  server.Route("/bytes", LoopbackReply{.body = bytes, .contentType = "application/octet-stream"});
  server.Route("/text", LoopbackReply{.body = "l\xC3\xA0n", .contentType = "text/plain"});
  auto b = client.GetBytes(server.url("/bytes"));
  auto t = client.GetText(server.url("/text"));
  ASSERT_TRUE(nettest::PollUntilDone(client, {b, t}));
  EXPECT_EQ(b->result().body, bytes);
  EXPECT_EQ(t->result().body, "l\xC3\xA0n");
}

// Routines: a request waited on with co_await resumes its routine, and dies with its host.
class HttpRoutineTest : public testsupport::EngineTest {
 protected:
  testsupport::LoopbackServer server;
  platform::HttpClient client;

  // Steps the engine until the condition holds, or gives up after ten seconds. Nothing here calls
  // Poll, so the client must have been attached to the engine first. The condition is tested
  // before the first step, so one that already holds costs no frame.
  bool StepUntil(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
    }
    return true;
  }
};

// The URL and the pointer are taken by value because the coroutine outlives the caller's
// expression; the client is a reference and must outlive the routine. The output tells the endings
// apart: the score, -1 for a reply without one, -2 for a failed request, and the initial 0 if the
// routine never got past the wait.
engine::Routine FetchScore(platform::HttpClient& client, std::string url, std::shared_ptr<int> out) {
  auto call = client.GetJson(std::move(url));
  co_await call;
  *out = call->result().ok() ? call->result().json.value("score", -1) : -2;
}

TEST_F(HttpRoutineTest, AwaitedRequestResumesTheRoutine) {
  client.AttachTo(eng());
  server.Route("/score", LoopbackReply{.body = R"({"score":42})"});
  auto out = std::make_shared<int>(0);
  auto& host = scene().Create("host").AddComponent<engine::Component>();
  host.StartRoutine(FetchScore(client, server.url("/score"), out));
  ASSERT_TRUE(StepUntil([&] { return *out != 0; }));
  EXPECT_EQ(*out, 42);
}

TEST_F(HttpRoutineTest, RequestDiesWithItsHost) {
  client.AttachTo(eng());
  server.Route("/silent", LoopbackReply{.delaySeconds = 30});
  auto out = std::make_shared<int>(0);
  auto& host = scene().Create("host").AddComponent<engine::Component>();
  host.StartRoutine(FetchScore(client, server.url("/silent"), out));
  // Already one before any Step: StartRoutine runs the body up to its first co_await straight
  // away.
  EXPECT_EQ(client.activeCount(), 1u);
  engine::Destroy(&host.gameObject());
  Step(2);
  EXPECT_EQ(client.activeCount(), 0u);
  EXPECT_EQ(*out, 0);
  // The routine held a copy of this pointer, so a count of one shows that its frame was destroyed
  // and not just left suspended.
  EXPECT_EQ(out.use_count(), 1);
}

}  // namespace

/*
 * Tests an analytics sink that appends each event to a file as one JSON line and, when given a
 * collector address, also posts events in batches. The file side runs on real files in a temporary
 * folder, with torn lines and a file-size limit. The network side runs against a local server:
 * events wait in a bounded queue until a full batch, the flush interval or the engine's quit sends
 * them, and the answer decides whether a batch is kept or dropped. The last two tests cover the
 * in-memory recorder and the guard that installs a service for the whole program.
 */
#include "platform/analytics/FileAnalytics.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "../net/NetTestSupport.h"
#include "engine/core/Engine.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/text/Uuid.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::LoopbackReply;

/// Caps the size of files this process writes while it lives (writes past it fail with EFBIG).
class FileSizeLimit {
 public:
  // SIGXFSZ would by default kill the process at the first write past the limit; once it is
  // ignored, the write returns an error that the tested code can handle.
  explicit FileSizeLimit(uintmax_t bytes) : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without special rights.
    rlimit capped = saved_;
    capped.rlim_cur = static_cast<rlim_t>(bytes);
    ok_ = setrlimit(RLIMIT_FSIZE, &capped) == 0;
  }
  ~FileSizeLimit() {
    // The limit is lifted before the signal handling is restored, so no write can meet the cap
    // while the signal is deadly again.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previous_)(int);
  bool ok_ = false;
};

class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and each test
    // gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "analytics-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~AnalyticsTest() override { fs::remove_all(dir_); }

  // The fixture does not create the inner folder, so the code under test has to make it.
  fs::path file() const { return dir_ / "analytics" / "events.jsonl"; }
  // The parse is strict: a damaged line throws and fails the test, where ReadEventLines skips it.
  // A missing file gives an empty list.
  std::vector<json> Lines() const {
    std::vector<json> out;
    std::ifstream in(file());
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  fs::path dir_;
};

TEST_F(AnalyticsTest, EveryEventIsOneLineWithTimeSessionAndOrder) {
  std::string firstSession;
  {
    platform::FileAnalytics a({.file = file()});
    firstSession = a.sessionId();
    a.DesignEvent("IChallengeEvent:OnStartedChallenge:c:1:a:2");
    a.DesignEvent("Ads:ShowAds:NotMain", 1.0f);
    a.ProgressionEvent(platform::ProgressionStatus::Complete, "story_week1", 9100);
    a.AdEvent(platform::AdAction::Show, platform::AdType::Interstitial, "primary", "unit-1");
    // The two escaped bytes are one UTF-8 letter, which must come back from the file unchanged.
    a.ErrorEvent(platform::ErrorSeverity::Warning, "l\xC3\xA0n");
  }
  {
    // A second object on the same file stands for the next run: it appends to the old lines but
    // has a new session id.
    platform::FileAnalytics again({.file = file()});
    EXPECT_NE(again.sessionId(), firstSession);
    again.DesignEvent("Application:Version:0.1.0");
  }
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u) << "a second run appends";
  EXPECT_EQ(lines[0]["id"], "IChallengeEvent:OnStartedChallenge:c:1:a:2") << "sent unchanged";
  EXPECT_FALSE(lines[0].contains("value"));
  EXPECT_FLOAT_EQ(lines[1]["value"].get<float>(), 1.0f);
  EXPECT_EQ(lines[2]["status"], "Complete");
  EXPECT_EQ(lines[2]["score"], 9100);
  EXPECT_EQ(lines[3]["network"], "primary");
  EXPECT_EQ(lines[4]["message"], "l\xC3\xA0n");
  // Only the first five lines belong to the first session. seq counts from 1, and the time has the
  // 20 characters of YYYY-MM-DDThh:mm:ssZ.
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[i]["session"], firstSession);
    EXPECT_EQ(lines[i]["seq"], i + 1);
    EXPECT_EQ(lines[i]["time"].get<std::string>().size(), 20u) << "ISO UTC time";
  }
  EXPECT_TRUE(platform::IsUuid(lines[5]["session"].get<std::string>()));
}

TEST_F(AnalyticsTest, ATornLastLineIsEndedAtTheNextStartAndSkippedByTheReader) {
  {
    platform::FileAnalytics a({.file = file()});
    a.DesignEvent("first");
    a.DesignEvent("second");
  }
  {
    // The text is written without a newline. If the next start did not end this line first, the
    // third event would be joined to it and both would be unreadable.
    std::ofstream torn(file(), std::ios::app | std::ios::binary);
    torn << R"({"id":"cut","sess)";  // what a power cut mid-line leaves
  }
  {
    platform::FileAnalytics again({.file = file()});
    again.DesignEvent("third");
  }
  testsupport::LogCapture log;
  const auto events = platform::ReadEventLines(file());
  ASSERT_EQ(events.size(), 3u) << "the torn line did not glue onto the next event";
  EXPECT_EQ(events[0]["id"], "first");
  EXPECT_EQ(events[1]["id"], "second");
  EXPECT_EQ(events[2]["id"], "third");
  EXPECT_EQ(log.Count("skipped"), 1);
  EXPECT_TRUE(log.Contains("line 3"));

  // Torn at the very end: said to be cut short.
  { std::ofstream(file(), std::ios::app | std::ios::binary) << R"({"id":"la)"; }
  testsupport::LogCapture tail;
  EXPECT_EQ(platform::ReadEventLines(file()).size(), 3u);
  EXPECT_TRUE(tail.Contains("torn"));
}

TEST_F(AnalyticsTest, AWriteThatDoesNotFitLeavesNoPartOfTheLine) {
  {
    platform::FileAnalytics a({.file = file()});
    a.DesignEvent("fits");
  }
  // The first object is gone by now, so this is the size of the file with one whole line.
  const auto before = fs::file_size(file());
  {
    // Past a file-size limit a write fails with EFBIG (the game ignores SIGXFSZ) or writes a
    // part: either way the file must end after the last whole line.
    testsupport::LogCapture log;
    // The cap leaves room for 40 more bytes, while the two ids alone take 200 and 300, so neither
    // event fits.
    FileSizeLimit cap(before + 40);
    ASSERT_TRUE(cap.ok());
    // Declared after the cap, so it is also destroyed, and its file closed, while the limit still
    // holds.
    platform::FileAnalytics a({.file = file()});
    a.DesignEvent(std::string(200, 'x'));
    a.DesignEvent(std::string(300, 'y'));
    EXPECT_EQ(log.Count("writing"), 1) << "said once";
  }
  EXPECT_EQ(fs::file_size(file()), before);
  EXPECT_EQ(platform::ReadEventLines(file()).size(), 1u);
}

TEST_F(AnalyticsTest, CollectorGetsFullBatchesWithTheAccessKey) {
  testsupport::LoopbackServer server;
  server.Route("/collect", LoopbackReply{.body = "ok"});
  platform::HttpClient http;
  platform::FileAnalytics a({.file = file(), .collectorUrl = server.url("/collect"), .accessKey = "k-123", .batchSize = 3},
                            &http);
  // The third event fills a batch and starts the request; the fourth comes after it and stays in
  // the queue.
  for (int i = 0; i < 4; ++i) a.DesignEvent("e" + std::to_string(i));
  ASSERT_TRUE(nettest::PollUntil(http, [&] { return !a.sending(); }));
  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].header("X-Access-Key"), "k-123");
  const json batch = json::parse(seen[0].body);
  ASSERT_EQ(batch["events"].size(), 3u);
  EXPECT_EQ(batch["events"][2]["id"], "e2");
  EXPECT_EQ(batch["session"], a.sessionId());
  EXPECT_EQ(a.pendingCount(), 1u) << "the fourth waits for the next batch";
  // Once the interval is over a batch goes out even if it is not full, here with a single event.
  a.Update(1000);  // the interval has passed
  ASSERT_TRUE(nettest::PollUntil(http, [&] { return !a.sending(); }));
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(a.pendingCount(), 0u);
}

TEST_F(AnalyticsTest, FailedBatchesAreKeptAndSentOnceLater) {
  testsupport::LoopbackServer server;
  int answer = 503;
  std::mutex m;
  // The handler reads answer under the same lock the test uses to change it, as requests are
  // served apart from the test's own flow.
  server.Route("/collect", testsupport::LoopbackServer::Handler([&](const testsupport::LoopbackRequest&) {
    std::lock_guard lock(m);
    return LoopbackReply{.status = answer, .body = "x"};
  }));
  platform::HttpClient http;
  // No file is given: the sink also works with a collector alone.
  platform::FileAnalytics a({.collectorUrl = server.url("/collect"), .batchSize = 2, .flushIntervalSeconds = 10}, &http);
  a.DesignEvent("a");
  a.DesignEvent("b");
  ASSERT_TRUE(nettest::PollUntil(http, [&] { return !a.sending(); }));
  EXPECT_EQ(a.pendingCount(), 2u) << "kept after a 503";
  {
    std::lock_guard lock(m);
    answer = 200;
  }
  a.Update(5);
  EXPECT_FALSE(a.sending()) << "not before the interval";
  a.Update(11);
  ASSERT_TRUE(nettest::PollUntil(http, [&] { return !a.sending(); }));
  EXPECT_EQ(a.pendingCount(), 0u);
  const auto seen = server.requests();
  // Two requests in all: the one answered with 503 and one resend, which begins with the oldest
  // event.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(json::parse(seen[1].body)["events"][0]["id"], "a");
}

TEST_F(AnalyticsTest, RefusedBatchIsDroppedNotRetriedForever) {
  testsupport::LoopbackServer server;
  server.Route("/collect", LoopbackReply{.status = 400, .body = "bad"});
  platform::HttpClient http;
  // A 400 says the collector rejects the content, and sending the same again would not change
  // that. The batch therefore leaves the queue, unlike after a 503. With a batch size of 1 the
  // single event is sent at once.
  platform::FileAnalytics a({.collectorUrl = server.url("/collect"), .batchSize = 1}, &http);
  a.DesignEvent("a");
  ASSERT_TRUE(nettest::PollUntil(http, [&] { return !a.sending(); }));
  EXPECT_EQ(a.pendingCount(), 0u);
}

TEST_F(AnalyticsTest, PendingQueueIsBoundedOldestFirst) {
  platform::HttpClient http;
  // A closed port: every batch fails, the queue keeps only the newest maxPending.
  const std::string url = "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/c";
  // Twelve events never fill a batch of 100, so it is the bound of 5 that sets the count: seven
  // events must have been dropped.
  platform::FileAnalytics a({.collectorUrl = url, .batchSize = 100, .maxPending = 5}, &http);
  for (int i = 0; i < 12; ++i) a.DesignEvent("e" + std::to_string(i));
  EXPECT_EQ(a.pendingCount(), 5u);
}

/// The ids the collector received, over all batches, in order.
std::vector<std::string> CollectedIds(const testsupport::LoopbackServer& server) {
  std::vector<std::string> ids;
  for (const auto& request : server.requests()) {
    const json batch = json::parse(request.body);
    for (const auto& event : batch["events"]) ids.push_back(event["id"]);
  }
  return ids;
}

engine::EngineConfig QuitTestEngine() {
  engine::EngineConfig cfg;
  // The clock advances by fixed steps of 1/60 s, so engine time does not depend on how long the
  // test takes.
  cfg.clock = std::make_unique<engine::VirtualClock>(1.0 / 60.0);
  return cfg;
}

TEST_F(AnalyticsTest, QuitSendsWhatIsStillQueued) {
  struct Case {
    const char* what;
    int events;
    std::size_t batchSize;
  };
  // In the first case nothing has been sent before quit. In the second, e0 to e2 go out with the
  // third event, so quit has to see that request through and then send the remaining four.
  for (const Case c : {Case{"fewer than a batch", 5, 20}, Case{"a batch in flight and more behind it", 7, 3}}) {
    testsupport::LoopbackServer server;
    server.Route("/collect", LoopbackReply{.body = "ok"});
    platform::HttpClient http;
    engine::Engine eng(QuitTestEngine());
    platform::FileAnalytics a({.collectorUrl = server.url("/collect"), .batchSize = c.batchSize}, &http);
    // This ties the sink to the engine's quit, so that Shutdown flushes the queue.
    a.AttachTo(eng);
    std::vector<std::string> sent;
    // emplace_back returns the new string, so the id that is sent and the id that is expected are
    // the same.
    for (int i = 0; i < c.events; ++i) a.DesignEvent(sent.emplace_back("e" + std::to_string(i)));
    eng.Shutdown();  // raises applicationQuit
    // The test does not poll after Shutdown, so the flush must be complete when Shutdown returns.
    EXPECT_EQ(CollectedIds(server), sent) << c.what;
    EXPECT_EQ(a.pendingCount(), 0u) << c.what;
    EXPECT_FALSE(a.sending()) << c.what;
  }
}

TEST_F(AnalyticsTest, QuitGivesUpOnACollectorThatDoesNotTakeTheEvents) {
  testsupport::LoopbackServer silent;  // holds the request open far past the bound
  silent.Route("/collect", LoopbackReply{.body = "ok", .delaySeconds = 60});
  // The two addresses fail in different ways: one takes the request and does not answer in time,
  // the other refuses the connection.
  const std::string urls[] = {silent.url("/collect"),
                              "http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()) + "/c"};
  for (const std::string& url : urls) {
    // The file of the previous address is removed, so the count of five lines below belongs to
    // this round only.
    fs::remove(file());
    testsupport::LogCapture log;
    platform::HttpClient http;
    engine::Engine eng(QuitTestEngine());
    // quitFlushSeconds bounds the wait at quit: 0.3 s here, against an answer delayed by 60 s.
    platform::FileAnalytics a({.file = file(), .collectorUrl = url, .quitFlushSeconds = 0.3}, &http);
    a.AttachTo(eng);
    for (int i = 0; i < 5; ++i) a.DesignEvent("e" + std::to_string(i));
    eng.Shutdown();
    EXPECT_FALSE(a.sending()) << url << ": the unanswered batch is dropped, not left running";
    EXPECT_EQ(a.pendingCount(), 5u) << url;
    EXPECT_TRUE(log.Contains("5 of 5 queued events not sent at quit")) << url;
    EXPECT_EQ(Lines().size(), 5u) << url << ": the file has every event";
  }
}

TEST(AnalyticsRecorder, KeepsTheSameRecordsInOrder) {
  platform::AnalyticsRecorder r;
  r.DesignEvent("x");
  r.ProgressionEvent(platform::ProgressionStatus::Fail, "k", 3);
  r.DesignEvent("y", 2.0f);
  // designIds picks out the design events only, while events keeps all kinds in the order they
  // came, so the progression record is at index 1.
  EXPECT_EQ(r.designIds(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(r.events[1], platform::ProgressionRecord(platform::ProgressionStatus::Fail, "k", 3));
}

}  // namespace

namespace {

TEST(AnalyticsService, InstalledServiceGetsTheEventsUntilItsGuardGoes) {
  // Analytics() can be called with nothing installed, so callers need no check of their own.
  platform::Analytics().DesignEvent("dropped");  // nothing installed: dropped quietly
  // The recorders are declared before the guards and so outlive them; an installed service must
  // not go away before its guard.
  platform::AnalyticsRecorder outer, inner;
  {
    platform::AnalyticsInstallation a(outer);
    platform::Analytics().DesignEvent("one");
    {
      // Guards nest: while this one lives the inner recorder gets the events, and its destructor
      // puts the outer one back.
      platform::AnalyticsInstallation b(inner);
      platform::Analytics().DesignEvent("two");
    }
    platform::Analytics().DesignEvent("three");
  }
  platform::Analytics().DesignEvent("dropped again");
  EXPECT_EQ(outer.designIds(), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(inner.designIds(), (std::vector<std::string>{"two"}));
}

}  // namespace

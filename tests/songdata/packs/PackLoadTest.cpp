// Pack loads through the store: the progress on the loading overlay, failures (error codes and
// bad packs), and loads that overlap.
#include <gtest/gtest.h>

#include <regex>

#include "frame/loading/LoadingTemplates.h"
#include "frame/loading/SceneLoading.h"
#include "PackFixture.h"
#include "support/LogCapture.h"

namespace packtest {
namespace {

// Follows pack loads frame by frame, from the call that starts one to its success or failure
// callback. With the fixture's settings a pack of 1000 bytes arrives at 100 bytes a frame, so a
// few steps leave a load half done; the overlap tests depend on that to join, cancel or destroy it
// in mid-flight. Calls counts the callbacks, and extra frames after the end would reveal one that
// runs twice or too late.
class PackLoadTest : public PackDeliveryTest {
 protected:
  struct Calls {
    int succeeded = 0;
    int failed = 0;
  };
  void Load(const game::SongPtr& song, Calls& calls) {
    // The callbacks hold a reference to the counters and run in later frames, so the Calls object
    // must outlive the load.
    service().LoadPack(*song, [&calls] { ++calls.succeeded; }, [&calls] { ++calls.failed; });
  }
};

TEST_F(PackLoadTest, DownloadShowsItsRisingPercentOnTheLoadingOverlay) {
  game::RegisterLoadingTemplates(eng().templates());
  game::SceneLoading* overlay = game::SceneLoading::Instance();
  ASSERT_NE(overlay, nullptr);
  overlay->StartLoading();
  game::PackAssetDelivery& s = service();
  engine::RoutineHandle h = s.StartRoutine(s.CheckAndDownloadMap(MakeSong("song-b", "week4", false)));
  std::vector<int> percents;
  const std::regex format(R"(Downloading data\.\.\.(\d+)%)");
  // The text is read before each step, so the first sample is the state before any frame has
  // passed. Once the routine ends nothing more is read, which is why the last sample stays below
  // 100.
  for (int i = 0; i < 60 && h.running(); ++i) {
    std::smatch m;
    const std::string text = overlay->shownText();
    ASSERT_TRUE(overlay->isCustomText());
    ASSERT_TRUE(std::regex_match(text, m, format)) << text;
    const int percent = std::stoi(m[1]);
    // Repeated values are dropped so that the size counts distinct steps. A pack takes about ten
    // frames, and a minimum of 8 leaves room for a frame or two without a new value.
    if (percents.empty() || percents.back() != percent) percents.push_back(percent);
    Step();
  }
  EXPECT_FALSE(h.running());
  ASSERT_GE(percents.size(), 8u) << "a ten-frame download shows most of its steps";
  EXPECT_EQ(percents.front(), 0);
  EXPECT_LT(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_TRUE(service().IsLoaded(*MakeSong("song-b", "week4", false)));
}

TEST_F(PackLoadTest, FailedLoadsEndDoneWithoutBundleAndOneLine) {
  WritePack(storeFolder(), "nobundle", {});
  // WritePack makes a complete pack first, and then one file is removed or overwritten. Each pack
  // thus has a single defect and reaches a known stage of the load.
  std::filesystem::remove(storeFolder() / "nobundle" / "bundle.json");
  WritePack(storeFolder(), "badbundle", {});
  std::ofstream(storeFolder() / "badbundle" / "bundle.json") << "{\"assets\": 3";
  WritePack(storeFolder(), "badmanifest", {"s"});
  std::ofstream(storeFolder() / "badmanifest" / "manifest.json") << "[]";
  WritePack(storeFolder(), "nomap", {"another-song"});
  WritePack(storeFolder(), "netfail", {"s"});
  WritePack(storeFolder(), "diskfull", {"s"});
  // These have to be set before the first use of the service, because the fixture creates the
  // store from settings_ at that point.
  settings_.packs["netfail"] = {.failAt = 0.5, .failWith = platform::PackError::NetworkError};
  settings_.packs["diskfull"] = {.failAt = 0, .failWith = platform::PackError::InsufficientStorage};
  const struct {
    const char* pack;
    const char* named;  // in the failure line
  } rows[] = {
      {"netfail", "Couldn't load pack netfail : NetworkError"},
      {"diskfull", "Couldn't load pack diskfull : InsufficientStorage"},
      {"nosuchpack", "Couldn't load pack nosuchpack : PackUnavailable"},
      {"badmanifest", "Couldn't load pack badmanifest : InvalidManifest"},
      {"nobundle", "bundle.json"},
      {"badbundle", "bundle.json"},
      {"nomap", "the pack has no map \"s\""},
  };
  // A bundle opened earlier is closed by every new load.
  ASSERT_TRUE(RunCheck(MakeSong("song-b", "week4", false)));
  // Holding the bundle here keeps the object alive after the service lets go of it, so its open
  // state can still be asked.
  engine::AssetBundlePtr earlier = service().loadedBundle;
  ASSERT_NE(earlier, nullptr);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.pack);
    testsupport::LogCapture log(engine::Log(), spdlog::level::warn);
    Calls calls;
    Load(MakeSong("s", r.pack, false), calls);
    // Checked before any frame is stepped: starting a load closes the old bundle at once, even if
    // the new load then fails.
    EXPECT_FALSE(earlier->isOpen());
    StepUntilDone();
    EXPECT_TRUE(service().isDone);
    EXPECT_EQ(service().loadedBundle, nullptr);
    EXPECT_EQ(service().loadedPackName, "");
    EXPECT_EQ(calls.failed, 1);
    EXPECT_EQ(calls.succeeded, 0);
    EXPECT_EQ(log.Count(r.named), 1);
    EXPECT_EQ(log.Count(""), 1) << "one line, nothing else worth a warning";
    Step(30);
    EXPECT_EQ(calls.failed, 1) << "callbacks run once";
    EXPECT_FALSE(service().IsLoaded(*MakeSong("s", r.pack, false)));
  }
}

TEST_F(PackLoadTest, SamePackTwiceJoinsTheRunningLoad) {
  Calls first, second;
  Load(MakeSong("song-a", "week3", false), first);
  // Three frames bring 300 of the 1000 bytes, so the second call finds the first load still
  // running.
  Step(3);
  Load(MakeSong("song-a", "week3", false), second);
  EXPECT_EQ(service().loadingPackName(), "week3");
  StepUntilDone();
  EXPECT_EQ(counting().requests, 1) << "no second request";
  EXPECT_EQ(first.succeeded, 1);
  EXPECT_EQ(second.succeeded, 1);
  EXPECT_EQ(first.failed + second.failed, 0);
  EXPECT_EQ(service().loadedPackName, "week3");
  Step(30);
  EXPECT_EQ(first.succeeded + second.succeeded, 2);
}

TEST_F(PackLoadTest, AnotherPackCancelsTheRunningLoad) {
  Calls first, second;
  Load(MakeSong("song-a", "week3", false), first);
  Step(3);
  // This goes to the local store directly and so past the counting one. Holding the request lets
  // the test read its status after the service has dropped it.
  const platform::PackRequestPtr firstRequest = store().Request("week3");  // the one in use
  ASSERT_FALSE(firstRequest->isDone());
  Load(MakeSong("song-b", "week4", false), second);
  // No frame has passed since the second load began, so the first caller hears of its failure
  // inside that call.
  EXPECT_EQ(first.failed, 1) << "at once";
  EXPECT_EQ(firstRequest->status(), platform::PackStatus::Canceled);
  EXPECT_FALSE(service().isDone);
  StepUntilDone();
  // Gives the cancelled load more than its remaining download time, in which a late success or a
  // second failure would show.
  Step(30);
  EXPECT_EQ(first.succeeded, 0);
  EXPECT_EQ(first.failed, 1);
  EXPECT_EQ(second.succeeded, 1);
  EXPECT_EQ(second.failed, 0);
  EXPECT_EQ(service().loadedPackName, "week4");
  EXPECT_TRUE(service().IsLoaded(*MakeSong("song-b", "week4", false)));
  EXPECT_FALSE(service().IsLoaded(*MakeSong("song-a", "week3", false)));
  EXPECT_FALSE(store().IsOnDevice("week3"));
}

TEST_F(PackLoadTest, WaitersEndWithTheirOwnLoad) {
  game::PackAssetDelivery& s = service();
  engine::RoutineHandle a = s.StartRoutine(s.CheckAndDownloadMap(MakeSong("song-a", "week3", false)));
  Step(2);
  engine::RoutineHandle b = s.StartRoutine(s.CheckAndDownloadMap(MakeSong("song-b", "week4", false)));
  // One frame is enough for the first waiter to notice the cancellation; it must not stay on until
  // the other pack has arrived.
  Step();
  EXPECT_FALSE(a.running()) << "its load was cancelled";
  EXPECT_TRUE(b.running());
  for (int i = 0; i < 60 && b.running(); ++i) Step();
  EXPECT_FALSE(b.running());
}

TEST_F(PackLoadTest, ClosingThePackKeepsCopiesOnStage) {
  ASSERT_TRUE(RunCheck(MakeSong("song-b", "week4", false)));
  const engine::ObjectTemplatePtr map = service().GetMap(*MakeSong("song-b", "week4", false));
  ASSERT_NE(map, nullptr);
  engine::GameObject* copy = map->Instantiate();
  ASSERT_NE(copy, nullptr);
  // The handle can be asked whether the object still exists, whereas the raw pointer would dangle
  // if closing the pack destroyed the copy.
  const engine::Handle<engine::GameObject> onStage(copy);
  ASSERT_TRUE(RunCheck(MakeSong("song-a", "week3", false)));
  Step(2);
  EXPECT_TRUE(onStage.get()) << "the copy stays";
  EXPECT_EQ(service().GetMap(*MakeSong("song-b", "week4", false)), nullptr) << "the closed pack no longer answers";
  ASSERT_NE(map->Instantiate(), nullptr) << "a template taken earlier still builds for its holder";
}

TEST_F(PackLoadTest, DestroyedServiceStopsItsLoadWithoutCallbacks) {
  Calls calls;
  Load(MakeSong("song-a", "week3", false), calls);
  Step(2);
  // Taken before the service goes, since the request is what shows that its download was cancelled
  // and not left running.
  const platform::PackRequestPtr request = store().Request("week3");
  engine::Destroy(&service().gameObject());
  Step(30);
  EXPECT_EQ(request->status(), platform::PackStatus::Canceled);
  EXPECT_EQ(calls.succeeded + calls.failed, 0);
  // Reads the static handle directly, because the service() helper would call Create() again.
  EXPECT_EQ(game::AssetDeliveryDownload::ins.get(), nullptr);
}

}  // namespace
}  // namespace packtest

/*
 * Runs a network whose outcomes are set by a script for each ad kind, and checks the order and
 * timing of what it reports. The fixture initializes the network and steps two frames, so a test
 * starts with one that is ready. Calls return before their callbacks run; the tests note the
 * frame, step the engine and then compare what arrived. Loads fill a slot for their kind, and a
 * show either uses that ad up or is refused.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using platform::AdKind;
using platform::AdShowEnd;

class AdNetworkTest : public testsupport::EngineTest {
 protected:
  AdNetworkTest() : net(eng(), "primary") {
    // This runs in the constructor body, when initOk already has its initial false, so the
    // callback's value is not overwritten by the member initializer.
    net.Initialize([this](bool ok, const std::string&) { initOk = ok; });
    Step(2);
  }
  uint64_t frame() { return eng().time().frameCount; }

  platform::ScriptedAdNetwork net;
  bool initOk = false;
};

TEST_F(AdNetworkTest, EveryKindAndOutcomeEndsExactlyOnceOnALaterFrame) {
  ASSERT_TRUE(initOk);
  struct Row {
    const char* name;
    platform::AdScript script;
    bool loads;
    AdShowEnd end;
  };
  // The end column holds what Show reports. With no fill there is nothing to show, so the later
  // Show fails as well. An empty script means an ad that fills and is watched to its end. The late
  // fill of 0.2 s takes about 12 frames, well inside the 60 allowed below.
  const Row rows[] = {
      {"no fill", {.fill = false}, false, AdShowEnd::FailedToShow},
      {"show fails", {.showFails = true}, true, AdShowEnd::FailedToShow},
      {"watched", {}, true, AdShowEnd::Completed},
      {"skipped", {.outcome = AdShowEnd::Skipped}, true, AdShowEnd::Skipped},
      {"late fill", {.loadSeconds = 0.2}, true, AdShowEnd::Completed},
  };
  const AdKind kinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen};
  for (const AdKind kind : kinds) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(platform::ToString(kind)) + ": " + row.name);
      // The script has to be in place before the load, because it also decides whether and when
      // the load fills.
      net.Script(kind, row.script);
      int loadCalls = 0;
      bool loaded = false;
      const uint64_t asked = frame();
      uint64_t loadFrame = 0;
      net.Load(kind, "unit", [&](const platform::AdLoadResult& r) {
        ++loadCalls;
        loaded = r.ok;
        loadFrame = frame();
      });
      EXPECT_EQ(loadCalls, 0) << "never inside the call";
      // The loop stops at the first callback and gives up after 60 frames, so a load that never
      // answers fails the assert instead of hanging the test.
      for (int i = 0; i < 60 && loadCalls == 0; ++i) Step();
      ASSERT_EQ(loadCalls, 1);
      EXPECT_GT(loadFrame, asked);
      EXPECT_EQ(loaded, row.loads);
      EXPECT_EQ(net.IsLoaded(kind), row.loads);

      std::vector<std::string> order;
      platform::AdShowResult result;
      const uint64_t shownAt = frame();
      uint64_t endFrame = 0;
      net.Show(kind, {.onPresented = [&] { order.push_back("presented"); },
                      .onPaid = [&](const platform::AdPaidEvent&) { order.push_back("paid"); },
                      .onReward = [&] { order.push_back("reward"); },
                      .onEnd = [&](const platform::AdShowResult& r) {
                        order.push_back("end");
                        result = r;
                        endFrame = frame();
                      }});
      // Even the presented callback must wait for a later frame, so a caller never gets called
      // back while still inside Show.
      EXPECT_TRUE(order.empty());
      // Ten frames run past the end of a default show, so a second end would be caught by the
      // count below.
      Step(10);
      EXPECT_EQ(std::count(order.begin(), order.end(), "end"), 1);
      EXPECT_EQ(order.back(), "end");
      EXPECT_GT(endFrame, shownAt);
      EXPECT_EQ(result.end, row.end);
      // A reward needs both a finished view and a kind that pays one: a skipped Rewarded pays
      // nothing, nor does a completed Interstitial.
      const bool rewarded = row.end == AdShowEnd::Completed && platform::PaysReward(kind);
      EXPECT_EQ(result.rewarded, rewarded);
      EXPECT_EQ(std::count(order.begin(), order.end(), "reward"), rewarded ? 1 : 0);
      if (row.end != AdShowEnd::FailedToShow) {
        EXPECT_EQ(order.front(), "presented");
      } else {
        // A failed show reports its end and nothing else: no presented, paid or reward callback.
        EXPECT_EQ(order, std::vector<std::string>{"end"});
      }
      EXPECT_FALSE(net.IsLoaded(kind)) << "a show uses the ad up";
      EXPECT_FALSE(net.showing());
    }
  }
}

TEST_F(AdNetworkTest, ShowWithoutAnAdOrOverAnotherFails) {
  platform::AdShowResult first, second;
  int ends = 0;
  // Nothing has been loaded yet, so this show fails for want of an ad.
  net.Show(AdKind::Interstitial, {.onEnd = [&](const platform::AdShowResult& r) { ++ends; first = r; }});
  net.Load(AdKind::Rewarded, "r", nullptr);
  net.Load(AdKind::AppOpen, "a", nullptr);
  Step(3);
  // A 30-frame view is still up during the two frames stepped below.
  net.SetDefault(AdKind::Rewarded, {.showFrames = 30});
  net.Show(AdKind::Rewarded, {});
  net.Show(AdKind::AppOpen, {.onEnd = [&](const platform::AdShowResult& r) { ++ends; second = r; }});
  Step(2);
  // Both ends come from the refused shows; the rewarded view has no onEnd and is not counted.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(first.end, AdShowEnd::FailedToShow);
  EXPECT_EQ(second.end, AdShowEnd::FailedToShow);
  EXPECT_NE(second.message.find("another ad"), std::string::npos);
  EXPECT_TRUE(net.IsLoaded(AdKind::AppOpen)) << "a refused show keeps the ad for later";
}

TEST_F(AdNetworkTest, ReleasedOrReplacedLoadsStillReportButHoldNothing) {
  std::vector<int> order;
  // This load takes about 6 frames, so the second one, though asked for later, finishes first and
  // the order becomes 2, 1.
  net.Script(AdKind::Interstitial, {.loadSeconds = 0.1});
  net.Load(AdKind::Interstitial, "i", [&](const platform::AdLoadResult&) { order.push_back(1); });
  net.Load(AdKind::Rewarded, "r", [&](const platform::AdLoadResult&) { order.push_back(2); });
  // The release comes while the load is still under way: its callback must still run, but the ad
  // it brings is not kept.
  net.Release(AdKind::Interstitial);
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(order, (std::vector<int>{2, 1})) << "in the order they finished";
  EXPECT_FALSE(net.IsLoaded(AdKind::Interstitial));
  EXPECT_TRUE(net.IsLoaded(AdKind::Rewarded));
}

TEST_F(AdNetworkTest, BannerHasASizeOnceLoaded) {
  EXPECT_EQ(net.bannerSize(), (std::pair{0, 0}));
  // The request is remembered: once a banner has loaded it becomes visible without a second call.
  net.SetBannerVisible(true);
  EXPECT_FALSE(net.bannerVisible()) << "nothing to show yet";
  net.Load(AdKind::Banner, "b", nullptr);
  Step(2);
  EXPECT_EQ(net.bannerSize(), (std::pair{320, 50}));
  EXPECT_TRUE(net.bannerVisible());
  net.SetBannerVisible(false);
  EXPECT_FALSE(net.bannerVisible());

  // Once the screen is known: its whole width in the 320 x 50 shape, at most 8 % of its height.
  struct Case {
    int w, h;
    std::pair<int, int> size;
  } cases[] = {{1080, 2400, {1080, 169}}, {540, 960, {540, 76}}, {1280, 720, {1280, 57}}};
  // The height is width * 50 / 320 rounded to the nearest pixel, and the cap drops its fraction.
  // For 1080 that is 168.75, so 169, under the cap of 192. For 540 it is 84.4, cut to 76 by the
  // cap of 76.8. For 1280 it is 200, cut to 57 by the cap of 57.6.
  for (const Case& c : cases) {
    net.SetScreenSize(c.w, c.h);
    EXPECT_EQ(net.bannerSize(), c.size) << c.w << "x" << c.h;
  }
}

TEST_F(AdNetworkTest, UninitialisedNetworkLoadsNothing) {
  platform::ScriptedAdNetwork other(eng(), "secondary");
  // The failure is set before Initialize, which then reports this message to its callback.
  other.FailInitialize("no game id");
  // ok and load.ok both start as true, so the checks for false also prove that the callbacks ran.
  bool ok = true;
  std::string msg;
  other.Initialize([&](bool o, const std::string& m) { ok = o; msg = m; });
  platform::AdLoadResult load{true, {}};
  other.Load(AdKind::Interstitial, "i", [&](const platform::AdLoadResult& r) { load = r; });
  Step(3);
  EXPECT_FALSE(ok);
  EXPECT_EQ(msg, "no game id");
  EXPECT_FALSE(load.ok);
  EXPECT_FALSE(other.initialized());
}

}  // namespace

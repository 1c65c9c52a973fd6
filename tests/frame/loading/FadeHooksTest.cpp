// The fade overlay around waits of other services: interstitials (up behind a shown ad, gone
// when it closes or when none shows), rewarded ads with hideFade, and a song getting ready.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/state/GameStatic.h"
#include "frame/views/AdsManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "support/EngineFixture.h"
#include "support/AdsFixture.h"

namespace {

namespace fs = std::filesystem;
using game::AlphaLoading;
using platform::AdKind;
using platform::AdScript;

// The network is scripted, with no second one behind it, so each test decides whether an ad fills
// and how many frames it stays up.
class FadeHooksTest : public testsupport::EngineTest {
 protected:
  FadeHooksTest() : tweens_(eng()), primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_) {
    game::RegisterLoadingTemplates(eng().templates());
    eng().scenes().Register("Screen", [](engine::Scene&) {});
    eng().scenes().LoadScene("Screen");
    Step(1);
  }
  // The script is set first, so it is in place during the frames FreshAdsManager steps through the
  // callback.
  void Offer(AdKind kind, AdScript script) {
    primary_.SetDefault(kind, script);
    testsupport::FreshAdsManager([this](int n) { Step(n); });
  }
  // Gives -1 when no overlay exists, so a missing one can't pass for one at alpha 0.
  static float Alpha() { return AlphaLoading::Existing() ? AlphaLoading::Existing()->backgroundAlpha() : -1; }

  engine::TweenManager tweens_;
  // Declaration order matters: nets_ points at primary_ and installNets_ is built from nets_.
  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
};

// At 60 frames a second the 0.5 s fade takes 30 frames, so it is complete at frame 40 while the
// 60-frame ad is still up; at frame 70 the ad has closed.
TEST_F(FadeHooksTest, InterstitialShownDimsBehindItUntilItCloses) {
  Offer(AdKind::Interstitial, AdScript{.showFrames = 60});
  int closed = 0;
  bool shown = false;
  game::AdsManager::ShowAdsAndLoading(false, [&](bool s) { shown = s; }, [&] { ++closed; });
  ASSERT_TRUE(shown);
  Step(40);
  EXPECT_NEAR(Alpha(), 1, 1e-3) << "faded in over 0.5 s behind the ad";
  EXPECT_EQ(closed, 0);
  Step(30);
  EXPECT_EQ(closed, 1);
  Step(40);
  EXPECT_EQ(AlphaLoading::Existing(), nullptr) << "faded out and gone once the ad closed";
}

TEST_F(FadeHooksTest, NoInterstitialEndsAFadeThatIsUpAndMakesNone) {
  Offer(AdKind::Interstitial, AdScript{.fill = false});
  struct Case {
    const char* name;
    bool fadeUp;
  };
  for (const Case c : {Case{"nothing up", false}, Case{"fade up", true}}) {
    SCOPED_TRACE(c.name);
    if (c.fadeUp) {
      AlphaLoading::Instance()->StartLoading(0.5f);
      Step(40);
    }
    // A false result adds 1 and a true one 10, so a sum of 1 means a single false call.
    int results = 0, closed = 0;
    game::AdsManager::ShowAdsAndLoading(true, [&](bool s) { results += s ? 10 : 1; }, [&] { ++closed; });
    EXPECT_EQ(results, 1);
    Step(40);
    EXPECT_EQ(AlphaLoading::Existing(), nullptr);
    EXPECT_EQ(closed, 0);
  }
}

TEST_F(FadeHooksTest, RewardedAdEndsTheFadeAfterItsCallbackOnlyWithHideFade) {
  struct Case {
    const char* name;
    bool fills;
    bool hideFade;
  };
  for (const Case c : {Case{"watched, hide", true, true}, Case{"watched, keep", true, false},
                       Case{"none, hide", false, true}, Case{"none, keep", false, false}}) {
    SCOPED_TRACE(c.name);
    primary_.Release(AdKind::Rewarded);
    Offer(AdKind::Rewarded, AdScript{.fill = c.fills});
    AlphaLoading::Instance()->StartLoading(0.5f);
    Step(40);
    int outcomes = 0;
    int percentAtCallback = -1;
    // Serves both outcomes, so a count of 1 means just one of the two callbacks ran, once.
    // EndLoading sets the percent to 100, so a lower number shows the fade had not yet been told
    // to end.
    const auto record = [&] {
      ++outcomes;
      percentAtCallback = AlphaLoading::Existing()->percent();
    };
    game::AdsManager::ShowRewardedAd(record, record, nullptr, c.hideFade);
    Step(10);
    EXPECT_EQ(outcomes, 1);
    EXPECT_LT(percentAtCallback, 100) << "the callback runs before the fade ends";
    Step(40);
    EXPECT_EQ(AlphaLoading::Existing() == nullptr, c.hideFade);
    // A kept overlay would carry its percent into the next case, so it is ended here with no fade
    // time.
    if (AlphaLoading* left = AlphaLoading::Existing()) left->EndLoading(0);
    Step(2);
  }
}

class SongWaitFadeTest : public FadeHooksTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("fade-song-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "MusicData");
    previous_ = game::GameStatic::Files();
    game::GameStatic::Files() = game::SongFiles{root_, root_, {}};
  }
  void TearDown() override {
    game::GameStatic::Files() = previous_;
    // The static pointer would otherwise outlive this test's world.
    game::GameStatic::ins = nullptr;
    fs::remove_all(root_);
  }
  static game::SongPtr Song(const char* id) {
    auto s = std::make_shared<game::Song>();
    s->id = id;
    s->fileId = id;
    return s;
  }
  // Writes the two files that let the wait succeed. Both streams are temporaries, so each file is
  // closed by the end of its statement.
  void Arrive(const char* id) {
    std::ofstream(root_ / (std::string(id) + ".json")) << "{}";
    std::ofstream(root_ / "MusicData" / (std::string(id) + "_Inst.mp3")) << "x";
  }
  game::GameStatic& Host() { return scene().Create("static").AddComponent<game::GameStatic>(); }

  fs::path root_;
  game::SongFiles previous_;
};

TEST_F(SongWaitFadeTest, FadeIsUpWhileWaitingAndEndsBeforeEitherCallback) {
  struct Case {
    const char* name;
    bool arrives;
  };
  for (const Case c : {Case{"ready", true}, Case{"given up", false}}) {
    SCOPED_TRACE(c.name);
    // Each case has its own id, or the second would find the files the first one wrote.
    const std::string id = std::string("wait") + (c.arrives ? "1" : "2");
    int ready = 0, failed = 0, percentAtCallback = -1;
    const auto note = [&](int& n) {
      return [&] {
        ++n;
        percentAtCallback = AlphaLoading::Existing() ? AlphaLoading::Existing()->percent() : -1;
      };
    };
    Host().PlaySong(Song(id.c_str()), note(ready), note(failed));
    Step(60);
    EXPECT_NEAR(Alpha(), 1, 1e-3) << "up while the files are missing";
    if (c.arrives) Arrive(id.c_str());
    // Giving up takes far longer than finding the files: 620 frames are a little over 10 s.
    Step(c.arrives ? 40 : 620);
    EXPECT_EQ(ready, c.arrives ? 1 : 0);
    EXPECT_EQ(failed, c.arrives ? 0 : 1);
    // It also shows the overlay still existed, fading out, since a missing one would have left -1.
    EXPECT_EQ(percentAtCallback, 100) << "ended before the callback";
    Step(40);
    EXPECT_EQ(AlphaLoading::Existing(), nullptr);
  }
}

// The files never arrive, so destroying the host is what ends the fade here.
TEST_F(SongWaitFadeTest, FadeEndsWhenTheHostGoes) {
  game::GameStatic& host = Host();
  host.PlaySong(Song("never"), [] {}, [] {});
  Step(40);
  ASSERT_NE(AlphaLoading::Existing(), nullptr);
  eng().world().Destroy(&host.gameObject());
  Step(40);
  EXPECT_EQ(AlphaLoading::Existing(), nullptr);
}

}  // namespace

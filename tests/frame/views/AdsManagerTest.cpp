#include <gtest/gtest.h>

#include "frame/views/AdsManager.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdKind;
using platform::AdScript;
using platform::AdShowEnd;

class AdsManagerTest : public testsupport::EngineTest {
 protected:
  AdsManagerTest() : primary_(eng(), "primary"), nets_{&primary_, nullptr}, installNets_(nets_), installAnalytics_(recorder_) {}

  struct Outcomes {
    int success = 0, fail = 0, skip = 0;
    int total() const { return success + fail + skip; }
  };

  Outcomes Rewarded() {
    Outcomes o;
    game::AdsManager::ShowRewardedAd([&] { ++o.success; }, [&] { ++o.fail; }, [&] { ++o.skip; });
    Step(10);
    return o;
  }

  void LoadRewarded(AdScript script) {
    primary_.Release(AdKind::Rewarded);  // drop the one reloaded after the last show
    primary_.Script(AdKind::Rewarded, script);
    game::AdsManager::RequestAll();
    Step(3);
  }

  platform::ScriptedAdNetwork primary_;
  platform::AdNetworkSet nets_;
  platform::AdNetworksInstallation installNets_;
  platform::AnalyticsRecorder recorder_;
  platform::AnalyticsInstallation installAnalytics_;
};

TEST_F(AdsManagerTest, RewardedOutcomesAreExactlyOne) {
  primary_.SetDefault(AdKind::RewardedInterstitial, AdScript{.fill = false});
  primary_.SetDefault(AdKind::Interstitial, AdScript{.fill = false});

  LoadRewarded(AdScript{.outcome = AdShowEnd::Completed});
  Outcomes watched = Rewarded();
  EXPECT_EQ(watched.success, 1);
  EXPECT_EQ(watched.total(), 1);

  LoadRewarded(AdScript{.outcome = AdShowEnd::Skipped});
  Outcomes skipped = Rewarded();
  EXPECT_EQ(skipped.skip, 1);
  EXPECT_EQ(skipped.total(), 1);

  primary_.SetDefault(AdKind::Rewarded, AdScript{.fill = false});
  primary_.Release(AdKind::Rewarded);  // the one reloaded after the last show
  Step(5);
  Outcomes none;
  game::AdsManager::ShowRewardedAd([&] { ++none.success; }, [&] { ++none.fail; }, [&] { ++none.skip; });
  EXPECT_EQ(none.fail, 1) << "nothing to show fails at once";
  Step(10);
  EXPECT_EQ(none.total(), 1);
  const auto ids = recorder_.designIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "Ads:FailedShow:RewardedVideo"), ids.end());
}

TEST_F(AdsManagerTest, InterstitialReportsShownOrNot) {
  primary_.SetDefault(AdKind::Interstitial, AdScript{.fill = false});
  std::vector<bool> results;
  int closed = 0;
  game::AdsManager::ShowAdsAndLoading(true, [&](bool shown) { results.push_back(shown); }, [&] { ++closed; });
  EXPECT_EQ(results, std::vector<bool>{false});

  primary_.SetDefault(AdKind::Interstitial, AdScript{});
  game::AdsManager::RequestAll();
  Step(3);
  game::AdsManager::ShowAdsAndLoading(false, [&](bool shown) { results.push_back(shown); }, [&] { ++closed; });
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_EQ(closed, 0);
  Step(10);
  EXPECT_EQ(closed, 1);
  const auto ids = recorder_.designIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "Ads:ShowAds:NotMain"), ids.end());
}

}  // namespace

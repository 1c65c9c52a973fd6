// The promotion slots against the banner service's routes: when they fetch and when the cache
// serves, what they show and report, paging, clicks and the force-update notice.
#include "services/banners/cloud/CloudAdsBannerController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/storage/AdsBannerStorage.h"
#include "frame/ui/popups/PopupKit.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "services/banners/cloud/CloudAdsBanner.h"
#include "services/banners/cloud/CloudAdsBannerItemController.h"
#include "services/banners/cloud/CloudBannerSlots.h"
#include "songdata/download/ImageLoader.h"
#include "services/banners/CloudBannerFixture.h"

namespace {

using game::CloudAdsBannerItemController;
using nlohmann::json;
using namespace std::chrono_literals;

// Reduces slots and reports to plain strings, so that a test can compare what is on screen with
// what the service was told.
class CloudAdsBannerControllerTest : public testsupport::CloudBannerTest {
 protected:
  // A hidden slot and a slot without a current banner both read as an empty string, so comparing
  // with an id also proves that the slot is visible.
  static std::string Shown(const CloudAdsBannerItemController& item) {
    if (!item.shown() || !item.current) return "";
    return item.current->Id;
  }
  static std::string TextOf(const CloudAdsBannerItemController& item) {
    const engine::ui::Text* text = item.content.get();
    return text ? text->text() : "";
  }
  // One entry stands for one report, not one banner: a report covering two slots reads "h2,u1".
  // Entries keep the order in which the server received them.
  std::vector<std::string> ViewedIds() const {
    std::vector<std::string> ids;
    for (const json& v : routes.Views()) ids.push_back(v.value("rawBannerIds", ""));
    return ids;
  }
};

// The cached and the served banner carry different ids, so the id on screen tells which source was
// used, independently of the request count and the log line.
TEST_F(CloudAdsBannerControllerTest, TheCacheServesWhileFreshAndEveryDoubtfulCacheFetches) {
  const json cachedBanner = Banner("cached", "home-banner");
  const json fetchedBanner = Banner("fetched", "home-banner");
  struct Case {
    const char* what;
    std::function<void()> cache;
    bool fetches;
  };
  // The text is captured by value because the returned function runs later, in the loop, when this
  // parameter is gone.
  const auto raw = [this](std::string text) { return [this, text] { prefs.SetString("AdsBannersCacheKey", text); }; };
  const auto dated = [&](std::string date) {
    json c = List({cachedBanner});
    c["savedDate"] = date;
    return raw(c.dump());
  };
  // The fixture sets the limit to 24 hours, and reaching it already counts as expired: 23 h is
  // served, 24 h is fetched. A date ahead of the clock is not trusted either, since it would
  // otherwise stay fresh for longer than the limit.
  const Case cases[] = {
      {"nothing cached", [] {}, true},
      {"stamped 23 h ago", [&] { Cache({cachedBanner}, 23h); }, false},
      {"stamped 24 h ago", [&] { Cache({cachedBanner}, 24h); }, true},
      {"unparsable date", dated("yesterday"), true},
      {"empty date", dated(""), true},
      {"2 h in the future", dated(platform::ToIsoUtc(game::GameClock::Now() + 2h)), true},
      {"not JSON", raw("{\"banners\": [ oops"), true},
  };
  routes.SetList(List({fetchedBanner}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fetching case leaves a fresh cache behind; without this the following case could start
    // from it.
    prefs.DeleteKey("AdsBannersCacheKey");
    c.cache();
    // The request counter runs on through all cases, so only the difference belongs to this one.
    const int before = routes.listRequests();
    testsupport::LogCapture log;
    game::CloudAdsBannerController& controller = HomeScreen();
    Settle();
    EXPECT_EQ(routes.listRequests() - before, c.fetches ? 1 : 0);
    ASSERT_TRUE(controller.homeAdsBanner);
    EXPECT_EQ(Shown(*controller.homeAdsBanner), c.fetches ? "fetched" : "cached");
    EXPECT_EQ(log.Contains("LOAD BANNER FROM CACHE"), !c.fetches);
    if (c.fetches) {
      // Reads the stored text back through the same path a next start takes, which proves that the
      // fetched list was written with a date that counts as fresh.
      const auto kept = game::CloudAdsBannerCollection::FromCache(prefs.GetString("AdsBannersCacheKey"));
      ASSERT_EQ(kept.banners.size(), 1u) << "the cache is replaced";
      EXPECT_EQ(kept.banners[0].id, "fetched");
      EXPECT_FALSE(kept.Expired(game::GameClock::Now(), 24));
    }
  }
}

TEST_F(CloudAdsBannerControllerTest, OurStampCountsNotTheServersDate) {
  // With this date kept as sent, the cache would be far past 24 hours and the second start would
  // fetch again.
  json reply = List({Banner("old-date", "home-banner")});
  reply["savedDate"] = "2000-01-01";
  routes.SetList(reply);
  HomeScreen();
  Settle();
  ASSERT_EQ(routes.listRequests(), 1);
  testsupport::LogCapture log;
  // Loads the screen anew with a new controller; the preferences are the only thing carrying the
  // list over.
  game::CloudAdsBannerController& again = HomeScreen();
  Settle();
  EXPECT_EQ(routes.listRequests(), 1) << "the next start uses the cache";
  EXPECT_TRUE(log.Contains("LOAD BANNER FROM CACHE"));
  EXPECT_EQ(Shown(*again.homeAdsBanner), "old-date");
}

// An expired cache is no fallback: at 30 hours against a limit of 24 its banners stay hidden even
// though the service gives nothing better, and no view is reported for them.
TEST_F(CloudAdsBannerControllerTest, AFailedFetchOfAnExpiredCacheHidesTheSlots) {
  Cache({Banner("stale", "home-banner"), Banner("card", "home-fullscreen")}, 30h);
  routes.Refuse(testsupport::LoopbackReply{.status = 500, .body = R"({"success":false})"});
  testsupport::LogCapture log;
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  EXPECT_TRUE(log.Contains("Could not get banner"));
  EXPECT_FALSE(controller.homeAdsBanner->shown());
  EXPECT_FALSE(controller.fullScreenAdsBanner->shown());
  EXPECT_FALSE(controller.forceUpdateBanner->shown());
  EXPECT_TRUE(routes.Views().empty());
}

TEST_F(CloudAdsBannerControllerTest, NothingIsFetchedBeforeTheRemoteValuesOrWhileASwitchSaysNo) {
  routes.SetList(List({Banner("h", "home-banner")}));
  // Points at the setting itself, so one loop can turn each switch and put it back before the next
  // case.
  struct Case {
    const char* what;
    int* value;
    int setting;
  };
  const Case cases[] = {
      {"online services off (ISCLLAPI 0)", &game::GameConfig::onlineServicesEnabled, 0},
      {"promotions off (ISSHADSPU 0)", &game::GameConfig::showPromoBanners, 0},
      {"house banners on (UNAB 1)", &game::GameConfig::useHouseBanners, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int saved = *c.value;
    *c.value = c.setting;
    game::CloudAdsBannerController& controller = HomeScreen();
    Settle();
    *c.value = saved;
    // The controller got past waiting for the remote values, so it is the switch that keeps the
    // slot empty here, not a start that never happened.
    EXPECT_TRUE(controller.started);
    EXPECT_FALSE(controller.homeAdsBanner->shown());
  }
  // Checked once after the loop: the total over all three cases has to be zero.
  EXPECT_EQ(routes.listRequests(), 0);

  platform::FixedRemoteConfig notReady({}, false);
  game::RemoteConfig::SetSource(&notReady);
  // The remote values already became ready in the loop above, so changing the source is not
  // enough; the flag must be cleared too, or the new controller would start at once.
  game::RemoteConfig::ins->isLoad = false;
  game::CloudAdsBannerController& waiting = HomeScreen();
  Settle();
  EXPECT_FALSE(waiting.started) << "waits for the remote values";
  EXPECT_FALSE(waiting.homeAdsBanner->shown());
  EXPECT_EQ(routes.listRequests(), 0);
  // Raising the flag is all it takes: the controller that was already waiting goes on by itself,
  // with no new scene.
  game::RemoteConfig::ins->isLoad = true;
  Settle();
  EXPECT_EQ(Shown(*waiting.homeAdsBanner), "h");
}

TEST_F(CloudAdsBannerControllerTest, SlotsShowTheirKindAndOneViewReportNamesWhatShows) {
  // h1 stands first in the list, so marking it clicked is what moves h2 to the front.
  game::AdsBannerStorage().MarkClicked("h1");
  // The update asks for 3.7.10 while the fixture's game is 3.7.2. It shows because the parts
  // compare as numbers, 10 above 2; compared as text, 3.7.10 would come first. The banner of the
  // unknown kind "weather" must turn up in no slot and no report.
  routes.SetList(List({Banner("h1", "home-banner"), Banner("h2", "home-banner"), Banner("s1", "support"),
                       Banner("u1", "force-update", {{"gameVersion", "3.7.10"}, {"gamePackageIds", {"com.tempoclash.game"}}}),
                       Banner("z1", "weather")}));
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  EXPECT_FALSE(controller.fullScreenAdsBanner->shown()) << "no full-screen banner: hidden";
  EXPECT_EQ(Shown(*controller.homeAdsBanner), "h2") << "unclicked first";
  EXPECT_EQ(TextOf(*controller.homeAdsBanner), "Play h2");
  EXPECT_EQ(Shown(*controller.forceUpdateBanner), "u1");
  // Both visible slots share a single report, the home banner ahead of the update. h1 is missing
  // because only the page on screen counts, not the rest of the slot's list.
  EXPECT_EQ(ViewedIds(), (std::vector<std::string>{"h2,u1"})) << "the home screen has no support slot";
  const json view = routes.Views().at(0);
  EXPECT_EQ(view.value("gamePackageId", ""), "com.tempoclash.game");
  EXPECT_EQ(view.value("os", ""), "android");

  // The support panel's controller has only its slot.
  engine::GameObject& slot = engine::ui::CreateRect(*scene().Find("Canvas"), "SupportSlot").gameObject();
  engine::ui::RectOf(slot).Place({0.5f, 0.5f}, {472, 110});
  game::CloudAdsBannerController& support = game::AddSupportCloudBanner(slot, game::popups::PopupKit{});
  Settle();
  EXPECT_EQ(Shown(*support.supportAdsBanner), "s1");
  // The support controller sends a report of its own, so its banner is the last entry and not part
  // of the home screen's.
  EXPECT_EQ(ViewedIds().back(), "s1");
}

TEST_F(CloudAdsBannerControllerTest, AnUpdateThatShouldNotShowIsNeitherShownNorReported) {
  // Each update fails on one condition only: "same" is for this game but asks for the version it
  // already has, "other" asks for a higher version but names another package.
  routes.SetList(List({Banner("f1", "home-fullscreen"),
                       Banner("same", "force-update", {{"gameVersion", "3.7.2"}, {"gamePackageIds", {"com.tempoclash.game"}}}),
                       Banner("other", "force-update", {{"gameVersion", "9"}, {"gamePackageIds", {"com.other.game"}}})}));
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  EXPECT_EQ(Shown(*controller.fullScreenAdsBanner), "f1");
  EXPECT_FALSE(controller.forceUpdateBanner->shown());
  // The report follows what is visible, so a banner held back by its own rule is not counted as
  // seen.
  EXPECT_EQ(ViewedIds(), (std::vector<std::string>{"f1"}));
}

TEST_F(CloudAdsBannerControllerTest, PagingWrapsBothWaysAndReportsEachBanner) {
  routes.SetList(List({Banner("a", "home-banner"), Banner("b", "home-banner"), Banner("c", "home-banner")}));
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  CloudAdsBannerItemController& item = *controller.homeAdsBanner;
  ASSERT_TRUE(item.btnNext && item.btnPrev);
  EXPECT_TRUE(item.btnNext->gameObject().activeSelf());
  std::vector<std::string> pages;
  // Presses the real button, so its wiring to the paging is tested too, then notes the page now on
  // screen.
  const auto press = [&](engine::Handle<engine::ui::Button>& button) {
    button->Press();
    pages.push_back(Shown(item));
  };
  press(item.btnPrev);  // from the first page: the last
  press(item.btnNext);
  press(item.btnNext);
  press(item.btnNext);
  press(item.btnNext);  // past the last: the first again
  EXPECT_EQ(pages, (std::vector<std::string>{"c", "a", "b", "c", "a"}));
  Settle();
  std::vector<std::string> viewed = ViewedIds();  // the server takes reports in any order
  std::sort(viewed.begin(), viewed.end());
  // Six reports: one for "a" when the slot first showed, then one for each press, c, a, b, c, a.
  // That makes three of a, one of b and two of c; a page seen again is reported again.
  EXPECT_EQ(viewed, (std::vector<std::string>{"a", "a", "a", "b", "c", "c"}));

  // The new list is built from the item's own first banner before Show() runs, so replacing the
  // item's banners cannot pull it away.
  item.Show(game::CloudBannerList{item.banners.front()});
  EXPECT_FALSE(item.btnNext->gameObject().activeSelf()) << "one banner: no paging";
  item.Next();
  EXPECT_EQ(Shown(item), "a") << "one banner stays";
  item.Show(game::CloudBannerList{});
  EXPECT_FALSE(item.shown()) << "an empty list hides the slot";
  // With no banners there is no page to wrap to, so paging must leave the slot hidden.
  item.Previous();
  EXPECT_FALSE(item.shown());
}

TEST_F(CloudAdsBannerControllerTest, AClickIsRememberedReportedRecordedAndOpensOnlyHttpsLinks) {
  platform::AnalyticsRecorder analytics;
  platform::AnalyticsInstallation analyticsInstalled{analytics};
  // "plain" differs from the others by its http address, which replaces the https one that
  // Banner() fills in.
  routes.SetList(List({Banner("safe", "home-banner"),
                       Banner("plain", "home-banner", {{"url", "http://games.example.org/plain"}}),
                       Banner("up", "force-update", {{"gameVersion", "4"}, {"gamePackageIds", {"com.tempoclash.game"}}})}));
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  CloudAdsBannerItemController& home = *controller.homeAdsBanner;
  home.btnClick->Press();
  // The slot starts at "safe"; one step on brings "plain" under the same click button.
  home.Next();
  home.btnClick->Press();
  controller.forceUpdateBanner->btnClick->Press();
  Settle();

  game::AdsBannerStorage storage;
  EXPECT_TRUE(storage.IsClicked("safe"));
  // Remembering and reporting a click do not depend on the link: "plain" is marked and counted
  // although its address is never opened.
  EXPECT_TRUE(storage.IsClicked("plain"));
  EXPECT_FALSE(storage.IsClicked("up")) << "the update keeps asking";
  EXPECT_EQ(device.opened, (std::vector<std::string>{"https://games.example.org/safe", "https://games.example.org/up"}))
      << "the http link is refused";
  std::vector<std::string> clicked;
  for (const json& c : routes.Clicks()) clicked.push_back(c.value("bannerId", ""));
  // Reports may reach the server in any order, so the ids are sorted before comparing.
  std::sort(clicked.begin(), clicked.end());
  EXPECT_EQ(clicked, (std::vector<std::string>{"plain", "safe", "up"}));
  EXPECT_EQ(routes.Clicks().at(0).value("gamePackageId", ""), "com.tempoclash.game");
  // The event names the kind of banner, not its id, so the two home clicks give two equal entries.
  EXPECT_EQ(analytics.designIds(), (std::vector<std::string>{"BannerAds:Click-home-banner", "BannerAds:Click-home-banner",
                                                             "BannerAds:Click-force-update"}));

  // The next start lists the clicked ones last.
  prefs.DeleteKey("AdsBannersCacheKey");
  // The cache was removed just above because it is still fresh and would hide this new list.
  routes.SetList(List({Banner("safe", "home-banner"), Banner("plain", "home-banner"), Banner("new", "home-banner")}));
  game::CloudAdsBannerController& again = HomeScreen();
  Settle();
  std::vector<std::string> order;
  for (const auto& b : again.homeAdsBanner->banners) order.push_back(b->Id);
  // Clicked banners move behind the unclicked one but keep the list's order among themselves,
  // "safe" before "plain".
  EXPECT_EQ(order, (std::vector<std::string>{"new", "safe", "plain"}));
}

TEST_F(CloudAdsBannerControllerTest, PicturesLoadAndAFailedOneHidesOnlyItself) {
  // The fixture serves icon.png and bg.png only, so the first banner's background request fails
  // while its icon loads.
  routes.SetList(List({Banner("pic", "home-banner",
                              {{"imageUrl", routes.PictureUrl("icon.png")}, {"bgUrl", routes.PictureUrl("missing.png")}}),
                       Banner("nobg", "home-banner", {{"imageUrl", routes.PictureUrl("icon.png")}})}));
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  CloudAdsBannerItemController& item = *controller.homeAdsBanner;
  ASSERT_TRUE(item.shown());
  ASSERT_TRUE(item.iconLoader && item.backgroundLoader);
  EXPECT_TRUE(item.iconLoader->gameObject().activeSelf());
  EXPECT_NE(item.iconLoader->rawImage->texture, nullptr);
  EXPECT_FALSE(item.backgroundLoader->gameObject().activeSelf()) << "the missing background hides itself";
  // The second banner has no background address at all, which is a different path from a failed
  // download but must end with the same hidden picture.
  item.Next();
  // Paging starts the new page's picture loads, so they have to finish before the states are read.
  Settle();
  EXPECT_FALSE(item.backgroundLoader->gameObject().activeSelf()) << "no background: none shown";
  EXPECT_TRUE(item.iconLoader->gameObject().activeSelf());
}

}  // namespace

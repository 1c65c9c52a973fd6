// House banner slots against the backend's routes on a loopback server: which record a slot
// shows, the week banners, the one fetch of a run and its gates, the backend request's form,
// the remote-config source, the home promotion, late pictures, and the click counter.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "frame/net/BannerCounter.h"
#include "frame/net/GSHelper.h"
#include "frame/net/GSRestAPI.h"
#include "frame/views/OnlineViews.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/files/DataFolders.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/AdsFixture.h"
#include "support/BackendRoutes.h"
#include "support/LogCapture.h"
#include "support/ServiceServer.h"

namespace {

using game::BannerAds;
using game::BannerData;
using game::GameConfig;
using testsupport::BackendRoutes;
using testsupport::LoopbackReply;

// ---- Record choice, week banners, file names, list replies ----

BannerData Rec(std::string url, std::string adsId, std::string gameId, std::string week = {},
               std::string imageUrl = {}) {
  BannerData b;
  b.url = std::move(url);
  b.adsId = std::move(adsId);
  b.gameId = std::move(gameId);
  b.week = std::move(week);
  b.imageUrl = std::move(imageUrl);
  return b;
}

// Rank goes before list position: in the first row the every-app record comes first, yet the one
// whose gameId equals the app's own is chosen. Position decides only between records of equal
// rank, as in the second row. A gameId of plain "Android" stands for every app.
TEST(BannerRecordsTest, TheSlotTakesTheFirstMatchOfAppThenWeekThenEveryApp) {
  const std::string app = "com.tempoclash.game.Android";
  struct Case {
    const char* what;
    std::vector<BannerData> list;
    const char* slot;
    std::optional<std::string> chosenUrl;
  } cases[] = {
      {"this app before every app",
       {Rec("https://a.example/every", "home-fullscreen", "Android"), Rec("https://a.example/ours", "home-fullscreen", app)},
       "home-fullscreen",
       "https://a.example/ours"},
      {"the first of two for this app",
       {Rec("https://a.example/1", "home-fullscreen", app), Rec("https://a.example/2", "home-fullscreen", app)},
       "home-fullscreen",
       "https://a.example/1"},
      {"a week's result banner of another app, any case",
       {Rec("https://b.example/w3", "x", "other.Android", "week3")},
       "RESULT-WEEK3",
       "https://b.example/w3"},
      {"every app's record alone", {Rec("https://c.example/a", "result-a", "Android")}, "result-a", "https://c.example/a"},
      {"nothing matching",
       {Rec("https://d.example", "result-b", "Android"), Rec("https://d.example/2", "other", app)},
       "result-a",
       std::nullopt},
      {"a slot without an id takes nothing", {Rec("https://e.example", "", "Android")}, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // In the week row neither adsId "x" nor the foreign gameId fits. The record is chosen because
    // "result-" joined to its week, "week3", equals the slot id when case is ignored.
    const auto chosen = BannerAds::ChooseRecord(c.list, app, c.slot);
    ASSERT_EQ(chosen.has_value(), c.chosenUrl.has_value());
    if (chosen) {
      EXPECT_EQ(chosen->url, *c.chosenUrl);
    }
  }
}

// Walking the list: u1 opens Zephyr, u2 is a local week, u3 is not an android app, u4 passes
// because case is ignored, u5 repeats Zephyr and u6 has no week. u7 is kept although u3 also said
// Quill, since a rejected record does not use up its week.
TEST(BannerRecordsTest, WeekBannersAreOnePerForeignAndroidWeekInFirstAppearanceOrder) {
  const std::vector<BannerData> list = {
      Rec("u1", "", "x.Android", "Zephyr"), Rec("u2", "", "x.Android", "Nova"), Rec("u3", "", "x.ios", "Quill"),
      Rec("u4", "", "ANDROID", "Brio"),     Rec("u5", "", "y.Android", "Zephyr"), Rec("u6", "", "Android"),
      Rec("u7", "", "Android", "Quill"),
  };
  const auto weeks = BannerAds::WeekBanners(list, {"Nova", "Pip"});
  std::vector<std::string> urls;
  for (const BannerData& b : weeks) urls.push_back(b.url);
  EXPECT_EQ(urls, (std::vector<std::string>{"u1", "u4", "u7"}))
      << "a local week, a non-android app and a second Zephyr are left out";
}

// The name is the whole hash as 16 lower-case hex digits with no extension. Equal addresses
// therefore share one file in the picture folder and different ones get their own.
TEST(BannerRecordsTest, PicturesAreNamedByTheFnv1a64OfTheirAddress) {
  EXPECT_EQ(BannerAds::PictureFileName(""), "cbf29ce484222325");
  EXPECT_EQ(BannerAds::PictureFileName("a"), "af63dc4c8601ec8c");
  EXPECT_NE(BannerAds::PictureFileName("https://x.example/a.png"), BannerAds::PictureFileName("https://x.example/b.png"));
}

TEST(BannerRecordsTest, EmptyOrRefusedOrBrokenRepliesAreNoData) {
  for (const char* text : {"", "{}", "No have function", "error: No have function here", "{\"list\":", "[1,2]",
                           "{\"other\":[]}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(game::BannerDataList::Parse(text).has_value());
  }
  // Bad entries do not spoil the list. The bare string is dropped, while the empty object is kept
  // as a record with blank fields, so three entries give two records.
  const auto parsed = game::BannerDataList::Parse(R"({"list":[{"adsId":"a","url":7},"junk",{}]})");
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->list.size(), 2u);
  EXPECT_EQ(parsed->list[0].adsId, "a");
  EXPECT_EQ(parsed->list[0].url, "") << "a field of another type stays empty";
  EXPECT_EQ(parsed->list[1].text, "");
}

// Month 5 and day 1 are written as they are, not as 05 and 01; the name becomes part of the hit
// address, so padding would count under another name. A date reply that lacks a field is refused
// whole instead of being filled in.
TEST(BannerRecordsTest, CounterNamesHaveNoLeadingZeros) {
  EXPECT_EQ(game::CounterEventName("result-week3", {2026, 5, 1}), "result-week3-2026-5-1");
  EXPECT_EQ(game::CounterEventName("home-fullscreen", {2027, 12, 31}), "home-fullscreen-2027-12-31");
  EXPECT_FALSE(game::TimeData::Parse(R"({"year":2026})").has_value());
  EXPECT_FALSE(game::TimeData::Parse("<html>").has_value());
}

// ---- Slots in a running engine ----

/// A remote configuration whose values are all remembered ones, or all defaults.
class OriginConfig final : public platform::IRemoteConfig {
 public:
  // ready() is true whatever the origin, so a test with this source isolates the effect of where
  // the value came from, not of whether values have loaded.
  OriginConfig(platform::RemoteOrigin origin, std::string banner) : origin_(origin), banner_(std::move(banner)) {}
  bool ready() const override { return true; }
  platform::RemoteValue Value(std::string_view key, std::string_view fallback) const override {
    // Only the banner list carries the chosen origin; other keys give back the caller's fallback,
    // marked as a default.
    if (key == "banner") return {banner_, origin_};
    return {std::string(fallback), platform::RemoteOrigin::Default};
  }

 private:
  platform::RemoteOrigin origin_;
  std::string banner_;
};

// A one-colour square picture of the given side, encoded as PNG and held in a string so that it
// can serve as a reply body.
std::string PngBytes(int size) {
  const std::vector<uint8_t> png = engine::Image(size, size, engine::Rgba8{200, 40, 90, 255}).EncodePng();
  return {png.begin(), png.end()};
}

class BannerSlotTest : public testsupport::AdsTest {
 protected:
  // Saves the switches, opens every gate of the fetch and picks the main backend as the source.
  // Tests then close or change just the switch they are about. The order of saved_ here has to
  // match the indices used in the destructor.
  BannerSlotTest()
      : saved_{GameConfig::useHouseBanners,  GameConfig::showPromoBanners, GameConfig::onlineServicesEnabled,
               GameConfig::useBackupServer, GameConfig::houseBannersFromRemoteConfig},
        routes_(server_) {
    GameConfig::useHouseBanners = 1;
    GameConfig::showPromoBanners = 1;
    GameConfig::onlineServicesEnabled = 1;
    GameConfig::useBackupServer = 0;
    GameConfig::houseBannersFromRemoteConfig = 0;
    // The fetch flag, the week list and the fullscreen flag belong to the class, not to a slot, so
    // they would carry over from an earlier test in the same process.
    BannerAds::ResetShared();
    routes_.Configure(settings_);
    // Each test gets a picture folder with its own name in it, emptied first: a file left by an
    // earlier run would otherwise satisfy a check that a picture has been downloaded.
    folders_.persistent = std::filesystem::temp_directory_path() /
                          ("banner-slots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folders_.persistent);
    http_.AttachTo(eng());
    // The source is set before the component exists, so that the component finds it when the two
    // steps below let it load its values.
    game::RemoteConfig::SetSource(&remote_);
    scene().Create("RemoteConfig").AddComponent<game::RemoteConfig>();
    Step(2);
  }
  ~BannerSlotTest() override {
    // The source is a member of this fixture and the pointer to it is shared, so it is withdrawn
    // before the members are destroyed.
    game::RemoteConfig::SetSource(nullptr);
    BannerAds::ResetShared();
    GameConfig::useHouseBanners = saved_[0];
    GameConfig::showPromoBanners = saved_[1];
    GameConfig::onlineServicesEnabled = saved_[2];
    GameConfig::useBackupServer = saved_[3];
    GameConfig::houseBannersFromRemoteConfig = saved_[4];
    // The form with an error code is used so that a file that cannot be deleted does not throw out
    // of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folders_.persistent, ec);
  }

  /// A slot with its visible part, picture and text, on a new object.
  BannerAds& MakeSlot(const std::string& id, bool fromServer = true) {
    // The slot sits on the parent object and its visible part on a child that starts inactive. The
    // slot can thus keep running while it shows nothing, and switching the one child shows or
    // hides text and picture together.
    engine::GameObject& object = scene().Create("Slot-" + id);
    auto& slot = object.AddComponent<BannerAds>();
    slot.id = id;
    slot.isLoadFromServer = fromServer;
    engine::GameObject& shown = scene().Create("Shown", &object);
    shown.SetActive(false);
    slot.gShow = &shown;
    slot.text = &scene().Create("Text", &shown).AddComponent<engine::ui::Text>();
    slot.image = &scene().Create("Picture", &shown).AddComponent<engine::ui::RawImage>();
    return slot;
  }
  // A slot whose visible part is missing or already destroyed counts as hidden.
  static bool Shown(const BannerAds& slot) { return slot.gShow.get() && slot.gShow->activeSelf(); }

  // Replies come from a real loopback server, so the limit is in wall-clock time and the short
  // sleep gives the network time between frames. The condition is tested before the first step, so
  // one that already holds costs no frame. On timeout it returns false without testing the
  // condition again.
  bool StepUntil(const std::function<bool()>& done, double guardSeconds = 10) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      Step();
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(guardSeconds)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// Steps a little while for requests that should not come.
  void Settle() {
    // Thirty frames with 2 ms between them give an unwanted request at least 60 ms to show up.
    // Checks that something did not happen need this wait, or they would pass simply by looking
    // too early.
    for (int i = 0; i < 30; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Matches on the path without its query, so a caller that cares about the query checks target as
  // well.
  std::vector<testsupport::LoopbackRequest> RequestsTo(const std::string& path) const {
    std::vector<testsupport::LoopbackRequest> out;
    for (const auto& r : server_.requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  int saved_[5];
  // Declaration order matters from here on: routes_ is built over server_, and each installation
  // guard over the object declared just before it. Destruction runs in reverse, so a guard goes
  // before the object it refers to.
  testsupport::ServiceServer server_;
  BackendRoutes routes_;
  platform::HttpClient http_;
  platform::BuildSettings settings_;
  platform::BuildSettingsInstallation installSettings_{settings_};
  platform::DeviceRecorder device_;
  platform::DeviceInstallation installDevice_{device_};
  platform::DataFolders folders_;
  platform::Installed<const platform::DataFolders>::Guard installFolders_{folders_};
  // Two sources with no values of their own: this one stands for a loaded configuration, the next
  // reports that it is not ready.
  platform::FixedRemoteConfig remote_;
  platform::FixedRemoteConfig notReady_{{}, false};
};

// An every-app record for the slot result-Nova. Its text holds markup on purpose, so that a test
// can see whether the tags are kept as plain characters.
constexpr const char* kResultList =
    R"({"list":[{"gameId":"Android","adsId":"result-Nova","url":"https://promo.example/nova",)"
    R"("text":"<b>Play</b> the new week","week":""}]})";

// Both slots are made before any frame runs, so they compete for the single fetch and are then
// both served from its one reply. A slot without a record still ends up set up, only hidden.
TEST_F(BannerSlotTest, TheBackendIsAskedOnceWithCredentialsInHeadersAndTheSlotShowsItsRecord) {
  routes_.SetBannerReply(kResultList);
  testsupport::LogCapture log;
  BannerAds& slot = MakeSlot("result-Nova");
  BannerAds& other = MakeSlot("result-Nobody");
  ASSERT_TRUE(StepUntil([&] { return slot.isSetUp && other.isSetUp; }));
  EXPECT_TRUE(Shown(slot));
  EXPECT_FALSE(Shown(other)) << "no record for it";
  EXPECT_EQ(slot.url, "https://promo.example/nova");
  EXPECT_EQ(slot.text->text(), "<b>Play</b> the new week");
  // Text from the backend is shown literally: with rich text off, the <b> tags stay visible
  // characters instead of changing the style.
  EXPECT_FALSE(slot.text->supportRichText);
  EXPECT_EQ(slot.gameId, "com.tempoclash.game.Android");
  // A second fetch would arrive a little later than the first, so time is given for it before the
  // calls are counted.
  Settle();
  const auto calls = RequestsTo("/callback");
  ASSERT_EQ(calls.size(), 1u) << "one fetch for every slot of the run";
  const auto& r = calls.front();
  EXPECT_EQ(r.method, "POST");
  // target includes any query, so equality with the bare path shows that neither ids nor
  // credentials were put there.
  EXPECT_EQ(r.target, "/callback") << "nothing secret in the address";
  EXPECT_EQ(r.header("X-Api-Key"), BackendRoutes::kApiKey);
  EXPECT_EQ(r.header("X-Credential"), BackendRoutes::kCredential);
  EXPECT_EQ(r.header("X-Credential-Secret"), BackendRoutes::kSecret);
  EXPECT_EQ(r.header("X-Backend-Stage"), "LIVE");
  const nlohmann::json body = nlohmann::json::parse(r.body);
  EXPECT_EQ(body.value("get_banner_ads", false), true);
  EXPECT_EQ(body.value("gameId", ""), "com.tempoclash.game.Android");
  // Either slot may be the one that starts the fetch, so both ids are accepted. The id sent does
  // not limit the result, as the other slot relies on the same reply.
  EXPECT_TRUE(body.value("adsId", "") == "result-Nova" || body.value("adsId", "") == "result-Nobody") << r.body;
  for (const char* secret : {BackendRoutes::kApiKey, BackendRoutes::kSecret}) EXPECT_FALSE(log.Contains(secret));
}

// The same list text as from the backend fills the slot, so only the way of asking differs. The
// credentials belong to the main backend and must not travel to this store.
TEST_F(BannerSlotTest, TheBackupStoreIsAPlainGetWithoutBodyOrCredentials) {
  GameConfig::useBackupServer = 1;
  routes_.SetBackupReply(kResultList);
  BannerAds& slot = MakeSlot("result-Nova");
  ASSERT_TRUE(StepUntil([&] { return slot.isSetUp; }));
  EXPECT_TRUE(Shown(slot));
  EXPECT_TRUE(RequestsTo("/callback").empty());
  const auto calls = RequestsTo("/ads_master.json");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "GET");
  EXPECT_EQ(calls[0].body, "");
  EXPECT_EQ(calls[0].header("Content-Length"), "");
  EXPECT_EQ(calls[0].header("X-Credential-Secret"), "");
}

// The wait is for the request and not for isSetUp, since a reply without data need not set the
// slot up. Slots of earlier rounds stay in the scene, so the count of one also covers them.
TEST_F(BannerSlotTest, NoDataLeavesEverySlotHiddenAndTheFetchIsNotRepeated) {
  for (const char* reply : {"", "{}", "No have function", "{\"list\": [", "{\"list\":[]}"}) {
    SCOPED_TRACE(reply);
    BannerAds::ResetShared();
    routes_.SetBannerReply(reply);
    // The server's record of requests runs on through all rounds, so each round counts from where
    // the last one ended.
    const std::size_t before = RequestsTo("/callback").size();
    BannerAds& slot = MakeSlot("result-Nova");
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("/callback").size() == before + 1; }));
    Settle();
    EXPECT_FALSE(Shown(slot));
    EXPECT_TRUE(BannerAds::fetchStarted);
    EXPECT_TRUE(BannerAds::listWeekBanner.empty());
    EXPECT_EQ(RequestsTo("/callback").size(), before + 1) << "once per run, even when it brought nothing";
  }
}

// The first four gates stop a slot before it marks the fetch as started. The online-services
// switch acts further down, in the request itself: fetchStarted becomes true, yet nothing reaches
// the server.
TEST_F(BannerSlotTest, EachGateStopsTheFetch) {
  routes_.SetBannerReply(kResultList);
  struct Case {
    const char* what;
    std::function<void()> close;
    bool fromServer = true;
    bool started = false;  // the fetch starts, and sends nothing
  } cases[] = {
      {"house banners off", [] { GameConfig::useHouseBanners = 0; }},
      {"promotions off", [] { GameConfig::showPromoBanners = 0; }},
      {"remote values not loaded",
       [this] {
         game::RemoteConfig::SetSource(&notReady_);
         game::RemoteConfig::ins->isLoad = false;
       }},
      {"the slot may not fetch", [] {}, false},
      {"online services off", [] { GameConfig::onlineServicesEnabled = 0; }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BannerAds::ResetShared();
    // All gates are opened again before each round, so a hidden slot can be put down to the single
    // gate that close() shuts.
    GameConfig::useHouseBanners = GameConfig::showPromoBanners = GameConfig::onlineServicesEnabled = 1;
    game::RemoteConfig::SetSource(&remote_);
    game::RemoteConfig::ins->isLoad = true;
    c.close();
    BannerAds& slot = MakeSlot("result-Nova", c.fromServer);
    Settle();
    EXPECT_FALSE(Shown(slot));
    EXPECT_EQ(BannerAds::fetchStarted, c.started);
    // Nothing clears the server's record between rounds, so this also confirms that no request
    // from an earlier round came in late.
    EXPECT_TRUE(server_.requests().empty());
    // The slot is removed because one still waiting at a shut gate could start the fetch once the
    // next round opens the gates.
    engine::Engine::Get().world().Destroy(&slot.gameObject());
  }
}

TEST_F(BannerSlotTest, FirstRequestMakesTheBackendPathThenSendsAndTheSwitchOffAnswersNoneNextFrame) {
  ASSERT_FALSE(game::GSRestAPI::Exists());
  routes_.SetBannerReply(kResultList);
  // The outer optional tells whether the callback has run, the inner one whether it brought a
  // list. "No answer yet" and "answered with nothing" thus stay distinct.
  std::optional<std::optional<game::BannerDataList>> answer;
  game::GSHelper::Instance().RQGetAdsData("g.Android", "result-Nova", [&](auto r) { answer = std::move(r); });
  EXPECT_TRUE(game::GSRestAPI::Exists());
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  ASSERT_TRUE(answer->has_value()) << "the first request is answered with the list";
  EXPECT_EQ((*answer)->list.size(), 1u);

  GameConfig::onlineServicesEnabled = 0;
  // Emptied so that the answer to the first request cannot pass for one to the second.
  answer.reset();
  const std::size_t sent = server_.requests().size();
  game::GSHelper::Instance().RQGetAdsData("g.Android", "result-Nova", [&](auto r) { answer = std::move(r); });
  // Even when there is nothing to send, the callback waits for a later frame. Callers can rely on
  // it not running inside their own call.
  EXPECT_FALSE(answer.has_value()) << "not during the call";
  Step(2);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->has_value());
  EXPECT_EQ(server_.requests().size(), sent);
}

// The same list is offered with three origins, and only Service is accepted. A cached or default
// list leaves the slot hidden and still uses up the run's fetch, without turning to the backend
// instead.
TEST_F(BannerSlotTest, TheRemoteConfigListCountsOnlyWhenTheServiceSentIt) {
  GameConfig::houseBannersFromRemoteConfig = 1;
  routes_.SetBannerReply(kResultList);
  struct Case {
    platform::RemoteOrigin origin;
    bool shown;
  } cases[] = {{platform::RemoteOrigin::Service, true},
               {platform::RemoteOrigin::Cache, false},
               {platform::RemoteOrigin::Default, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::ToString(c.origin)));
    BannerAds::ResetShared();
    OriginConfig source(c.origin, kResultList);
    game::RemoteConfig::SetSource(&source);
    BannerAds& slot = MakeSlot("result-Nova");
    Settle();
    EXPECT_EQ(Shown(slot), c.shown);
    EXPECT_TRUE(BannerAds::fetchStarted);
    // source lives only for this round, so the shared pointer is moved back to the fixture's own
    // source before source is destroyed.
    game::RemoteConfig::SetSource(&remote_);
  }
  EXPECT_TRUE(server_.requests().empty()) << "the backend is not asked";
}

// The promotion and the network banner take turns: showing the first hides the second, and Close()
// brings it back. The once-per-run flag is shared by all slots, which is why a new slot object
// still counts as the second visit.
TEST_F(BannerSlotTest, TheHomePromotionShowsOncePerRunAndHidesTheNetworkBannerUntilClosed) {
  Fresh();
  ASSERT_TRUE(primary_.bannerVisible());
  routes_.SetBannerReply(
      R"({"list":[{"gameId":"com.tempoclash.game.Android","adsId":"home-fullscreen","url":"https://promo.example/home"}]})");
  BannerAds& first = MakeSlot(BannerAds::kHomeFullscreen);
  ASSERT_TRUE(StepUntil([&] { return first.isSetUp; }));
  EXPECT_TRUE(Shown(first));
  EXPECT_TRUE(BannerAds::fullscreenShown);
  // The ad side is checked after further frames, not in the frame where the promotion appears; the
  // same holds after Close().
  Step(2);
  EXPECT_FALSE(primary_.bannerVisible());
  first.Close();
  Step(2);
  EXPECT_FALSE(Shown(first));
  EXPECT_TRUE(primary_.bannerVisible());

  engine::Engine::Get().world().Destroy(&first.gameObject());
  BannerAds& second = MakeSlot(BannerAds::kHomeFullscreen);
  Settle();
  // The second slot does get set up; it is the shared flag, not a missing record, that keeps it
  // hidden.
  EXPECT_TRUE(second.isSetUp);
  EXPECT_FALSE(Shown(second)) << "the second home visit shows nothing";
  EXPECT_TRUE(primary_.bannerVisible());
}

// Picture a is held back 0.4 s and b is answered at once, so the reply to the earlier SetData
// comes in last. A slot that simply applied whatever arrived would end up with a's picture under
// b's link.
TEST_F(BannerSlotTest, ALatePictureOfAnEarlierRecordDoesNotReplaceTheCurrentOne) {
  server_.OpenRoute("/a.png", [](const testsupport::LoopbackRequest&) {
    return LoopbackReply{.body = PngBytes(4), .contentType = "image/png", .delaySeconds = 0.4};
  });
  server_.OpenRoute("/b.png", [](const testsupport::LoopbackRequest&) {
    return LoopbackReply{.body = PngBytes(8), .contentType = "image/png"};
  });
  BannerAds& slot = MakeSlot("week-strip", false);
  const std::string a = server_.baseUrl() + "/a.png", b = server_.baseUrl() + "/b.png";
  slot.SetData(Rec("https://promo.example/a", "week-strip", "Android", "", a));
  slot.SetData(Rec("https://promo.example/b", "week-strip", "Android", "", b));
  const std::filesystem::path folder = folders_.persistent / "image";
  // Both files must exist before the check: a's file shows that the late reply was received and
  // stored, so its absence from the slot is a decision and not just a download still under way.
  ASSERT_TRUE(StepUntil([&] {
    return std::filesystem::exists(folder / BannerAds::PictureFileName(a)) &&
           std::filesystem::exists(folder / BannerAds::PictureFileName(b));
  }));
  Settle();
  EXPECT_EQ(std::filesystem::path(slot.appliedPicture()).filename(), BannerAds::PictureFileName(b));
  EXPECT_EQ(slot.url, "https://promo.example/b");
}

// A click opens the link, logs an analytics event and counts the hit in two steps: first the
// current date is asked for, then the counter is called with that date in its name. The 2026-5-1
// in the path comes from the time reply, not from the machine's clock.
TEST_F(BannerSlotTest, AClickOpensOnlyHttpsLinksAndCountsTheDay) {
  const std::string hit = "/hit/quorvia/result-week3-2026-5-1";
  server_.OpenRoute(hit, [](const testsupport::LoopbackRequest&) { return LoopbackReply{.body = "{}"}; });
  BannerAds& slot = MakeSlot("result-week3", false);
  slot.url = "https://promo.example/w3";
  slot.OnClick();
  ASSERT_TRUE(StepUntil([&] { return !RequestsTo(hit).empty(); }));
  EXPECT_EQ(device_.opened, (std::vector<std::string>{"https://promo.example/w3"}));
  EXPECT_TRUE(Designed("BannerAds:Click-result-week3"));
  const auto time = RequestsTo("/api/Time/current/zone");
  ASSERT_EQ(time.size(), 1u);
  // The slash of the zone name has to be escaped as %2F in the query.
  EXPECT_EQ(time[0].target, "/api/Time/current/zone?timeZone=Europe%2FAmsterdam");

  // The scheme decides: plain http is refused just as script and file links are, and the list of
  // opened links stays at one entry.
  for (const char* link : {"http://promo.example/w3", "javascript:alert(1)", "file:///etc/passwd"}) {
    slot.url = link;
    slot.OnClick();
  }
  EXPECT_EQ(device_.opened.size(), 1u) << "only https links open";
}

// A 500 from the time route does not lose the hit; the counter is called with the machine's own
// date instead. With online services off, a click sends neither the date request nor the hit.
TEST_F(BannerSlotTest, AFailedDateFallsBackToTheLocalOneAndTheSwitchOffSendsNothing) {
  routes_.SetTimeReply(500, "{}");
  const std::string hit = "/hit/quorvia/" + game::CounterEventName("result-week3", game::TimeData::LocalToday());
  BannerAds& slot = MakeSlot("result-week3", false);
  slot.OnClick();
  ASSERT_TRUE(StepUntil([&] { return !RequestsTo(hit).empty(); }));

  // The count is taken after the first hit has arrived, so any growth later can only come from the
  // second click.
  const std::size_t sent = server_.requests().size();
  GameConfig::onlineServicesEnabled = 0;
  slot.OnClick();
  Settle();
  EXPECT_EQ(server_.requests().size(), sent);
}

TEST_F(BannerSlotTest, WithoutACounterAddressTheHitIsSkippedWithOneLine) {
  settings_.Set("counterService.url", "");
  testsupport::LogCapture log;
  MakeSlot("result-week3", false).OnClick();
  Settle();
  // The check for an address comes before the date is fetched: no request of any kind goes out,
  // not even the one for the time.
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_EQ(log.Count("no counter service"), 1);
}

}  // namespace

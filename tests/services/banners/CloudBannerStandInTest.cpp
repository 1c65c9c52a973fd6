// The banner service's stand-in in the running game: the list file of services.json with its
// pictures, the view and click counts kept in the data folder, and the home slots fed by it.
#include "services/standin/CloudBannerStandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/TempFolder.h"
#include "platform/json/JsonFile.h"
#include "services/OnlineServices.h"
#include "services/banners/cloud/CloudAdsBanner.h"
#include "services/banners/CloudBannerFixture.h"

namespace {

using nlohmann::json;

class CloudBannerStandInTest : public testsupport::CloudBannerTest {
 protected:
  CloudBannerStandInTest() {
    // Drops the addresses the base fixture set for its own server, so that those read later are
    // the ones InstallStandIns() filled in.
    settings = platform::BuildSettings();
    std::filesystem::create_directories(tmp.path() / "banners");
    const json list = List({Banner("h1", "home-banner", {{"imageUrl", "icon.png"}, {"bgUrl", routes.PictureUrl("bg.png")}}),
                            Banner("s1", "support")});
    std::ofstream(tmp.path() / "banners" / "cloud.json") << list.dump();
    std::ofstream(tmp.path() / "banners" / "icon.png", std::ios::binary) << "\x89PNG-icon";
    std::ofstream(tmp.path() / "services.json") << R"({"cloudBanners": {"banners": "banners/cloud.json"}})";
    installed = game::InstallStandIns(tmp.path() / "services.json", tmp.path() / "services", http, settings);
  }

  // Sends one request and steps frames until its result is there, which makes the call read as a
  // blocking one. Without `key` the token header is left out. If no answer comes, the test is
  // marked failed and an empty result is returned.
  platform::HttpResult Send(platform::HttpMethod method, const std::string& path, bool key, std::string body = {}) {
    platform::HttpRequest request;
    request.method = method;
    request.url = settings.Get("cloudBanners.baseUrl") + path;
    if (key) request.headers = {{"cloudToken", settings.Get("cloudBanners.accessKey")}};
    request.body = std::move(body);
    request.reply = platform::ReplyKind::Text;
    std::optional<platform::HttpResult> result;
    http.Send(std::move(request), [&](const platform::HttpResult& r) { result = r; });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result.value_or(platform::HttpResult{});
  }

  // Declared ahead of the services, so the folder is removed only after this list has let go of
  // them.
  testsupport::TempFolder tmp;
  std::vector<std::shared_ptr<game::StandInService>> installed;
};

TEST_F(CloudBannerStandInTest, ServesTheListItsPicturesAndCountsViewsAndClicks) {
  ASSERT_EQ(installed.size(), 1u);
  EXPECT_EQ(settings.Get("cloudBanners.baseUrl"), "https://cloudBanners.standin.invalid/adsBanners");
  // The cast is unchecked; it relies on services.json naming this one service, which the size
  // check above confirms.
  const auto& standIn = static_cast<const game::CloudBannerStandIn&>(*installed[0]);
  EXPECT_EQ(standIn.listFile(), tmp.path() / "banners" / "cloud.json");

  const platform::HttpResult list = Send(platform::HttpMethod::Get, "?gamePackageId=com.tempoclash.game&os=android", true);
  ASSERT_EQ(list.status, 200);
  const json banners = json::parse(list.body)["banners"];
  EXPECT_EQ(banners[0]["imageUrl"], "https://cloudBanners.standin.invalid/adsBanners/files/icon.png")
      << "a plain file name is served beside the list";
  EXPECT_EQ(banners[0]["bgUrl"], routes.PictureUrl("bg.png")) << "an address stays as written";
  EXPECT_EQ(Send(platform::HttpMethod::Get, "", true).status, 400) << "the package id and os are needed";
  EXPECT_EQ(Send(platform::HttpMethod::Get, "?gamePackageId=a&os=android", false).status, 401) << "the key is checked";
  EXPECT_EQ(Send(platform::HttpMethod::Get, "/files/icon.png", false).body, "\x89PNG-icon") << "pictures need no key";
  EXPECT_NE(Send(platform::HttpMethod::Get, "/files/..", false).status, 200);
  // Decoded, %2F is a slash and the name would lead back to cloud.json, a file that does exist in
  // that folder, so the 404 shows that the name itself is refused.
  EXPECT_EQ(Send(platform::HttpMethod::Get, "/files/icon.png%2F..%2Fcloud.json", false).status, 404)
      << "only plain names of the list's folder";

  // The ids are split at the comma and counted one by one: this report and the next give h1 two
  // views and s1 one.
  EXPECT_EQ(Send(platform::HttpMethod::Post, "/view", true, R"({"rawBannerIds":"h1,s1"})").status, 200);
  EXPECT_EQ(Send(platform::HttpMethod::Post, "/view", true, R"({"rawBannerIds":"h1"})").status, 200);
  EXPECT_EQ(Send(platform::HttpMethod::Post, "/click", true, R"({"bannerId":"h1"})").status, 200);
  // An empty id is turned down and leaves no entry, which is why the clicks below hold h1 alone.
  EXPECT_EQ(Send(platform::HttpMethod::Post, "/click", true, R"({"bannerId":""})").status, 400);
  // Read from disk and not from the service object, since the counts are meant to be kept in the
  // data folder.
  const auto kept = platform::ReadJsonObjectFile(tmp.path() / "services" / "cloudBanners.json");
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept.json["views"], json({{"h1", 2}, {"s1", 1}}));
  EXPECT_EQ(kept.json["clicks"], json({{"h1", 1}}));
}

TEST_F(CloudBannerStandInTest, TheHomeSlotsReachTheStandInAndItsBrokenListShowsNothing) {
  game::CloudAdsBannerController& controller = HomeScreen();
  Settle();
  ASSERT_TRUE(controller.homeAdsBanner->shown());
  EXPECT_EQ(controller.homeAdsBanner->current->Id, "h1");
  const auto kept = platform::ReadJsonObjectFile(tmp.path() / "services" / "cloudBanners.json");
  ASSERT_TRUE(kept.ok());
  // s1 is in the list too, but the home screen has no support slot, so it gets no view.
  EXPECT_EQ(kept.json["views"], json({{"h1", 1}})) << "the view report reached it";

  std::ofstream(tmp.path() / "banners" / "cloud.json") << "{broken";
  // The first start left a fresh cache, which would serve h1 and never reach the broken file.
  prefs.DeleteKey("AdsBannersCacheKey");
  testsupport::LogCapture log;
  game::CloudAdsBannerController& again = HomeScreen();
  Settle();
  EXPECT_TRUE(log.Contains("cannot be read as a JSON object"));
  EXPECT_FALSE(again.homeAdsBanner->shown());
}

}  // namespace

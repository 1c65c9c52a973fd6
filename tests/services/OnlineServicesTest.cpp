// The stand-in services of services.json: what the installer sets up, and the game's clients
// reaching them with no network.
#include "services/OnlineServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "frame/net/FrcUpdt.h"
#include "frame/views/OnlineViews.h"
#include "platform/json/JsonFile.h"
#include "platform/files/TempFolder.h"
#include "platform/text/Uuid.h"
#include "services/analytics/GeoCountry.h"
#include "services/standin/StandInService.h"
#include "support/WebClientFixture.h"

namespace {

using game::StandInService;
using testsupport::Outcome;
using testsupport::TestApiClient;

// Every case writes its own services.json into a temporary folder and installs from it, using the
// http and settings objects that the clients under test also work with.
class OnlineServicesTest : public testsupport::WebClientTest {
 protected:
  /// Writes services.json with `text` and installs its stand-ins.
  std::vector<std::shared_ptr<StandInService>> Install(const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the installer reads it. Opening it again replaces the text of an earlier call.
    std::ofstream(tmp / "services.json") << text;
    return game::InstallStandIns(tmp / "services.json", tmp / "services", http, settings);
  }

  std::shared_ptr<StandInService> Find(const std::vector<std::shared_ptr<StandInService>>& all,
                                       const std::string& section) {
    for (const auto& s : all)
      if (s->section() == section) return s;
    return nullptr;
  }

  testsupport::TempFolder tmp;
};

TEST_F(OnlineServicesTest, EachSectionPointsItsClientsAtAStandInWithFreshKeys) {
  // Started before the install, so a key logged while it is being made would be caught too.
  testsupport::LogCapture log;
  const auto installed = Install(R"({"leaderboard": {}, "support": {}, "cloudBanners": {}, "backend": {},
                                      "geo": {"countryCode": "VN"}})");
  ASSERT_EQ(installed.size(), 5u);
  const std::pair<const char*, const char*> services[] = {
      {"leaderboard", ""}, {"support", ""}, {"cloudBanners", "/adsBanners"}};
  for (const auto& [section, path] : services) {
    SCOPED_TRACE(section);
    EXPECT_EQ(settings.Get(std::string(section) + ".baseUrl"),
              std::string("https://") + section + ".standin.invalid" + path);
    const std::string key = settings.Get(std::string(section) + ".accessKey");
    EXPECT_TRUE(platform::IsUuid(key)) << "a random key made for this run";
    EXPECT_FALSE(log.Contains(key)) << "and never logged";
    EXPECT_TRUE(http.HasLocalRoute(std::string("https://") + section + ".standin.invalid"));
  }
  // The backend and geo sections use other setting names than the three above: the backend has an
  // endpoint and three separate keys, geo just a URL.
  EXPECT_EQ(settings.Get("backend.endpoint"), "https://backend.standin.invalid");
  for (const char* key : {"backend.apiKey", "backend.credential", "backend.credentialSecret"})
    EXPECT_TRUE(platform::IsUuid(settings.Get(key))) << key;
  EXPECT_EQ(settings.Get("geo.url"), "https://geo.standin.invalid");
  EXPECT_NE(settings.Get("leaderboard.accessKey"), settings.Get("support.accessKey")) << "a key per service";
}

TEST_F(OnlineServicesTest, BadFilesAndSectionsInstallNothingForThem) {
  struct Case {
    const char* what;
    const char* file;
    std::size_t installed;
    const char* logged;
  };
  // A file that is not a JSON object installs nothing at all, whereas a faulty section loses only
  // itself: in rows three and four "geo" still goes in, hence 1. In the last row the bad fail
  // entry is reported and "geo" is installed all the same.
  const Case cases[] = {
      {"not JSON", "{leaderboard", 0, "services.json"},
      {"not an object", R"(["leaderboard"])", 0, "services.json"},
      {"a section of the wrong kind", R"({"leaderboard": "on", "geo": {}})", 1, "\"leaderboard\" is not an object"},
      {"an unknown section", R"({"weather": {}, "geo": {}})", 1, "unknown sections \"weather\""},
      {"a bad fail entry", R"({"geo": {"fail": {"/json": "status:abc"}}})", 1, "is not \"status:<code>\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings = platform::BuildSettings();
    // The route lives in http and not in the settings, so it has to be removed separately.
    http.RemoveLocalRoute("https://geo.standin.invalid");
    testsupport::LogCapture log;
    EXPECT_EQ(Install(c.file).size(), c.installed);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(settings.Has("leaderboard.baseUrl"));
  }
}

TEST_F(OnlineServicesTest, AnAddressInTheSettingsWinsOverTheStandIn) {
  // Comes before Install, because the installer decides by what the settings hold when it runs.
  Configure("https://scores.example.com", "real-key-from-settings");
  const auto installed = Install(R"({"leaderboard": {}})");
  EXPECT_TRUE(installed.empty());
  EXPECT_EQ(settings.Get("leaderboard.baseUrl"), "https://scores.example.com");
  EXPECT_EQ(settings.Get("leaderboard.accessKey"), "real-key-from-settings");
  EXPECT_FALSE(http.HasLocalRoute("https://leaderboard.standin.invalid"));
}

TEST_F(OnlineServicesTest, ClientsReachTheStandInsAndItsFailuresByHand) {
  // Each "fail" entry maps a path to the way it fails: a status code, no answer in time, or a body
  // that is not JSON. "/nowhere" is left out on purpose below and gets the ordinary 404.
  const auto installed = Install(R"({"leaderboard": {"fail": {"/broken": "status:503", "/slow": "timeout",
                                                               "/page": "notJson"}}})");
  auto standIn = Find(installed, "leaderboard");
  ASSERT_NE(standIn, nullptr);
  // Made after Install, when the leaderboard address and key are in the settings.
  TestApiClient client(NewHost());
  ASSERT_TRUE(client.configured());
  struct Case {
    const char* path;
    const char* logged;
  };
  const Case cases[] = {
      {"/broken", "status 503"},
      {"/page", "bad JSON"},
      {"/slow", "timeout"},
      {"/nowhere", "status 404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    testsupport::LogCapture log;
    Outcome out;
    // The short limits keep the "/slow" row from waiting out a normal timeout.
    Send(client, client.Get(c.path, std::nullopt, ShortLimits()), out);
    ASSERT_TRUE(StepUntil([&] { return out.calls() > 0; }));
    // The wait above ends at the first callback. A few more frames give a second one the chance to
    // arrive, so that the count of exactly 1 means something.
    Step(3);
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.calls(), 1);
    EXPECT_TRUE(log.Contains(c.logged));
  }
  EXPECT_EQ(standIn->requestsSeen(), 4);

  // Asked directly, without the client, which would send the right key. The path is the one that
  // gave 404 above, so a 401 here shows that the key is checked before the path.
  platform::LocalRequest wrongKey{.path = "/nowhere", .headers = {{"cloudToken", "guessed"}}};
  EXPECT_EQ(standIn->Answer(wrongKey).status, 401) << "the stand-in checks the key as the service would";
  EXPECT_TRUE(server.requests().empty()) << "nothing went to a real address";
}

TEST_F(OnlineServicesTest, TheSwitchOffKeepsEveryRequestFromTheStandIns) {
  const auto installed = Install(R"({"leaderboard": {}, "geo": {}})");
  game::GameConfig::onlineServicesEnabled = 0;
  TestApiClient client(NewHost());
  Outcome out;
  Send(client, client.Get("/"), out);
  int geoCalls = 0;
  NewHost().StartRoutine(game::GeoCountry::GetCurrentGeoCountry([&](bool, const std::string&) { ++geoCalls; }));
  // There is no request to wait for, so a fixed number of frames is run. Both callers must still
  // be called back once, as a caller left without an answer would wait for ever.
  Step(10);
  EXPECT_EQ(out.failures, 1);
  EXPECT_EQ(geoCalls, 1);
  for (const auto& s : installed) EXPECT_EQ(s->requestsSeen(), 0) << s->section();
}

TEST_F(OnlineServicesTest, TheExistingClientsFindTheirStandIns) {
  const auto installed = Install(R"({"geo": {"countryCode": "VN"}, "backend": {}})");
  {
    SCOPED_TRACE("country lookup");
    // Stays empty until the callback runs, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<std::pair<bool, std::string>> answer;
    NewHost().StartRoutine(game::GeoCountry::GetCurrentGeoCountry([&](bool ok, const std::string& code) {
      answer.emplace(ok, code);
    }));
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, (std::pair<bool, std::string>{true, "VN"}));
  }
  {
    SCOPED_TRACE("the frame's backend: its credentials pass the stand-in's check");
    auto& backend = scene().Create("Backend").AddComponent<game::FrcUpdt>();
    ASSERT_TRUE(backend.configured());
    int failed = 0;
    std::optional<std::string> reply;
    backend.GetRequest(R"({"get_banner_ads":true})", [&](const std::string& text) { reply = text; }, [&] { ++failed; });
    // Waits for either outcome, so a failed request ends the wait at once and shows up as a count
    // of 1 instead of a timeout.
    ASSERT_TRUE(StepUntil([&] { return failed > 0 || reply.has_value(); }));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(reply, "{}") << "no banner list named: no data";
    EXPECT_EQ(Find(installed, "backend")->requestsSeen(), 1);
  }
}

// The backend's stand-in in the running game: the banner list file (and its pictures) for the
// callback and the backup store, the date, and click counts kept in the data folder.
TEST_F(OnlineServicesTest, TheBackendStandInServesTheBannerListPicturesDateAndCounter) {
  // The section below names "banners/house.json", a path relative to the folder that holds
  // services.json, so the files are laid out under the same folder.
  std::filesystem::create_directories(tmp / "banners");
  const std::string list = R"({"list":[{"gameId":"Android","adsId":"home-fullscreen","imageUrl":"x"}]})";
  std::ofstream(tmp / "banners" / "house.json") << list;
  // Written in binary mode because the reply is compared byte for byte, including the first byte,
  // which is outside ASCII.
  std::ofstream(tmp / "banners" / "card.png", std::ios::binary) << "\x89PNG-bytes";
  const auto installed = Install(R"({"backend": {"banners": "banners/house.json"}})");
  ASSERT_EQ(installed.size(), 1u);
  // The single "backend" section also fills the addresses of the backup store, the clock and the
  // counter, all on one host.
  for (const char* key : {"backend.backupUrl", "timeService.url", "counterService.url"})
    EXPECT_EQ(settings.Get(key), "https://backend.standin.invalid") << key;

  // Sends one request and steps until it is answered: a GET when the body is empty, a POST
  // otherwise. The callback writes to a local by reference, so the lambda must not return before
  // the reply is in.
  const auto get = [&](const std::string& path, platform::HttpHeaders headers = {}, std::string body = {}) {
    platform::HttpRequest request;
    request.method = body.empty() ? platform::HttpMethod::Get : platform::HttpMethod::Post;
    request.url = "https://backend.standin.invalid" + path;
    request.headers = std::move(headers);
    request.body = std::move(body);
    request.reply = platform::ReplyKind::Text;
    std::optional<platform::HttpResult> result;
    http.Send(std::move(request), [&](const platform::HttpResult& r) { result = r; });
    EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
    return result.value_or(platform::HttpResult{});
  };
  // The keys are random for each run, so they are read back from the settings after the install.
  const platform::HttpHeaders keys = {{"X-Api-Key", settings.Get("backend.apiKey")},
                                      {"X-Credential", settings.Get("backend.credential")},
                                      {"X-Credential-Secret", settings.Get("backend.credentialSecret")}};
  EXPECT_EQ(get("/callback", keys, R"({"get_banner_ads":true,"adsId":"a"})").body, list);
  // A body with valid keys but another request gets this plain text, not an error status.
  EXPECT_EQ(get("/callback", keys, R"({"get_version":true})").body, "No have function");
  EXPECT_EQ(get("/callback", {}, R"({"get_banner_ads":true})").status, 401) << "the callback checks its keys";
  EXPECT_EQ(get("/ads_master.json").body, list) << "the backup store needs none";
  EXPECT_EQ(get("/files/card.png").body, "\x89PNG-bytes");
  EXPECT_EQ(get("/files/..").status, 404);
  // With %2F read as a slash, the name would lead from the banner folder up to services.json,
  // which does exist. Only pictures and lists inside the folder are to be served, so the answer
  // must be 404.
  EXPECT_EQ(get("/files/house.json%2F..%2F..%2Fservices.json").status, 404);
  // Read with the game's own parser, so the format of the date is checked against its real reader.
  EXPECT_TRUE(game::TimeData::Parse(get("/api/Time/current/zone").body).has_value());
  // Asking is what counts: each GET of the same key adds one and returns the new value, so the two
  // identical calls give 1 and then 2.
  EXPECT_EQ(get("/hit/quorvia/home-fullscreen-2026-5-1").body, R"({"value":1})");
  EXPECT_EQ(get("/hit/quorvia/home-fullscreen-2026-5-1").body, R"({"value":2})");
  // The counts are kept in the data folder passed to the installer, in a file named after the
  // section. The entry is stored under the last part of the path, and its value matches the second
  // reply.
  const auto kept = platform::ReadJsonObjectFile(tmp / "services" / "backend.json");
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(kept.json["hits"]["home-fullscreen-2026-5-1"], 2);
}

}  // namespace

/*
 * Runs the country lookup as a routine on a scene component, against an HTTP server on the
 * loopback address, and checks the flag and code it hands to its callback. Start() writes the
 * address into the build settings and launches the routine; the callback stores what it got in the
 * fixture, where the tests find it after stepping frames. A whole table of cases runs inside one
 * fixture, so the stored answer and call count have to be cleared before each start.
 */
#include "services/analytics/GeoCountry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

using game::GameConfig;
using game::GeoCountry;
using testsupport::LoopbackReply;

struct Host final : engine::Component {};

struct Answer {
  bool ok;
  std::string code;
  bool operator==(const Answer&) const = default;
};

class GeoCountryTest : public testsupport::EngineTest {
 protected:
  // The switch is a static shared by the whole test program, so its value is kept here and put
  // back in the destructor.
  GeoCountryTest() : saved_(GameConfig::onlineServicesEnabled) {
    GameConfig::onlineServicesEnabled = 1;
    http_.AttachTo(eng());
  }
  ~GeoCountryTest() override { GameConfig::onlineServicesEnabled = saved_; }

  /// Starts the lookup with `geoUrl` as the build setting; the answer once it came.
  std::optional<Answer>& Start(const std::string& geoUrl) {
    // Assigned into the object that installed_ was built from, without installing again, so each
    // call changes the address the next lookup reads.
    settings_ = platform::BuildSettings(platform::BuildSettings::Values{{"geo.url", geoUrl}});
    auto& host = scene().Create("Host").AddComponent<Host>();
    host.StartRoutine(GeoCountry::GetCurrentGeoCountry([this](bool ok, const std::string& code) {
      // Counted apart from the answer, because a second callback would overwrite answer_ and leave
      // no other trace.
      ++calls_;
      answer_ = Answer{ok, code};
    }));
    return answer_;
  }
  /// Steps frames until the answer came (a generous guard against a hang, not a timing).
  void StepUntilAnswered() {
    // Gives up after 5000 rounds, at least 10 seconds of sleeping, without failing; the caller has
    // to assert that answer_ is set.
    for (int i = 0; i < 5000 && !answer_; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  int saved_;
  testsupport::LoopbackServer server_;  // outlives the client, which holds its connections open
  platform::HttpClient http_;
  platform::BuildSettings settings_;
  platform::BuildSettingsInstallation installed_{settings_};
  std::optional<Answer> answer_;
  int calls_ = 0;
};

TEST_F(GeoCountryTest, AnswersFromTheService) {
  struct Case {
    const char* what;
    LoopbackReply reply;
    Answer expected;
  };
  // A well-formed reply with another status still passes its code on with false, while a failed
  // request or unusable body gives false and an empty code.
  const Case cases[] = {
      {"success", {.body = R"({"status":"success","countryCode":"VN"})"}, {true, "VN"}},
      {"another status", {.body = R"({"status":"fail","countryCode":"VN"})"}, {false, "VN"}},
      {"no code", {.body = R"({"status":"success"})"}, {true, ""}},
      {"server error", {.status = 500, .body = R"({"status":"success","countryCode":"VN"})"}, {false, ""}},
      {"an HTML page", {.body = "<html><body>hello</body></html>", .contentType = "text/html"}, {false, ""}},
      {"not an object", {.body = R"(["VN"])"}, {false, ""}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string base = "/case" + std::to_string(i);
    server_.Route(base + "/json", c.reply);
    answer_.reset();
    calls_ = 0;
    Start(server_.url(base + "/"));  // a trailing "/" on the setting is not doubled
    StepUntilAnswered();
    ASSERT_TRUE(answer_) << c.what;
    EXPECT_EQ(*answer_, c.expected) << c.what;
    EXPECT_EQ(calls_, 1) << c.what;
    const auto seen = server_.requests();
    // The server's list grows over all cases: the third case, i = 2, expects 3 requests, so a
    // repeated request in any case shows up.
    ASSERT_EQ(seen.size(), i + 1) << c.what;
    EXPECT_EQ(seen.back().method, "GET") << c.what;
    EXPECT_EQ(seen.back().target, base + "/json") << c.what;
  }
}

TEST_F(GeoCountryTest, SendsNothingWhenItMayNotAsk) {
  server_.Route("/json", LoopbackReply{.body = R"({"status":"success","countryCode":"VN"})"});
  struct Case {
    const char* what;
    int onlineSwitch;
    std::string url;
  };
  const Case cases[] = {
      {"online services off", 0, server_.url("")},
      {"no service set", 1, ""},
      {"not https", 1, "http://geo.example"},
  };
  for (const Case& c : cases) {
    GameConfig::onlineServicesEnabled = c.onlineSwitch;
    answer_.reset();
    calls_ = 0;
    Start(c.url);
    // The refusal must not come from inside StartRoutine; it arrives one frame later, so callers
    // see the same order as with a real lookup.
    EXPECT_FALSE(answer_) << c.what << ": not in the frame it started";
    Step();
    ASSERT_TRUE(answer_) << c.what << ": on the next frame";
    EXPECT_EQ(*answer_, (Answer{false, ""})) << c.what;
    // Three further frames give a second callback the chance to appear.
    Step(3);
    EXPECT_EQ(calls_, 1) << c.what;
  }
  EXPECT_TRUE(server_.requests().empty());
}

}  // namespace

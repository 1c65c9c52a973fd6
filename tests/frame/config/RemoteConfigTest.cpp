#include <gtest/gtest.h>

#include <clocale>

#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameConfig;
using game::RemoteConfig;

class RemoteConfigTest : public testsupport::EngineTest {
 protected:
  RemoteConfigTest() : install_(prefs_) { RemoteConfig::SetSource(&remote_); }
  ~RemoteConfigTest() override { RemoteConfig::SetSource(nullptr); }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  platform::FixedRemoteConfig remote_{{}, false};
  testsupport::LogCapture log_;
};

TEST_F(RemoteConfigTest, GetRemoteIntTable) {
  remote_.SetReady();
  const std::vector<std::pair<std::string, int>> cases = {{"12", 12}, {"-4", -4}, {"x", 99}, {"", 99}, {"7.5", 99}};
  for (const auto& [text, expected] : cases) {
    remote_.Set("K", text);
    EXPECT_EQ(RemoteConfig::GetRemoteInt("K", 99), expected) << '"' << text << '"';
  }
}

TEST_F(RemoteConfigTest, CachedFirstThenRemoteWrittenThrough) {
  prefs_.SetString("TPGSCSA", "4");
  remote_.Set("TPGSCSA", "5");
  EXPECT_EQ(RemoteConfig::GetRemoteInt("TPGSCSA", 2), 4) << "not ready: the cached value";
  remote_.SetReady();
  EXPECT_EQ(RemoteConfig::GetRemoteInt("TPGSCSA", 2), 5);
  EXPECT_EQ(prefs_.GetString("TPGSCSA"), "5");
  EXPECT_EQ(RemoteConfig::GetRemoteString("GONE"), "") << "a key the service lacks reads empty";
  EXPECT_TRUE(prefs_.HasKey("GONE"));
  EXPECT_EQ(prefs_.GetString("GONE", "unset"), "") << "and caches the empty text";
}

TEST_F(RemoteConfigTest, LongKeyLogsAndStillAnswers) {
  remote_.Set("ABCDEFGHIJKLM", "3");
  remote_.SetReady();
  EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKLM", 0), 3);
  EXPECT_TRUE(log_.Contains("ERROR : KEY IS NOT ALLOW THAN 12"));
}

TEST_F(RemoteConfigTest, LoadsTwiceAndKeepsValuesOnBadText) {
  const int savedInterval = GameConfig::interstitialInterval;
  const float savedSpeed = GameConfig::defaultNoteSpeed;
  const int savedScene = GameConfig::playsBeforeSceneInterstitial;
  const engine::Color savedMain = GameConfig::mainColor;
  prefs_.SetString("TPGSCSA", "3");
  remote_.Set("TPGSCSA", "5");
  remote_.Set("TBTAVIDEO", "soon");
  remote_.Set("DBSPEED", "7.5");
  remote_.Set("maColor", "#FF000080");
  int loads = 0;
  auto sub = RemoteConfig::onRemoteConfigLoad.Subscribe([&] { ++loads; });

  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // comma decimals where installed; parsing must not care
  scene().Create("RemoteConfig").AddComponent<RemoteConfig>();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameConfig::playsBeforeSceneInterstitial, 3) << "the cached value before the service answers";
  Step();
  EXPECT_EQ(loads, 1);
  remote_.SetReady();
  Step();
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(RemoteConfig::ins->isLoad);
  EXPECT_EQ(GameConfig::playsBeforeSceneInterstitial, 5);
  EXPECT_EQ(GameConfig::interstitialInterval, savedInterval) << "a non-numeric value keeps the default";
  EXPECT_FLOAT_EQ(GameConfig::defaultNoteSpeed, 7.5f);
  EXPECT_FLOAT_EQ(GameConfig::mainColor.r, 1.f);
  EXPECT_NEAR(GameConfig::mainColor.a, 128 / 255.f, 1e-6);
  Step(3);
  EXPECT_EQ(loads, 2) << "remote values are applied once a run";
  std::setlocale(LC_NUMERIC, "C");

  GameConfig::interstitialInterval = savedInterval;
  GameConfig::defaultNoteSpeed = savedSpeed;
  GameConfig::playsBeforeSceneInterstitial = savedScene;
  GameConfig::mainColor = savedMain;
}

TEST(HtmlColorTest, Forms) {
  EXPECT_EQ(game::ParseHtmlColor("#f00"), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(game::ParseHtmlColor("red"), (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(game::ParseHtmlColor("#12345").has_value());
  EXPECT_FALSE(game::ParseHtmlColor("f00").has_value());
  EXPECT_FALSE(game::ParseHtmlColor("#ggg").has_value());
}

TEST(GameConfigTest, RowsAreUniqueAndShort) {
  std::set<std::string_view> keys;
  for (const auto& row : game::RemoteRows()) {
    EXPECT_LE(row.key.size(), 12u) << row.key;
    EXPECT_TRUE(keys.insert(row.key).second) << "duplicate " << row.key;
  }
  EXPECT_FLOAT_EQ(GameConfig::musicDelay, 0.f);
  EXPECT_EQ(GameConfig::gameVersion, "3.7.2");
  EXPECT_EQ(GameConfig::requireNetworkCheck, 0);
}

}  // namespace

#include "frame/config/RemoteSwitch.h"

namespace {

TEST(RemoteSwitchTest, KeysAreDescriptions) {
  EXPECT_EQ(game::EnumDescription(game::RemoteSwitch::NOTE_UP_MODE), "ONOTEUP");
  EXPECT_EQ(game::EnumDescription(game::RemoteSwitch::CHARACTER_TEST_MODE2), "OCHARTEST2");
  EXPECT_EQ(game::EnumDescription(static_cast<game::RemoteSwitch>(99)), "");
  enum class Plain { A };
  EXPECT_EQ(game::EnumDescription(Plain::A), "") << "an enum without a table has no texts";
}

}  // namespace

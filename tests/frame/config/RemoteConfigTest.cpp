/*
 * Checks how configuration text reaches the static GameConfig fields. A lookup answers from cached
 * preferences until the remote service is ready, then from the service, whose answer is also
 * written to the cache. The RemoteConfig component applies these values once when it is added and
 * once more when the service becomes ready, with build settings supplying values that neither
 * source has. The fixtures install in-memory preferences and a controllable service globally, and
 * tests that change GameConfig put the old values back because those fields outlive a test. Colour
 * parsing and the texts attached to enums are checked on their own.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <set>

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
  // install_ is declared after prefs_, so the preferences exist before they are installed and are
  // destroyed after the installation. The source is a plain pointer to a member, and the
  // destructor clears it before remote_ goes away.
  RemoteConfigTest() : install_(prefs_) { RemoteConfig::SetSource(&remote_); }
  ~RemoteConfigTest() override { RemoteConfig::SetSource(nullptr); }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_;
  // Begins with no values and not ready, so a test sees the cached path until it calls SetReady.
  platform::FixedRemoteConfig remote_{{}, false};
  testsupport::LogCapture log_;
};

TEST_F(RemoteConfigTest, GetRemoteIntTable) {
  remote_.SetReady();
  // Surrounding spaces and a sign are accepted, but the whole text must be an integer: "7.5" and
  // "12abc" give the default instead of 7 and 12. 99999999999 does not fit an int and gives the
  // default too.
  const std::vector<std::pair<std::string, int>> cases = {{"12", 12},  {"-4", -4},     {" +7 ", 7},
                                                          {"x", 99},   {"", 99},       {"7.5", 99},
                                                          {"12abc", 99}, {"99999999999", 99}};
  for (const auto& [text, expected] : cases) {
    remote_.Set("K", text);
    EXPECT_EQ(RemoteConfig::GetRemoteInt("K", 99), expected) << '"' << text << '"';
  }
}

TEST_F(RemoteConfigTest, GetRemoteFloatTable) {
  remote_.SetReady();
  // A comma is not a decimal separator, and only finite results count: "1e39" lies above the
  // largest float, about 3.4e38, and falls back to 9 like "nan" and "inf".
  const std::vector<std::pair<std::string, float>> cases = {
      {"7.5", 7.5f}, {"1e3", 1000.f}, {" -0.25 ", -0.25f}, {"7,5", 9.f},
      {"nan", 9.f},  {"inf", 9.f},    {"1e39", 9.f},       {"", 9.f}};
  for (const auto& [text, expected] : cases) {
    remote_.Set("F", text);
    EXPECT_FLOAT_EQ(RemoteConfig::GetRemoteFloat("F", 9.f), expected) << '"' << text << '"';
  }
}

TEST_F(RemoteConfigTest, AGarbageCachedValueKeepsTheDefault) {
  // The service is not ready here, so these cached texts are what gets parsed, and a text that
  // fails to parse yields the caller's default.
  prefs_.SetString("MAXHEL", "lots");
  prefs_.SetString("maColor", "#zzzzzz");
  EXPECT_EQ(RemoteConfig::GetRemoteInt("MAXHEL", 30), 30);
  EXPECT_EQ(RemoteConfig::GetRemoteColor("maColor", engine::Color{0, 0, 1, 1}), (engine::Color{0, 0, 1, 1}));
}

TEST_F(RemoteConfigTest, CachedFirstThenRemoteWrittenThrough) {
  // Cache, service and default hold 4, 5 and 2, so the result shows which one answered.
  prefs_.SetString("TPGSCSA", "4");
  remote_.Set("TPGSCSA", "5");
  EXPECT_EQ(RemoteConfig::GetRemoteInt("TPGSCSA", 2), 4) << "not ready: the cached value";
  remote_.SetReady();
  EXPECT_EQ(RemoteConfig::GetRemoteInt("TPGSCSA", 2), 5);
  EXPECT_EQ(prefs_.GetString("TPGSCSA"), "5");
  EXPECT_EQ(RemoteConfig::GetRemoteString("GONE"), "") << "a key the service lacks reads empty";
  EXPECT_TRUE(prefs_.HasKey("GONE"));
  // Asking with the default "unset" separates a stored empty text from a key that was not stored
  // at all.
  EXPECT_EQ(prefs_.GetString("GONE", "unset"), "") << "and caches the empty text";
}

TEST_F(RemoteConfigTest, LongKeyLogsAndStillAnswers) {
  // The key has 13 characters, one over the limit. The limit only produces a log line; the lookup
  // itself still goes through.
  remote_.Set("ABCDEFGHIJKLM", "3");
  remote_.SetReady();
  EXPECT_EQ(RemoteConfig::GetRemoteInt("ABCDEFGHIJKLM", 0), 3);
  EXPECT_TRUE(log_.Contains("ERROR : KEY IS NOT ALLOW THAN 12"));
}

TEST_F(RemoteConfigTest, LoadsTwiceAndKeepsValuesOnBadText) {
  // These are process-wide fields that the component overwrites, so they are saved here and
  // restored at the end for the tests that run later.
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
  // The subscription has to come before the component is created, because the first load is
  // announced while the component is being added.
  auto sub = RemoteConfig::onRemoteConfigLoad.Subscribe([&] { ++loads; });

  // When the locale is not installed, setlocale returns null and changes nothing; the test then
  // still passes but proves less.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // comma decimals where installed; parsing must not care
  scene().Create("RemoteConfig").AddComponent<RemoteConfig>();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameConfig::playsBeforeSceneInterstitial, 3) << "the cached value before the service answers";
  Step();
  EXPECT_EQ(loads, 1);
  remote_.SetReady();
  // The component notices that the service is ready during a frame, not inside SetReady, so the
  // second load needs this step.
  Step();
  EXPECT_EQ(loads, 2);
  EXPECT_TRUE(RemoteConfig::ins->isLoad);
  EXPECT_EQ(GameConfig::playsBeforeSceneInterstitial, 5);
  EXPECT_EQ(GameConfig::interstitialInterval, savedInterval) << "a non-numeric value keeps the default";
  EXPECT_FLOAT_EQ(GameConfig::defaultNoteSpeed, 7.5f);
  EXPECT_FLOAT_EQ(GameConfig::mainColor.r, 1.f);
  // The last two digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(GameConfig::mainColor.a, 128 / 255.f, 1e-6);
  Step(3);
  EXPECT_EQ(loads, 2) << "remote values are applied once a run";
  // The numeric locale belongs to the whole process and would otherwise change number formatting
  // in later tests.
  std::setlocale(LC_NUMERIC, "C");

  GameConfig::interstitialInterval = savedInterval;
  GameConfig::defaultNoteSpeed = savedSpeed;
  GameConfig::playsBeforeSceneInterstitial = savedScene;
  GameConfig::mainColor = savedMain;
}

TEST(HtmlColorTest, Forms) {
  const engine::Color red{1, 0, 0, 1};
  // Three-digit forms double each digit, so #abc equals #aabbcc, and eight digits add an alpha.
  // Colour names ignore case but must match completely, so "re" and "redd" fail, as do five
  // digits, a missing # and digits that are not hexadecimal.
  const std::vector<std::pair<std::string, std::optional<engine::Color>>> cases = {
      {"#f00", red},       {"#F00", red},          {"red", red},
      {"Red", red},        {"RED", red},           {"#abc", engine::Color{0xaa / 255.f, 0xbb / 255.f, 0xcc / 255.f, 1}},
      {"#ff000080", engine::Color{1, 0, 0, 128 / 255.f}},
      {"#12345", std::nullopt}, {"", std::nullopt}, {"f00", std::nullopt},
      {"#ggg", std::nullopt},   {"re", std::nullopt}, {"redd", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(game::ParseHtmlColor(text), expected) << '"' << text << '"';
}

TEST(GameConfigTest, RowsAreUniqueAndShort) {
  std::set<std::string_view> keys;
  for (const auto& row : game::RemoteRows()) {
    // The limit of 12 is the one past which a lookup logs an error, so a longer key in the table
    // would log whenever it is looked up.
    EXPECT_LE(row.key.size(), 12u) << row.key;
    // The second part of the insert result is false when the key is already in the set; two rows
    // with one key would share a single cached and remote value.
    EXPECT_TRUE(keys.insert(row.key).second) << "duplicate " << row.key;
  }
  EXPECT_FLOAT_EQ(GameConfig::musicDelay, 0.f);
  EXPECT_EQ(GameConfig::gameVersion, "3.7.2");
  EXPECT_EQ(GameConfig::onlineCheckMode, 0);
}

}  // namespace

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/net/BuildSettings.h"

namespace {

platform::BuildSettings Settings(platform::BuildSettings::Values values) {
  return platform::BuildSettings(std::move(values));
}

/// The build-setting rows with the remote configuration component made over given settings.
class BuildSettingRowsTest : public RemoteConfigTest {
 protected:
  BuildSettingRowsTest() {
    // Values are saved in row order and written back by index, so BuildSettingRows has to return
    // its rows in the same order every time. The last test also relies on the default characters
    // being the last row.
    for (const auto& row : game::BuildSettingRows()) saved_.push_back(*row.value);
  }
  ~BuildSettingRowsTest() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) *game::BuildSettingRows()[i].value = saved_[i];
  }
  void Create(platform::BuildSettings settings) {
    if (RemoteConfig::ins) {  // a second one would not load again: start over
      engine::Destroy(&RemoteConfig::ins->gameObject());
      Step();
    }
    // The settings are installed only until this function returns. That is enough because the
    // component reads them while it is being added.
    platform::BuildSettingsInstallation installed(settings);
    scene().Create("RemoteConfig").AddComponent<RemoteConfig>();
  }
  std::vector<std::string> saved_;
};

TEST_F(BuildSettingRowsTest, SettingsFillTheLinksAndCharacters) {
  Create(Settings({{"links.chatServer", "https://chat.example/invite"},
                                  {"links.socialPage", "https://social.example/tc"},
                                  {"links.shortVideoPage", "https://clips.example/tc"},
                                  {"links.videoChannel", "https://video.example/tc"},
                                  {"links.privacyPolicy", "https://tempoclash.example/privacy"},
                                  {"links.storePage", "https://store.example/tc"},
                                  {"characters.defaultUnlocked", "hero-a,op-b"}}));
  EXPECT_EQ(GameConfig::chatServerLink, "https://chat.example/invite");
  EXPECT_EQ(GameConfig::socialPageLink, "https://social.example/tc");
  EXPECT_EQ(GameConfig::shortVideoPageLink, "https://clips.example/tc");
  EXPECT_EQ(GameConfig::videoChannelLink, "https://video.example/tc");
  EXPECT_EQ(GameConfig::privacyPolicyLink, "https://tempoclash.example/privacy");
  EXPECT_EQ(GameConfig::storePageUrl, "https://store.example/tc");
  EXPECT_EQ(GameConfig::defaultUnlockedCharacters, "hero-a,op-b");
}

TEST_F(BuildSettingRowsTest, CachedAndRemoteValuesWinOverTheSettings) {
  // Each of the three links gets its value from a different place: the privacy policy from the
  // cache, the chat server first from the settings and then from the service, and the video
  // channel from the settings alone.
  prefs_.SetString("POLICYURL", "https://cached.example/privacy");
  remote_.Set("CSDISU", "https://remote.example/chat");
  Create(Settings({{"links.privacyPolicy", "https://settings.example/privacy"},
                                  {"links.chatServer", "https://settings.example/chat"},
                                  {"links.videoChannel", "https://settings.example/video"}}));
  EXPECT_EQ(GameConfig::privacyPolicyLink, "https://cached.example/privacy");
  EXPECT_EQ(GameConfig::chatServerLink, "https://settings.example/chat") << "until the remote values arrive";
  remote_.SetReady();
  Step();
  EXPECT_EQ(GameConfig::chatServerLink, "https://remote.example/chat");
  // A key missing from the service reads as empty text, which must not wipe the link that the
  // settings filled in.
  EXPECT_EQ(GameConfig::videoChannelLink, "https://settings.example/video") << "a key the service lacks";
}

TEST_F(BuildSettingRowsTest, TheEnvironmentOverridesTheFile) {
  ::setenv("TEMPO_CLASH_LINKS_PRIVACYPOLICY", "https://env.example/privacy", 1);
  // The variable's name is the setting key in capitals with its dot turned into an underscore,
  // behind the TEMPO_CLASH_ prefix. It is removed again after Create so that later tests do not
  // see it.
  Create(Settings(platform::BuildSettings::Values{{"links.privacyPolicy", "https://file.example/privacy"}}));
  ::unsetenv("TEMPO_CLASH_LINKS_PRIVACYPOLICY");
  EXPECT_EQ(GameConfig::privacyPolicyLink, "https://env.example/privacy");
}

TEST_F(BuildSettingRowsTest, WithoutUsableSettingsTheDefaultsStay) {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, and pattern
  // holds the real directory name afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "settings-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path dir = pattern;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Load opens the file below.
  std::ofstream(dir / "settings.json") << "links.privacyPolicy = https://x.example";
  const std::vector<std::pair<const char*, platform::BuildSettings>> cases = {
      {"no settings", platform::BuildSettings()},
      {"empty values", Settings({
                           {"links.privacyPolicy", ""}, {"characters.defaultUnlocked", ""}})},
      {"a file that is not JSON", platform::BuildSettings::Load(dir / "settings.json")}};
  for (const auto& [what, settings] : cases) {
    Create(settings);
    EXPECT_EQ(GameConfig::privacyPolicyLink, "") << what;
    EXPECT_EQ(GameConfig::chatServerLink, "") << what;
    // An empty setting counts as absent: the saved default stays instead of being replaced by an
    // empty list.
    EXPECT_EQ(GameConfig::defaultUnlockedCharacters, saved_.back()) << what << ": the code's default characters";
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

#include "frame/config/RemoteSwitch.h"

namespace {

TEST(RemoteSwitchTest, KeysAreDescriptions) {
  // The text is the key given in the enum's table, not the enumerator's name. A value outside the
  // table, such as 99, reads as empty text.
  EXPECT_EQ(game::EnumDescription(game::RemoteSwitch::NOTE_UP_MODE), "ONOTEUP");
  EXPECT_EQ(game::EnumDescription(game::RemoteSwitch::CHARACTER_TEST_MODE2), "OCHARTEST2");
  EXPECT_EQ(game::EnumDescription(static_cast<game::RemoteSwitch>(99)), "");
  enum class Plain { A };
  EXPECT_EQ(game::EnumDescription(Plain::A), "") << "an enum without a table has no texts";
}

}  // namespace

/*
 * Checks that settings come from a JSON file with environment variables taking precedence, and
 * that problems are logged without showing values. The file-based tests share one path through the
 * fixture: they write text there, call Load and ask the result by dotted key, opening a log
 * capture before the Load whose messages matter. The last test leaves the file aside and checks
 * how long an installed settings object stays reachable.
 */
#include "platform/net/BuildSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

class BuildSettingsTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side from sharing a file. Tests within one
  // process do reuse the path, so it has to be cleared after each.
  BuildSettingsTest() : file_(fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + ".json")) {}
  ~BuildSettingsTest() override {
    // Runs even when an ASSERT ended the test body early; a path that was never written is no
    // error for fs::remove.
    fs::remove(file_);
    ::unsetenv("TEMPO_CLASH_ANALYTICS_ACCESSKEY");
  }
  // The temporary stream closes at the end of the statement, so the text is written out before
  // Load runs. Opening truncates, so a second Write replaces the first.
  void Write(const std::string& text) { std::ofstream(file_) << text; }
  fs::path file_;
};

TEST_F(BuildSettingsTest, FileValuesWithTheEnvironmentWinning) {
  Write(R"({"analytics.accessKey":"from-file","remoteConfig.url":"https://cfg.example/rc","ads.primary.bannerId":7})");
  ::setenv("TEMPO_CLASH_ANALYTICS_ACCESSKEY", "from-env", 1);
  const auto s = platform::BuildSettings::Load(file_);
  EXPECT_EQ(s.Get("analytics.accessKey"), "from-env");
  EXPECT_EQ(s.Get("remoteConfig.url"), "https://cfg.example/rc");
  EXPECT_EQ(s.Get("ads.primary.bannerId"), "7") << "numbers kept as their text";
  EXPECT_EQ(s.Get("missing", "fallback"), "fallback");
  EXPECT_FALSE(s.Has("missing"));
  EXPECT_EQ(s.environment(), "development");
  EXPECT_EQ(platform::BuildSettings::VariableFor("ads.primary-net.id"), "TEMPO_CLASH_ADS_PRIMARY_NET_ID");
}

TEST_F(BuildSettingsTest, MissingOrBadFileGivesNoValuesAndValuesAreNeverLogged) {
  testsupport::LogCapture log;
  EXPECT_FALSE(platform::BuildSettings::Load(file_).Has("analytics.accessKey"));
  Write("[\"not\", \"an object\"]");
  EXPECT_FALSE(platform::BuildSettings::Load(file_).Has("analytics.accessKey"));
  EXPECT_TRUE(log.Contains("not a JSON object"));
  Write(R"({"analytics.accessKey":"s3cr3t-value"})");
  EXPECT_EQ(platform::BuildSettings::Load(file_).Get("analytics.accessKey"), "s3cr3t-value");
  EXPECT_FALSE(log.Contains("s3cr3t-value"));
}

TEST_F(BuildSettingsTest, NestedObjectsAreDottedKeys) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  };
  // Nesting levels and dots inside a key join alike: "ads" holding "primary.bannerId" gives
  // ads.primary.bannerId.
  const Case cases[] = {
      {R"({"remoteConfig":{"url":"https://cfg.example/rc"}})", "remoteConfig.url", "https://cfg.example/rc"},
      {R"({"remoteConfig.url":"https://cfg.example/rc"})", "remoteConfig.url", "https://cfg.example/rc"},
      {R"({"ads":{"primary":{"bannerId":7}}})", "ads.primary.bannerId", "7"},
      {R"({"ads":{"primary.bannerId":"b"}})", "ads.primary.bannerId", "b"},
      {R"({"remoteConfig":{"neverReady":true}})", "remoteConfig.neverReady", "true"},
  };
  for (const Case& c : cases) {
    testsupport::LogCapture log;
    Write(c.text);
    const auto s = platform::BuildSettings::Load(file_);
    EXPECT_EQ(s.Get(c.key), c.value) << c.text;
    EXPECT_FALSE(log.Contains("unknown keys")) << c.text;
  }
}

TEST_F(BuildSettingsTest, UnknownKeysAreNamedOnceWithoutTheirValues) {
  testsupport::LogCapture log;
  Write(R"({"remoteConfg":{"url":"s3cr3t"},"analytics.accessKey":"k","color":"blue","ads":{"primary":"x"}})");
  const auto s = platform::BuildSettings::Load(file_);
  EXPECT_EQ(s.Get("analytics.accessKey"), "k") << "known keys still count";
  EXPECT_EQ(log.Count("unknown keys"), 1);
  EXPECT_TRUE(log.Contains("\"remoteConfg.url\""));
  EXPECT_TRUE(log.Contains("\"color\""));
  // Reported because a plain string sits where a known key such as ads.primary.bannerId needs an
  // object.
  EXPECT_TRUE(log.Contains("\"ads.primary\""));
  EXPECT_FALSE(log.Contains("accessKey")) << "a known key is not named";
  EXPECT_FALSE(log.Contains("s3cr3t"));
}

TEST_F(BuildSettingsTest, AFolderOrFifoInPlaceOfTheFileIsOneWarning) {
  for (const char* kind : {"folder", "fifo"}) {
    fs::remove_all(file_);
    if (kind == std::string("folder")) fs::create_directory(file_);
    else ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
    testsupport::LogCapture log(engine::Log(), spdlog::level::warn);
    // A plain blocking open of a FIFO would wait for a writer that never comes, so getting past
    // this line also shows that Load did not do that.
    EXPECT_FALSE(platform::BuildSettings::Load(file_).Has("environment")) << kind;
    EXPECT_EQ(log.Count(file_.string()), 1) << kind;
    EXPECT_TRUE(log.Contains("not a regular file")) << kind;
  }
  fs::remove_all(file_);
}

TEST_F(BuildSettingsTest, InstalledSettingsAreReachableUntilTheGuardGoes) {
  EXPECT_FALSE(platform::InstalledBuildSettings().Has("ads.primary.bannerId"));
  platform::BuildSettings s(platform::BuildSettings::Values{{"ads.primary.bannerId", "unit-7"}});
  {
    // The settings are reachable only for this block; s is declared outside it so that it outlives
    // the guard.
    platform::BuildSettingsInstallation installed(s);
    EXPECT_EQ(platform::InstalledBuildSettings().Get("ads.primary.bannerId"), "unit-7");
  }
  EXPECT_FALSE(platform::InstalledBuildSettings().Has("ads.primary.bannerId"));
}

}  // namespace

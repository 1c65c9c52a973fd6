// Every file the platform stores read in the data folder, with each kind of wrong thing in its
// place: missing, empty, garbage, a folder, a FIFO, a symlink loop, unreadable. The store
// comes up with its defaults (nothing thrown, nothing hanging), says so in one warning naming
// the file, and only a damaged file of the game's own is moved aside (never deleted).
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/ads/PlaceholderAdSettings.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/files/TempFolder.h"
#include "platform/net/BuildSettings.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Wrong {
  const char* name;
  std::function<void(const fs::path&)> make;
  bool damaged;  // not what a store of this file expects (empty text counts, except where noted)
};

const Wrong kWrongs[] = {
    {"missing", [](const fs::path&) {}, false},
    {"empty", [](const fs::path& p) { testsupport::Spit(p, ""); }, true},
    {"garbage", [](const fs::path& p) { testsupport::Spit(p, std::string("\x01\xff{[garbage", 11)); }, true},
    {"truncated", [](const fs::path& p) { testsupport::Spit(p, "{\"delivered\":[\"week1\""); }, true},
    {"folder", [](const fs::path& p) { fs::create_directories(p); }, true},
    {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, true},
    {"symlink loop", [](const fs::path& p) {
       fs::create_symlink(p.filename().string() + ".b", p);
       fs::create_symlink(p.filename(), p.string() + ".b");
     }, true},
    {"unreadable", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }, true},
};

/// A store over one file: loads it, and says whether it came up on its defaults.
struct Store {
  const char* file;      // inside the data folder
  bool ours;             // the game writes it: damaged ones are moved aside
  bool emptyIsFine;      // an empty file is a valid (new) store
  std::function<bool(const fs::path& data, const fs::path& file)> loadsDefaults;
};

std::vector<Store> Stores() {
  return {
      {"ads.json", false, false,
       [](const fs::path&, const fs::path& f) { return PlaceholderAdSettings::Load(f, "primary").seed == 0; }},
      {"packs.json", false, false,
       [](const fs::path&, const fs::path& f) { return PackStoreSettings::Load(f).bytesPerSecond == PackStoreSettings{}.bytesPerSecond; }},
      {"packs/delivered.json", true, false,
       [](const fs::path& d, const fs::path& f) { return !LocalPackStore(d / "packs", f).IsOnDevice("week1"); }},
      {"settings.json", false, false, [](const fs::path&, const fs::path& f) { return !BuildSettings::Load(f).Has("environment"); }},
      {"remote.json", false, false,
       [](const fs::path&, const fs::path& f) {
         MemoryPreferences prefs;
         RemoteConfigOptions options;
         options.file = f;
         RemoteConfigService rc(prefs, nullptr, options);
         rc.Fetch(0);
         return !rc.lastError().empty();
       }},
      {"prefs.db", true, true,
       [](const fs::path&, const fs::path& f) {
         // Saving works again after a damaged file is moved aside; an unreadable one leaves
         // the session in memory.
         auto prefs = SqlitePreferences::Open(f);
         return prefs->size() == 0;
       }},
  };
}

TEST(DataFolderFiles, EveryStoreComesUpOnItsDefaultsWithOneLine) {
  for (const Store& store : Stores()) {
    for (const Wrong& wrong : kWrongs) {
      const std::string what = std::string(store.file) + " " + wrong.name;
      testsupport::TempFolder data;
      const fs::path file = data / store.file;
      fs::create_directories(file.parent_path());
      wrong.make(file);
      testsupport::LogCapture log(engine::Log(), spdlog::level::warn);
      EXPECT_TRUE(store.loadsDefaults(data.path(), file)) << what;
      const bool damaged = wrong.damaged && !(store.emptyIsFine && std::string(wrong.name) == "empty");
      // The remote config names its file on a fetch that fails: a missing file is a failure there.
      const bool says = damaged || std::string(store.file) == "remote.json";
      EXPECT_EQ(log.Count(file.string()), says ? 1 : 0) << what;
      std::error_code ec;
      const bool stillThere = fs::exists(fs::symlink_status(file, ec));
      const bool movable = std::string(wrong.name) != "unreadable";
      if (wrong.damaged && std::string(wrong.name) != "missing" && !(store.ours && movable)) {
        EXPECT_TRUE(stillThere) << what << ": left where it is";
      }
      if (store.ours && damaged && movable) {
        int aside = 0;
        for (const auto& e : fs::directory_iterator(file.parent_path()))
          if (e.path().filename().string().starts_with(file.filename().string() + ".damaged-")) ++aside;
        EXPECT_EQ(aside, 1) << what << ": moved aside";
      }
    }
  }
}

TEST(DataFolderFiles, AnalyticsInAFolderOrFifoSaysSoOnceAndTheGameGoesOn) {
  for (const Wrong& wrong : kWrongs) {
    const std::string name = wrong.name;
    if (name != "folder" && name != "FIFO" && name != "symlink loop") continue;
    testsupport::TempFolder data;
    const fs::path file = data / "analytics" / "events.jsonl";
    fs::create_directories(file.parent_path());
    wrong.make(file);
    testsupport::LogCapture log(engine::Log(), spdlog::level::warn);
    AnalyticsConfig config;
    config.file = file;
    FileAnalytics analytics(config);
    analytics.DesignEvent("one");
    analytics.DesignEvent("two");
    EXPECT_EQ(log.Count(file.string()), 1) << name;
  }
}

}  // namespace
}  // namespace platform

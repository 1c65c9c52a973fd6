// Where the data folders resolve: --data-dir, then $XDG_DATA_HOME, then ~/.local/share.
#include "platform/files/DataFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/files/TempFolder.h"

namespace platform {
namespace {

/// Sets (or unsets, with nullptr) an environment variable for the life of the guard.
class EnvScope {
 public:
  // The old value is copied into a string before setenv runs, since the pointer from getenv may
  // not survive a change to the environment. The name is kept as a bare pointer and must outlive
  // the guard; string literals do.
  EnvScope(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) previous_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~EnvScope() {
    if (previous_) setenv(name_, previous_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  // No value means the variable was unset, which the destructor restores as unset rather than as
  // empty.
  std::optional<std::string> previous_;
};

TEST(DataFolders, ResolveOrder) {
  testsupport::TempFolder tmp;
  // Named strings, because the rows keep c_str() pointers into xdg.
  const std::string xdg = (tmp / "xdg").string(), home = (tmp / "home").string();
  struct Row {
    const char* name;
    const char* xdgValue;
    std::string overrideDir;
    std::filesystem::path expected;
  } rows[] = {
      {"--data-dir wins", xdg.c_str(), (tmp / "custom").string(), tmp / "custom"},
      {"XDG_DATA_HOME", xdg.c_str(), "", tmp / "xdg" / "tempo-clash"},
      {"empty XDG_DATA_HOME falls back to HOME", "", "", tmp / "home" / ".local" / "share" / "tempo-clash"},
      {"no XDG_DATA_HOME", nullptr, "", tmp / "home" / ".local" / "share" / "tempo-clash"},
  };
  // Keeps the fallback rows inside the temporary folder instead of the real home.
  EnvScope homeScope("HOME", home.c_str());
  for (const auto& r : rows) {
    EnvScope xdgScope("XDG_DATA_HOME", r.xdgValue);
    const DataFolders f = DataFolders::Resolve(r.overrideDir);
    EXPECT_EQ(f.persistent, r.expected) << r.name;
    EXPECT_EQ(f.cache, r.expected / "cache") << r.name;
    // Resolve also creates the folders; nothing in the test does.
    EXPECT_TRUE(std::filesystem::is_directory(f.cache)) << r.name;
    EXPECT_EQ(f.streamingAssets, f.assets / "StreamingAssets") << r.name;
  }
}

TEST(DataFolders, AssetsFollowTheEnvironment) {
  testsupport::TempFolder tmp;
  // The temporary path lives until the end of this statement, and setenv copies the value, so the
  // pointer is not needed later.
  EnvScope assets("TEMPO_CLASH_ASSETS", (tmp / "assets").c_str());
  const DataFolders f = DataFolders::Resolve((tmp / "data").string());
  EXPECT_EQ(f.assets, tmp / "assets");
  EXPECT_EQ(f.streamingAssets, tmp / "assets" / "StreamingAssets");
}

}  // namespace
}  // namespace platform

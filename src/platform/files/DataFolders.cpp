/*
 * Works out the folder paths from an override, environment variables and fallbacks, then creates
 * the writable ones. The assets path is chosen independently of the override, so redirecting the
 * data folder leaves the assets where they are.
 */
#include "platform/files/DataFolders.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/BuildPaths.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

fs::path DefaultPersistent() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / kGameFolderName;
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / kGameFolderName;
  return fs::temp_directory_path() / kGameFolderName;
}

}  // namespace

fs::path InstalledAssetsFolder() {
  if (const char* env = std::getenv("TEMPO_CLASH_ASSETS"); env && *env) return env;
  return engine::GeneratedAssetsDir();
}

DataFolders DataFolders::Resolve(const std::string& overrideDir) {
  DataFolders f;
  f.persistent = overrideDir.empty() ? DefaultPersistent() : fs::path(overrideDir);
  f.cache = f.persistent / "cache";
  f.assets = InstalledAssetsFolder();
  f.streamingAssets = f.assets / "StreamingAssets";
  std::error_code ec;
  // Creating the cache folder also creates its parent, the persistent folder. A failure is only
  // logged, and the caller still receives the paths.
  fs::create_directories(f.cache, ec);
  if (ec) engine::Log().error("cannot create the data folder {}: {}", f.persistent.string(), ec.message());
  return f;
}

}  // namespace platform

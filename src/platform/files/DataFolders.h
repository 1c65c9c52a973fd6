// Where the game keeps its files: the persistent data folder (progress, settings, downloads),
// a cache folder, and the installed assets (generated content and streaming assets).
#pragma once

#include <filesystem>
#include <string>

namespace platform {

inline constexpr const char* kGameFolderName = "tempo-clash";

struct DataFolders {
  std::filesystem::path persistent;  // $XDG_DATA_HOME/tempo-clash or --data-dir
  std::filesystem::path cache;       // persistent/cache
  std::filesystem::path assets;      // generated content (build tree or installed copy)
  std::filesystem::path streamingAssets;  // assets/StreamingAssets

  /// Resolves the folders: `overrideDir` (from --data-dir) wins over $XDG_DATA_HOME, which
  /// wins over ~/.local/share. Creates the persistent and cache folders.
  static DataFolders Resolve(const std::string& overrideDir = {});
};

/// The installed assets folder ($TEMPO_CLASH_ASSETS, else the build's generated assets);
/// touches nothing on disk.
std::filesystem::path InstalledAssetsFolder();

}  // namespace platform

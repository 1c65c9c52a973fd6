// Paths of files among the game's installed assets.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct FileUtils {
  /// Local path of `name` in the installed streaming assets (assets/StreamingAssets/name).
  static std::string StreamingAssetUrl(std::string_view name);
};

}  // namespace game

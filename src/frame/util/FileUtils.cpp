/*
 * Builds the local path of a streaming asset without checking that it exists.
 */
#include "frame/util/FileUtils.h"

#include "platform/files/DataFolders.h"

namespace game {

std::string FileUtils::StreamingAssetUrl(std::string_view name) {
  return (platform::InstalledAssetsFolder() / "StreamingAssets" / std::string(name)).string();
}

}  // namespace game

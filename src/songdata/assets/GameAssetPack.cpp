/*
 * Stores the name and bundle flag; the size fields keep their defaults.
 */
#include "songdata/assets/GameAssetPack.h"

namespace game {

void GameAssetPack::InitializeAssetPack(const std::string& name, bool isSingleAssetBundle) {
  AssetPackName = name;
  IsSingleAssetBundlePack = isSingleAssetBundle;
}

}  // namespace game

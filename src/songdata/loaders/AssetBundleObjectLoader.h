// Loads a template from an asset-bundle file (engine::AssetBundle at BundlePath), choosing the
// asset by MatchAsset with AssetName. The bundle is opened synchronously on the first load and
// stays open while the loader lives (the loader owns it and closes it when it goes); objects
// already instantiated from it keep what they use. No chain of the game uses this loader.
#pragma once

#include "engine/resources/AssetBundle.h"
#include "songdata/loaders/ObjectLoader.h"

namespace game {

class AssetBundleObjectLoader final : public LoadedResourceHandle, public IAssetBundleObjectLoader {
 public:
  AssetBundleObjectLoader(std::string bundlePath, std::string assetName)
      : bundlePath(std::move(bundlePath)), assetName(std::move(assetName)) {}
  ~AssetBundleObjectLoader() override;

  const std::string& BundlePath() const override { return bundlePath; }
  const std::string& AssetName() const override { return assetName; }
  engine::Routine LoadWith(LoadCallPtr call) override;

 private:
  std::string bundlePath;
  std::string assetName;
  engine::AssetBundlePtr bundle_;
};

}  // namespace game

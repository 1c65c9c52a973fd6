// Loads a template from an on-demand pack of the platform's pack store: the pack named
// BundlePath() (the character id in the typical chain) holds one bundle, and the asset is the
// one MatchAsset picks for AssetName(). Mind the constructor's order: (asset name, pack name).
//
// With the tuning value "EGABL" at 0 (the default), or an empty pack or asset name, the load
// fails at once, so a chain moves straight on to its next source. Otherwise it asks the store
// for the pack and waits for the request a frame at a time. While the request waits for Wi-Fi
// the store's mobile-data dialog is shown once: a refusal (or a request that ends with no
// answer) cancels the request and fails the load. Whatever "GABDG" says, the load always
// reports its outcome once the request has ended; "GABDG" <= 0 only adds one frame first.
// A failed request logs "Couldn't load pack {0} : {1}" (pack, asset).
//
// The opened pack bundle stays open while the loader lives and is closed when it goes.
#pragma once

#include "engine/resources/AssetBundle.h"
#include "songdata/loaders/ObjectLoader.h"

namespace platform {
class IPackStore;
}

namespace game {

class AssetDeliveryBundleLoader final : public LoadedResourceHandle, public IAssetBundleObjectLoader {
 public:
  /// Asset name FIRST, pack name SECOND. `store` null: the installed pack store.
  AssetDeliveryBundleLoader(std::string assetName, std::string packName, platform::IPackStore* store = nullptr)
      : packName(std::move(packName)), assetName(std::move(assetName)), store_(store) {}
  ~AssetDeliveryBundleLoader() override;

  const std::string& BundlePath() const override { return packName; }
  const std::string& AssetName() const override { return assetName; }
  engine::Routine LoadWith(LoadCallPtr call) override;

 private:
  std::string packName;
  std::string assetName;
  platform::IPackStore* store_;
  engine::AssetBundlePtr bundle_;
};

}  // namespace game

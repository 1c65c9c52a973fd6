// StoreAssetPack: a pack record (GameAssetPack.h) over the platform pack store
// (platform/packs). The pack counts as downloaded when the store has it on the device or the
// record's own request has completed; its size comes from the store's manifest. A download is
// one store request; a request that waits for Wi-Fi asks the player through the store's
// mobile-data dialog when RequestCellularDataDownload is called (a request that already
// ended is asked for again first). Main thread only.
#pragma once

#include "platform/packs/PackStore.h"
#include "songdata/assets/GameAssetPack.h"

namespace game {

class StoreAssetPack : public GameAssetPack {
 public:
  /// The store; null: the installed one (platform::Packs()), and without one the pack is
  /// never downloaded and has no size.
  platform::IPackStore* store = nullptr;

  void InitializeAssetPack(const std::string& name, bool isSingleAssetBundle) override;
  bool IsDownloaded() const override;
  /// The request's PackError as a number; 0 while none failed.
  int GetError() const override;
  bool IsDownloadActive() const override;
  void StartDownload() override;
  void RequestCellularDataDownload() override;
  float DownloadProgress() const override;
  bool IsWaitingForCellularData() const override;

  const platform::PackRequestPtr& request() const { return request_; }

 private:
  platform::IPackStore* Store() const;
  platform::PackRequestPtr request_;
};

}  // namespace game

// GameAssetPack: the record of one asset pack behind a pack row (AssetPackInfoController.h).
// This base record is inert: its pack always counts as downloaded, with no error and no
// download running, and asking for a download or for mobile data does nothing, so a row over
// it shows "Ready" at its first check. StoreAssetPack (StoreAssetPack.h) is the same record
// over the platform pack store. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

class GameAssetPack : public engine::Component {
 public:
  std::string AssetPackName;
  uint64_t AssetPackSize = 0;  // bytes
  bool IsAssetPackSizeValid = false;
  bool IsSingleAssetBundlePack = false;
  bool IsCellularConfirmationActive = false;
  bool DidApproveCellularData = false;

  /// Names the pack; a record that can learn the pack's size does so here.
  virtual void InitializeAssetPack(const std::string& name, bool isSingleAssetBundle);
  virtual bool IsDownloaded() const { return true; }
  /// 0 without an error.
  virtual int GetError() const { return 0; }
  virtual bool IsDownloadActive() const { return false; }
  virtual void StartDownload() {}
  /// Asks the player whether the download may use mobile data; the answer lands in
  /// DidApproveCellularData once IsCellularConfirmationActive turns false again.
  virtual void RequestCellularDataDownload() {}

  // What a live record adds; the inert one has none of it.
  /// 0..1 while a download runs.
  virtual float DownloadProgress() const { return 0; }
  /// The running download waits for the player's leave to use mobile data.
  virtual bool IsWaitingForCellularData() const { return false; }
};

}  // namespace game

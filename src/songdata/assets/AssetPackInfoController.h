// AssetPackInfoController: one pack row: the pack's name, its state ("Pending", "Needs
// Download", "Downloading", "Ready"), a download button labelled "Download 1.5 MB" and a
// progress bar. SetAssetPack gives the row a pack record: a StoreAssetPack when the installed
// pack store knows the pack, else the inert GameAssetPack (always downloaded, so the row shows
// "Ready" at its first check). The row checks its pack every frame.
//
// States: PACKSTATUS_PENDING -> PACKSTATUS_READY when downloaded, or PACKSTATUS_NEEDS_DOWNLOAD
// when not and its size is known; StartDownload (the button) -> PACKSTATUS_DOWNLOADING, whose
// bar follows the download. A download that waits for mobile data turns the row to
// PACKSTATUS_NEEDS_PERMISSION; pressing the button again asks the player ("Cellular data
// request retry"), and the answer moves it on to PACKSTATUS_DOWNLOADING or leaves it waiting.
// A download that fails (an error from the record) is logged with the pack's name and the row
// offers the download again. PACKSTATUS_ERROR is never entered.
//
// Without the registry (the object "GameAssetManager") the row logs "Failed to find
// GameAssetManager" once and LoadPackSprites registers nothing. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/resources/AssetBundle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "songdata/assets/GameAssetManager.h"
#include "songdata/assets/GameAssetPack.h"
#include "songdata/assets/ProgressBar.h"

namespace game {

enum class AssetPackStatus {
  PACKSTATUS_PENDING = 0,
  PACKSTATUS_NEEDS_DOWNLOAD = 1,
  PACKSTATUS_NEEDS_PERMISSION = 2,
  PACKSTATUS_DOWNLOADING = 3,
  PACKSTATUS_READY = 4,
  PACKSTATUS_ERROR = 5,
};

class AssetPackInfoController : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> assetPackNameLabel;
  engine::Handle<engine::ui::Text> assetPackStatusLabel;
  engine::Handle<engine::ui::Text> assetPackDownloadLabel;
  engine::Handle<engine::ui::Button> assetPackDownloadButton;
  engine::Handle<ProgressBar> assetPackProgressBar;

  engine::Handle<GameAssetManager> assetManager;
  engine::Handle<GameAssetPack> assetPack;
  AssetPackStatus status = AssetPackStatus::PACKSTATUS_PENDING;
  bool cellularRetryPending = false;

  /// Adds the pack record (see the top) and checks it at once.
  void SetAssetPack(const std::string& name, bool isSingleAssetBundle);
  /// The same with a record already on the row's object (tests, other records).
  void UseAssetPack(GameAssetPack& pack, const std::string& name, bool isSingleAssetBundle);
  /// The download button: starts the download, or asks again for mobile data.
  void StartDownload();
  void PermissionResult(bool approved);
  void SetReady();
  /// The pack's state against the row's; nothing before a pack is set.
  void UpdateStatus();
  /// Registers every asset of `bundle` as a sprite, one by one, then SetReady.
  engine::Routine LoadPackSprites(engine::AssetBundlePtr bundle);

  /// "Download {0:0.#} MB" for a size in bytes.
  static std::string DownloadLabel(uint64_t bytes);

  void Awake() override;
  void Update() override;

 private:
  void ShowNeedsDownload();
  void ShowDownloading();
  void SetStatusLabel(const char* text);
  void ShowButton(bool shown);
  void ShowBar(bool shown);
  engine::Connection click_;
};

}  // namespace game

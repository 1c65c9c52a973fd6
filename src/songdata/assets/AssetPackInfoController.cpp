/*
 * Drives one pack row by polling: UpdateStatus compares what the pack record reports with the
 * row's own status and changes the widgets when the two call for it. Button presses enter through
 * StartDownload, which moves the status and calls the record; later frames pick up the outcome. A
 * pack has to be set first, since UpdateStatus and StartDownload return without one. Widgets are
 * reached through handles checked at each use, so a row lacking a label, button or bar still runs.
 */
#include "songdata/assets/AssetPackInfoController.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/packs/PackStoreAccess.h"
#include "platform/packs/PackTypes.h"
#include "songdata/assets/StoreAssetPack.h"

namespace game {

namespace {

using Status = AssetPackStatus;

/// Whether the installed store can deliver `name`.
bool StoreKnows(const std::string& name) {
  const platform::IPackStore* store = platform::Packs();
  return store && store->PackSize(name).has_value();
}

}  // namespace

std::string AssetPackInfoController::DownloadLabel(uint64_t bytes) {
  // ldexp(1.0, -20) is 1/1048576. Rounding to tenths comes before the whole-number test: 1572864
  // bytes give 15 tenths and "1.5", 2097152 give 20 and "2", and 10000 bytes round to "0".
  const double megabytes = static_cast<double>(bytes) * std::ldexp(1.0, -20);
  const double tenths = std::round(megabytes * 10);
  const std::string number = std::fmod(tenths, 10) == 0 ? fmt::format("{:.0f}", tenths / 10)
                                                         : fmt::format("{:.1f}", tenths / 10);
  return fmt::format("Download {} MB", number);
}

void AssetPackInfoController::Awake() {
  status = Status::PACKSTATUS_PENDING;
  assetManager = FindAssetManagerOrLog();
  cellularRetryPending = false;
}

void AssetPackInfoController::SetAssetPack(const std::string& name, bool isSingleAssetBundle) {
  GameAssetPack& pack = StoreKnows(name) ? gameObject().AddComponent<StoreAssetPack>()
                                         : gameObject().AddComponent<GameAssetPack>();
  UseAssetPack(pack, name, isSingleAssetBundle);
}

void AssetPackInfoController::UseAssetPack(GameAssetPack& pack, const std::string& name, bool isSingleAssetBundle) {
  assetPack = &pack;
  // Has to precede UpdateStatus below, because a record may learn its size here and the first
  // check reads it.
  pack.InitializeAssetPack(name, isSingleAssetBundle);
  if (auto* label = assetPackNameLabel.get()) label->SetText(name);
  SetStatusLabel("Pending");
  // A second call keeps the existing subscription, so one press never starts two downloads; the
  // handler reads assetPack when it runs and so acts on the newest record.
  if (auto* button = assetPackDownloadButton.get(); button && !click_.connected())
    click_ = button->onClick.Subscribe([this] { StartDownload(); });
  UpdateStatus();
}

void AssetPackInfoController::Update() { UpdateStatus(); }

void AssetPackInfoController::UpdateStatus() {
  GameAssetPack* pack = assetPack.get();
  if (!pack) return;
  // While permission is needed, the row waits for the player's answer and looks at nothing else.
  // The pending flag is cleared before the answer is applied, so each request is answered once and
  // a refusal leaves the button usable for another try.
  if (status == Status::PACKSTATUS_NEEDS_PERMISSION) {
    if (cellularRetryPending && !pack->IsCellularConfirmationActive) {
      cellularRetryPending = false;
      PermissionResult(pack->DidApproveCellularData);
    }
    return;
  }
  if (pack->IsDownloadActive()) {
    if (status != Status::PACKSTATUS_DOWNLOADING) return;
    if (pack->IsWaitingForCellularData()) {
      engine::Log().info("Asset pack {} waits for leave to download over mobile data", pack->AssetPackName);
      PermissionResult(false);
    } else if (auto* bar = assetPackProgressBar.get()) {
      bar->PercentComplete(pack->DownloadProgress());
    }
    return;
  }
  if (pack->IsDownloaded()) {
    // The status test keeps a finished row from rewriting its widgets each frame.
    if (status != Status::PACKSTATUS_READY) SetReady();
  } else if (status == Status::PACKSTATUS_PENDING) {
    // With the size still unknown this changes nothing and the status stays pending, so the next
    // frame tries again.
    ShowNeedsDownload();
  } else if (status == Status::PACKSTATUS_DOWNLOADING && pack->GetError() != 0) {
    // A failed download: say so and offer it again rather than show "Downloading" for ever.
    engine::Log().error("Asset pack {} failed to download: {}", pack->AssetPackName,
                        platform::ToString(static_cast<platform::PackError>(pack->GetError())));
    ShowNeedsDownload();
    // Set here as well because ShowNeedsDownload returns early without a valid size; otherwise the
    // row would stay in the downloading state and log the error each frame.
    status = Status::PACKSTATUS_NEEDS_DOWNLOAD;
  }
}

void AssetPackInfoController::ShowNeedsDownload() {
  GameAssetPack* pack = assetPack.get();
  if (!pack || !pack->IsAssetPackSizeValid) return;
  SetStatusLabel("Needs Download");
  status = Status::PACKSTATUS_NEEDS_DOWNLOAD;
  const double megabytes = static_cast<double>(pack->AssetPackSize) * std::ldexp(1.0, -20);
  if (auto* bar = assetPackProgressBar.get()) bar->TotalDownloadSizeInMB(static_cast<int>(megabytes));
  if (auto* label = assetPackDownloadLabel.get()) label->SetText(DownloadLabel(pack->AssetPackSize));
  ShowButton(true);
  ShowBar(false);
}

void AssetPackInfoController::StartDownload() {
  GameAssetPack* pack = assetPack.get();
  if (!pack) return;
  // The status changes before the record is called, so a download that fails at once is still seen
  // by UpdateStatus as a failed one.
  if (status == Status::PACKSTATUS_NEEDS_DOWNLOAD) {
    status = Status::PACKSTATUS_DOWNLOADING;
    pack->StartDownload();
    ShowDownloading();
  } else if (status == Status::PACKSTATUS_NEEDS_PERMISSION && !cellularRetryPending) {
    engine::Log().info("Cellular data request retry");
    cellularRetryPending = true;
    pack->RequestCellularDataDownload();
  }
}

void AssetPackInfoController::PermissionResult(bool approved) {
  if (approved) {
    status = Status::PACKSTATUS_DOWNLOADING;
    ShowDownloading();
  } else {
    ShowNeedsDownload();
    // Must follow ShowNeedsDownload, which sets PACKSTATUS_NEEDS_DOWNLOAD itself. The label goes
    // on reading "Needs Download", but the next press now asks for mobile data instead of starting
    // again.
    status = Status::PACKSTATUS_NEEDS_PERMISSION;
  }
}

void AssetPackInfoController::ShowDownloading() {
  SetStatusLabel("Downloading");
  if (auto* bar = assetPackProgressBar.get()) bar->PercentComplete(0);
  ShowButton(false);
  ShowBar(true);
}

void AssetPackInfoController::SetReady() {
  status = Status::PACKSTATUS_READY;
  SetStatusLabel("Ready");
  ShowButton(false);
  ShowBar(false);
}

// A null bundle leaves the queue empty and the row goes straight to ready. The bundle is taken by
// value, so the coroutine holds its own reference across the waits.
engine::Routine AssetPackInfoController::LoadPackSprites(engine::AssetBundlePtr bundle) {
  std::deque<std::string> queue;
  if (bundle) {
    const std::vector<std::string> names = bundle->GetAllAssetNames();
    queue.assign(names.begin(), names.end());
  }
  while (!queue.empty()) {
    const std::string name = queue.front();
    queue.pop_front();
    auto load = bundle->LoadSpriteAsync(name);
    const engine::Until loaded([load] { return load->isDone(); });
    co_await loaded;
    engine::Log().info("Finished load of {}", name);
    // The registry is looked up again after each wait, as it may have gone meanwhile. A null or
    // duplicate sprite is refused there with a warning, and the loop carries on.
    if (GameAssetManager* registry = assetManager.get()) registry->AddSpriteAsset(name, load->result());
  }
  SetReady();
}

void AssetPackInfoController::SetStatusLabel(const char* text) {
  if (auto* label = assetPackStatusLabel.get()) label->SetText(text);
}

void AssetPackInfoController::ShowButton(bool shown) {
  if (auto* button = assetPackDownloadButton.get()) button->gameObject().SetActive(shown);
}

void AssetPackInfoController::ShowBar(bool shown) {
  if (auto* bar = assetPackProgressBar.get()) bar->gameObject().SetActive(shown);
}

}  // namespace game

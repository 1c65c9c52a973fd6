/*
 * Answers the pack record's questions from two sources: the store, looked up on every call, and
 * the one request this record holds. StartDownload fills that request, and the status, error and
 * progress methods read it, giving false or 0 while there is none.
 */
#include "songdata/assets/StoreAssetPack.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "platform/packs/PackStoreAccess.h"

namespace game {

platform::IPackStore* StoreAssetPack::Store() const { return store ? store : platform::Packs(); }

void StoreAssetPack::InitializeAssetPack(const std::string& name, bool isSingleAssetBundle) {
  GameAssetPack::InitializeAssetPack(name, isSingleAssetBundle);
  const platform::IPackStore* packs = Store();
  const std::optional<uint64_t> size = packs ? packs->PackSize(name) : std::nullopt;
  // The flag tells a known size of 0 from a size the store could not give.
  IsAssetPackSizeValid = size.has_value();
  AssetPackSize = size.value_or(0);
}

bool StoreAssetPack::IsDownloaded() const {
  if (request_ && request_->status() == platform::PackStatus::Completed) return true;
  const platform::IPackStore* packs = Store();
  return packs && packs->IsOnDevice(AssetPackName);
}

int StoreAssetPack::GetError() const {
  return request_ && request_->status() == platform::PackStatus::Failed ? static_cast<int>(request_->error()) : 0;
}

bool StoreAssetPack::IsDownloadActive() const { return request_ && !request_->isDone(); }

void StoreAssetPack::StartDownload() {
  platform::IPackStore* packs = Store();
  if (!packs) {
    engine::Log().warn("Asset pack {}: no pack store to download it from", AssetPackName);
    return;
  }
  // A running request is kept; one that has ended is replaced by a new one.
  if (!IsDownloadActive()) request_ = packs->Request(AssetPackName);
}

void StoreAssetPack::RequestCellularDataDownload() {
  platform::IPackStore* packs = Store();
  if (!packs || IsCellularConfirmationActive) return;
  StartDownload();  // a refused request has ended: ask for the pack again
  // Set before the dialog opens, so an answer given at once is not overwritten; while it is set,
  // further calls return early.
  IsCellularConfirmationActive = true;
  DidApproveCellularData = false;
  // The answer may come after this component is gone, so the callback holds a handle and checks
  // it.
  engine::Handle<StoreAssetPack> self(this);
  packs->ShowConfirmationDialog([self](bool approved) {
    StoreAssetPack* pack = self.get();
    if (!pack) return;
    pack->DidApproveCellularData = approved;
    pack->IsCellularConfirmationActive = false;
  });
}

float StoreAssetPack::DownloadProgress() const { return request_ ? request_->progress() : 0; }

bool StoreAssetPack::IsWaitingForCellularData() const {
  return request_ && request_->status() == platform::PackStatus::WaitingForWifi;
}

}  // namespace game

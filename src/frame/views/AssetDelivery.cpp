#include "frame/views/AssetDelivery.h"

#include "engine/core/Log.h"
#include "platform/packs/PackStoreAccess.h"

namespace game {

engine::Routine AssetDeliveryDownload::CheckAndDownloadMap(SongPtr song) {
  if (!song || song->isIncludeInBuild) co_return;
  platform::IPackStore* store = platform::Packs();
  if (!store) {
    engine::Log().warn("no pack store: cannot fetch '{}'", song->weekId);
    co_return;
  }
  auto request = store->Request(song->weekId);
  co_await request;
  if (request->status() != platform::PackStatus::Completed)
    engine::Log().warn("pack '{}' did not arrive ({})", song->weekId, platform::ToString(request->error()));
}

bool AssetDeliveryDownload::IsDownloaded(std::string_view packName) const {
  platform::IPackStore* store = platform::Packs();
  return store && store->IsOnDevice(std::string(packName));
}

bool AssetDeliveryDownload::IsLoaded(const Song& song) const { return song.isIncludeInBuild || IsDownloaded(song.weekId); }

}  // namespace game

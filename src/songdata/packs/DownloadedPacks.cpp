/*
 * Picks the source of the answer afresh at each call, then hands it to the three-argument
 * overload, which does the lookup.
 */
#include "songdata/packs/DownloadedPacks.h"

#include "engine/core/Engine.h"
#include "platform/packs/PackStoreAccess.h"
#include "platform/prefs/Prefs.h"
#include "songdata/packs/PackAssetDelivery.h"

namespace game {

bool DownloadedPacks::IsDownloaded(std::string_view packName) {
  // Null when there is no service or it is of another type; the test-bundle flag and the store
  // then come from elsewhere.
  const auto* service = dynamic_cast<const PackAssetDelivery*>(AssetDeliveryDownload::ins.get());
  const bool editor = engine::Engine::Exists() && engine::Engine::Get().platform().isEditor;
  const bool fromPrefs = useTestBundles || editor || (service && service->useLocalTestBundles);
  const platform::IPackStore* store = service && service->store ? service->store : platform::Packs();
  return IsDownloaded(packName, fromPrefs, store);
}

bool DownloadedPacks::IsDownloaded(std::string_view packName, bool fromPrefs, const platform::IPackStore* store) {
  // An empty name would otherwise read the bare prefix as its key.
  if (packName.empty()) return false;
  if (fromPrefs) return platform::Prefs().GetInt(PrefKey(packName), 0) > 0;
  return store && store->IsOnDevice(std::string(packName));
}

}  // namespace game

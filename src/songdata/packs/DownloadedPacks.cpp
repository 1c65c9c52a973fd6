#include "songdata/packs/DownloadedPacks.h"

#include "engine/core/Engine.h"
#include "platform/packs/PackStoreAccess.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {

bool AnswersFromPrefs() {
  if (DownloadedPacks::useTestBundles) return true;
  return engine::Engine::Exists() && engine::Engine::Get().platform().isEditor;
}

}  // namespace

bool DownloadedPacks::IsDownloaded(std::string_view packName) {
  if (packName.empty()) return false;
  if (AnswersFromPrefs()) return platform::Prefs().GetInt(PrefKey(packName), 0) > 0;
  const platform::IPackStore* store = platform::Packs();
  return store && store->IsOnDevice(std::string(packName));
}

}  // namespace game

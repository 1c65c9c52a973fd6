#include "frame/views/AssetDelivery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/views/LevelController.h"
#include "platform/packs/PackStoreAccess.h"

namespace game {

AssetDeliveryDownload* AssetDeliveryDownload::Instance() {
  if (!engine::Engine::Exists() || engine::Engine::Get().app().quitting) {
    engine::Log().warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                       kTypeName);
    return nullptr;
  }
  if (AssetDeliveryDownload* live = ins.get()) return live;
  engine::World& world = engine::Engine::Get().world();
  for (AssetDeliveryDownload* found : world.FindObjectsOfType<AssetDeliveryDownload>()) {
    if (!found->gameObject().activeInHierarchy()) continue;
    world.DontDestroyOnLoad(found->gameObject());
    ins = engine::Handle<AssetDeliveryDownload>(found);
    return found;
  }
  engine::GameObject& object = engine::CreateObject("(singleton) " + std::string(kTypeName));
  world.DontDestroyOnLoad(object);
  ins = engine::Handle<AssetDeliveryDownload>(&object.AddComponent<InTreeAssetDelivery>());
  return ins.get();
}

void AssetDeliveryDownload::OnDestroy() {
  // A second service that goes away must not clear the handle to the live one.
  if (ins.get() == this) ins = nullptr;
}

engine::Routine InTreeAssetDelivery::CheckAndDownloadMap(SongPtr song) {
  if (!song || song->isIncludeInBuild) co_return;
  platform::IPackStore* store = platform::Packs();
  if (!store) {
    engine::Log().warn("no pack store: cannot fetch '{}'", song->weekId);
    co_return;
  }
  auto request = store->Request(song->weekId);
  co_await request;
  if (request->status() != platform::PackStatus::Completed)
    engine::Log().warn("pack '{}' did not arrive ({}{}{})", song->weekId, platform::ToString(request->error()),
                       request->errorText().empty() ? "" : ": ", request->errorText());
}

bool InTreeAssetDelivery::IsDownloaded(const Song& song) const {
  platform::IPackStore* store = platform::Packs();
  return store && store->IsOnDevice(song.weekId);
}

bool InTreeAssetDelivery::IsLoaded(const Song& song) { return song.isIncludeInBuild || IsDownloaded(song); }

engine::ObjectTemplatePtr InTreeAssetDelivery::GetMap(const Song& song) {
  if (auto map = engine::LoadResourceTemplate("maps/" + song.GetMapName())) return map;
  const LevelController* level = LevelController::ins.get();
  const bool fallback = level && level->gameDifficultMode != DifficultMode::normal;
  // On normal a missing map gives null at once; on the other modes the plain-id map is tried
  // before giving up. Without a level controller the mode counts as normal.
  return fallback ? engine::LoadResourceTemplate("maps/" + song.id) : nullptr;
}

}  // namespace game

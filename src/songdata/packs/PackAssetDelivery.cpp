/*
 * Runs pack loads one at a time and answers map lookups from the bundle the last successful load
 * left open. LoadPack joins or replaces the running load and starts a routine, which ends in
 * FinishPack or FailPack. Both mark the load ended and update the service's state before they call
 * anyone back, so a callback sees the final state and may start another load. The ended flag,
 * shared through PackLoad, keeps a load from reporting twice.
 */
#include "songdata/packs/PackAssetDelivery.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TemplateKinds.h"
#include "frame/views/LevelController.h"
#include "platform/packs/PackStoreAccess.h"
#include "songdata/packs/DownloadedPacks.h"
#include "songdata/packs/MapBundleKind.h"
#include "songdata/packs/PackLoad.h"

namespace game {

namespace {

void RunAll(std::vector<std::function<void()>> callbacks) {
  for (auto& callback : callbacks)
    if (callback) callback();
}

}  // namespace

PackAssetDelivery& PackAssetDelivery::Create() {
  if (auto* live = dynamic_cast<PackAssetDelivery*>(ins.get())) return *live;
  if (AssetDeliveryDownload* standIn = ins.get()) {
    ins = nullptr;
    engine::Destroy(&standIn->gameObject());
  }
  engine::GameObject& object = engine::CreateObject("(singleton) " + std::string(kTypeName));
  engine::Engine::Get().world().DontDestroyOnLoad(object);
  auto& service = object.AddComponent<PackAssetDelivery>();
  ins = engine::Handle<AssetDeliveryDownload>(&service);
  return service;
}

void PackAssetDelivery::Awake() { RegisterMapBundleKind(engine::TemplateKinds::Shared()); }

void PackAssetDelivery::OnDestroy() {
  // Nobody is left to hear about the running load: it stops without callbacks.
  if (PackLoadPtr load = running_) {
    // Set before the request is cancelled, so that a later FailPack or FinishPack on this load
    // returns without calling anyone.
    load->ended = true;
    if (load->request) load->request->Cancel();
    running_ = nullptr;
  }
  if (loadedBundle) loadedBundle->Unload();
  loadedBundle = nullptr;
  AssetDeliveryDownload::OnDestroy();
}

platform::IPackStore* PackAssetDelivery::Store() const { return store ? store : platform::Packs(); }

engine::ObjectTemplatePtr PackAssetDelivery::LoadMapTemplate(const std::string& name, bool inBuild) {
  if (inBuild) return engine::LoadResourceTemplate("maps/" + name);
  if (!loadedBundle || !loadedBundle->isOpen()) return nullptr;
  const engine::BundleAsset* asset = loadedBundle->Find(name);
  // A bundle may list an asset of another type under this name; it counts as no map.
  if (!asset || asset->type != engine::BundleAssetType::Template) return nullptr;
  return loadedBundle->LoadTemplate(name);
}

bool PackAssetDelivery::IsLoaded(const Song& song) { return LoadMapTemplate(song.id, song.isIncludeInBuild) != nullptr; }

// The exact difficulty's map comes first. On easy or hard a missing one falls back to the plain
// id; on normal, or with no level controller, the answer is null.
engine::ObjectTemplatePtr PackAssetDelivery::GetMap(const Song& song) {
  if (auto map = LoadMapTemplate(song.GetMapName(), song.isIncludeInBuild)) return map;
  const LevelController* level = LevelController::ins.get();
  if (!level || level->gameDifficultMode == DifficultMode::normal) return nullptr;
  return LoadMapTemplate(song.id, song.isIncludeInBuild);
}

bool PackAssetDelivery::IsDownloaded(const Song& song) const {
  const bool editor = engine::Engine::Exists() && engine::Engine::Get().platform().isEditor;
  return DownloadedPacks::IsDownloaded(song.weekId, editor || useLocalTestBundles, Store());
}

engine::Routine PackAssetDelivery::CheckAndDownloadMap(SongPtr song) {
  if (!song || song->isIncludeInBuild || GetMap(*song)) co_return;
  engine::Log().info("{}", kLoadFromServer);
  // Shared with the callbacks because they sit in the load's lists and can outlive this routine.
  // Success and failure set the same flag: the caller learns that the load ended, not how.
  auto ended = std::make_shared<bool>(false);
  LoadPack(*song, [ended] { *ended = true; }, [ended] { *ended = true; });
  const engine::Handle<PackAssetDelivery> self(this);
  // OnDestroy drops the callbacks uncalled, so the flag alone would leave this waiting forever;
  // the emptied handle ends the wait instead.
  engine::Until finished([ended, self] { return *ended || !self; });
  co_await finished;
}

void PackAssetDelivery::LoadPack(const Song& song, std::function<void()> onSuccess, std::function<void()> onFailed) {
  // A joining caller adds only its callbacks. The load keeps the first caller's songId, so that
  // song's map decides whether the load succeeds for everyone.
  if (running_ && running_->packName == song.weekId) {
    running_->onSuccess.push_back(std::move(onSuccess));
    running_->onFailed.push_back(std::move(onFailed));
    return;
  }
  CancelRunning("cancelled: pack " + song.weekId + " was asked for");
  isDone = false;
  loadedPackName.clear();
  if (loadedBundle) loadedBundle->Unload();
  loadedBundle = nullptr;
  auto load = std::make_shared<PackLoad>();
  load->packName = song.weekId;
  load->songId = song.id;
  load->onSuccess.push_back(std::move(onSuccess));
  load->onFailed.push_back(std::move(onFailed));
  // Set before the routine starts, because a load can end inside StartRoutine, for example when
  // there is no store, and ending it must clear this pointer.
  running_ = load;
  engine::RoutineHandle handle = StartRoutine(DownloadPackRoutine(load));
  if (running_ == load) routine_ = handle;  // unless it already ended and a callback started another
}

std::string PackAssetDelivery::loadingPackName() const { return running_ ? running_->packName : std::string(); }

void PackAssetDelivery::CancelRunning(const std::string& reason) {
  // This copy keeps the load alive: stopping the routine and clearing running_ may release the
  // other owners while FailPack still uses it.
  const PackLoadPtr load = running_;
  if (!load) return;
  if (load->request) load->request->Cancel();
  StopRoutine(routine_);
  FailPack(*load, reason);
}

void PackAssetDelivery::FailPack(PackLoad& load, const std::string& message) {
  if (load.ended) return;
  load.ended = true;
  // Cleared before the callbacks run, so a LoadPack made from one of them starts a new load
  // instead of joining this dead one.
  if (running_.get() == &load) running_ = nullptr;
  isDone = true;
  engine::Log().error("Couldn't load pack {} : {}", load.packName, message);
  load.onSuccess.clear();
  RunAll(std::move(load.onFailed));
}

void PackAssetDelivery::FinishPack(PackLoad& load, engine::AssetBundlePtr bundle) {
  // A bundle that arrives for an ended load has no owner, so it is closed here instead of
  // replacing loadedBundle.
  if (load.ended) {
    if (bundle) bundle->Unload();
    return;
  }
  load.ended = true;
  if (running_.get() == &load) running_ = nullptr;
  isDone = true;
  loadedBundle = std::move(bundle);
  loadedPackName = load.packName;
  load.onFailed.clear();
  // The bundle is already in place, so a success callback can call GetMap at once.
  RunAll(std::move(load.onSuccess));
  engine::Log().info("{}", kAllLoaded);
}

}  // namespace game

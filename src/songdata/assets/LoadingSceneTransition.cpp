/*
 * Runs the loading screen as a chain of phases. SetLoadingState is the hub: entering a phase
 * starts its work, and that work calls it again when done, so with a registry that has nothing to
 * load the chain runs through inside Start. Bundles and assets are loaded by two routines, one
 * item after another, which share totalCount and loadedCount; reaching the total ends the phase.
 * Discrete and bundle assets pass through the same assetQueue, and their sprites reach the
 * registry before the next scene is loaded.
 */
#include "songdata/assets/LoadingSceneTransition.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "platform/files/DataFile.h"

namespace game {

namespace {

engine::AsyncLoadPtr<std::optional<std::string>> ReadWholeLater(const std::filesystem::path& path) {
  // The path is captured by value because the read may run after this function has returned.
  return engine::StartAsyncLoad<std::optional<std::string>>([path]() -> std::optional<std::string> {
    platform::FileRead read = platform::ReadDataFile(path);  // never throws, never blocks on a FIFO
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
  });
}

}  // namespace

// Turns down a directory or a pipe before opening it. In a 10-byte file, offset 8 with size 4
// meets the end after two bytes, so the result is none and not a shortened string.
std::optional<std::string> LoadingSceneTransition::ReadSlice(const std::filesystem::path& path, uint64_t offset,
                                                             uint64_t size) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(static_cast<std::streamoff>(offset));
  std::string bytes(size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (!in || static_cast<uint64_t>(in.gcount()) != size) return std::nullopt;
  return bytes;
}

void LoadingSceneTransition::Start() {
  if (!openBundle) openBundle = [](const std::filesystem::path& p) { return engine::AssetBundle::OpenAsync(p); };
  if (!readFile) readFile = ReadWholeLater;
  if (!gameAssetManager) gameAssetManager = FindAssetManagerOrLog();
  assetQueue.clear();
  SetLoadingState(LoadingState::LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::SetHeader(const std::string& text) {
  if (auto* h = headerText.get()) h->SetText(text);
}

void LoadingSceneTransition::SetBar(float fraction) {
  if (auto* bar = progressBar.get()) bar->PercentComplete(fraction);
}

void LoadingSceneTransition::SetLoadingState(LoadingState state) {
  // Entering the current phase again does nothing, so a second missing bundle does not repeat the
  // error step and a phase's work is not started twice in a row.
  if (state == loadingState) return;
  // Stored before the work starts, since that work may move on to a later phase from inside this
  // call; storing it afterwards would put the older phase back.
  loadingState = state;
  switch (state) {
    case LoadingState::LOADING_ASSETBUNDLES:
      SetHeader("Loading AssetBundles");
      if (!usingAssetPacks) StartLoadingAssetBundles();
      break;
    case LoadingState::LOADING_DISCRETE:
      if (usingAssetPacks) SetHeader("Loading discrete pack");
      else QueueDiscreteAssets();
      break;
    case LoadingState::LOADING_ASSETS:
      SetHeader("Loading assets");
      StartLoadingAssets();
      break;
    case LoadingState::LOADING_COMPLETE:
      SetHeader("Loading complete");
      LoadNextScene();
      break;
    case LoadingState::LOADING_ERROR:
      SetHeader("Error loading assets");
      SetBar(0);
      break;
    case LoadingState::LOADING_STARTUP:
      break;
  }
}

void LoadingSceneTransition::LoadNextScene() {
  if (sceneToLoad.empty()) return;  // a screen that stays (the developer scene)
  if (engine::Engine::Exists()) engine::Engine::Get().scenes().LoadScene(sceneToLoad);
}

void LoadingSceneTransition::StartLoadingAssetBundles() {
  GameAssetManager* registry = gameAssetManager.get();
  const std::vector<std::string> names = registry ? registry->GetAssetBundleNameList() : std::vector<std::string>{};
  loadedCount = 0;
  totalCount = static_cast<int>(names.size());
  if (!registry) return;  // logged when it was looked for: the screen stays idle
  if (names.empty()) {
    engine::Log().info("No asset bundles to load");
    SetLoadingState(LoadingState::LOADING_DISCRETE);
    return;
  }
  StartRoutine(LoadAssetBundlesRoutine({names.begin(), names.end()}));
}

// Opens one bundle at a time. The names are taken by value, so the list belongs to the routine and
// outlives the caller's vector.
engine::Routine LoadingSceneTransition::LoadAssetBundlesRoutine(std::deque<std::string> names) {
  while (!names.empty()) {
    const std::filesystem::path path = streamingAssets / names.front();
    names.pop_front();
    auto request = openBundle(path);
    // Named waits: g++ 12 may destroy a temporary operand of co_await twice (see Routine.h).
    const engine::Until arrived([request] { return !request || request->isDone(); });
    co_await arrived;
    engine::AssetBundlePtr bundle = request ? request->result() : nullptr;
    request.reset();  // released as soon as its result is taken
    // Looked up again after the wait, as the registry may have gone in the meantime; that leads to
    // the error phase too.
    GameAssetManager* registry = gameAssetManager.get();
    if (!bundle || !registry) {
      engine::Log().error("asset bundle {} did not arrive", path.string());
      SetLoadingState(LoadingState::LOADING_ERROR);
      continue;
    }
    // A bundle arriving after a failed one is dropped without being counted, so loadedCount cannot
    // reach totalCount and the error phase is not left.
    if (loadingState == LoadingState::LOADING_ERROR) continue;
    engine::Log().info("Loaded asset bundle: {}", bundle->name());
    // The key is the last part of the path: a name such as "ui/icons" is registered as "icons".
    registry->AddAssetBundle(path.filename().string(), bundle);
    ++loadedCount;
    const float fraction = static_cast<float>(loadedCount) / static_cast<float>(totalCount);
    SetBar(fraction);
    engine::Log().info("AssetBundleLoad Progress: {} {} {}", loadedCount, totalCount, fraction);
    if (loadedCount == totalCount) {
      engine::Log().info("All asset bundles loaded");
      SetLoadingState(LoadingState::LOADING_DISCRETE);
    }
  }
}

// Queues the names with neither bundle nor path, which LoadItem takes as files in the
// streaming-assets folder.
void LoadingSceneTransition::QueueDiscreteAssets() {
  if (GameAssetManager* registry = gameAssetManager.get())
    for (const auto& name : registry->discreteAssetNameList) assetQueue.push_back({name, std::nullopt, nullptr, 0, 0});
  SetLoadingState(LoadingState::LOADING_ASSETS);
}

void LoadingSceneTransition::StartLoadingAssets() {
  totalCount = 0;
  loadedCount = 0;
  if (GameAssetManager* registry = gameAssetManager.get())
    for (const auto& [bundleName, bundle] : registry->AssetBundles)
      for (const auto& name : bundle->GetAllAssetNames()) {
        engine::Log().info("Loading {} from bundle {}", name, bundle->name());
        assetQueue.push_back({name, std::nullopt, bundle, 0, 0});
      }
  // Counts the discrete items queued earlier as well: 2 of those and 3 from bundles make 5. An
  // empty queue is handled apart, since FinishItem divides by this total.
  totalCount = static_cast<int>(assetQueue.size());
  if (totalCount == 0) {
    engine::Log().info("No assets to load");
    SetLoadingState(LoadingState::LOADING_COMPLETE);
    return;
  }
  StartRoutine(LoadAssetsRoutine());
}

// The item is a copy and the result goes through a shared pointer, so both stay valid over the
// wait. On failure `out` is left empty, which FinishItem reports.
engine::Routine LoadingSceneTransition::LoadItem(AssetLoadItem item, std::shared_ptr<engine::SpritePtr> out) {
  // One wait for whichever source the item has (no co_await inside a branch: see Routine.h).
  engine::AsyncLoadPtr<engine::SpritePtr> fromBundle;
  engine::AsyncLoadPtr<std::optional<std::string>> fromFile;
  if (item.assetBundle) fromBundle = item.assetBundle->LoadSpriteAsync(item.assetName);
  else if (!item.assetPath) fromFile = readFile(streamingAssets / item.assetName);
  const engine::Until loaded([fromBundle, fromFile] {
    // A source that was not started counts as done, so an item with an assetPath has nothing to
    // wait for here.
    return (!fromBundle || fromBundle->isDone()) && (!fromFile || fromFile->isDone());
  });
  co_await loaded;
  if (fromBundle) {
    *out = fromBundle->result();
  } else {
    const std::optional<std::string> bytes =
        item.assetPath ? ReadSlice(*item.assetPath, item.offset, item.size) : fromFile->result();
    if (bytes) {
      const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
      *out = GameAssetManager::GenerateSpriteFromRawImage(std::span(data, bytes->size()), item.assetName);
    }
  }
}

void LoadingSceneTransition::FinishItem(const AssetLoadItem& item, const engine::SpritePtr& sprite) {
  if (!sprite) {
    engine::Log().error("asset {} did not load; left out", item.assetName);
  } else {
    engine::Log().info("{} {}", item.assetBundle ? "Finished load of" : "Finished discrete load of", item.assetName);
    // Registered before the count goes up: the last item starts the completion phase below, which
    // may load the next scene.
    if (GameAssetManager* registry = gameAssetManager.get()) registry->AddSpriteAsset(item.assetName, sprite);
  }
  ++loadedCount;  // a failed item is finished too, so the phase reaches its total
  const float fraction = static_cast<float>(loadedCount) / static_cast<float>(totalCount);
  SetBar(fraction);
  engine::Log().info("Asset Load Progress: {} {} {}", loadedCount, totalCount, fraction);
  if (loadedCount == totalCount) {
    engine::Log().info("All assets loaded");
    SetLoadingState(LoadingState::LOADING_COMPLETE);
  }
}

engine::Routine LoadingSceneTransition::LoadAssetsRoutine() {
  while (!assetQueue.empty()) {
    AssetLoadItem item = assetQueue.front();
    assetQueue.pop_front();
    auto sprite = std::make_shared<engine::SpritePtr>();
    engine::Routine one = LoadItem(item, sprite);
    co_await std::move(one);
    FinishItem(item, *sprite);
  }
}

}  // namespace game

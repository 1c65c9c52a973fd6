// LoadingSceneTransition: the asset loading screen. It brings the bundles named in the
// registry's pack lists (read from the streaming-assets folder) and the registry's discrete
// assets into GameAssetManager, registers every sprite of the loaded bundles, shows a header
// and a progress bar while it works, and then loads `sceneToLoad`.
//
// Phases: LOADING_ASSETBUNDLES ("Loading AssetBundles") -> LOADING_DISCRETE -> LOADING_ASSETS
// ("Loading assets") -> LOADING_COMPLETE ("Loading complete", then the next scene). A bundle
// that does not arrive (a request error, or a request that gives no bundle) moves to
// LOADING_ERROR ("Error loading assets", bar at 0), which is final: later bundles are still
// asked for but not registered. A phase with nothing to do passes straight on. An item that
// fails (no sprite, a short read, an undecodable picture) counts as finished with an error
// line naming it and is not registered, so the screen always completes.
//
// `usingAssetPacks` set means the bundles come from app-store packs: the screen then shows its
// first header and starts nothing further (there is nothing more to this path here); our
// loading scene leaves it false. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/resources/AssetBundle.h"
#include "engine/ui/Text.h"
#include "songdata/assets/GameAssetManager.h"
#include "songdata/assets/ProgressBar.h"

namespace game {

enum class LoadingState { LOADING_STARTUP, LOADING_ASSETBUNDLES, LOADING_DISCRETE, LOADING_ASSETS, LOADING_COMPLETE, LOADING_ERROR };

struct AssetLoadItem {
  std::string assetName;
  std::optional<std::string> assetPath;  // a file holding the asset's bytes
  engine::AssetBundlePtr assetBundle;
  uint64_t size = 0;
  uint64_t offset = 0;
};

class LoadingSceneTransition : public engine::Component {
 public:
  /// Opens a bundle; the result is null when it does not arrive. Default: AssetBundle::OpenAsync.
  using BundleSource = std::function<engine::AsyncLoadPtr<engine::AssetBundlePtr>(const std::filesystem::path&)>;
  /// Reads a whole file; none when it cannot. Default: the file system, on the next frame.
  using FileSource = std::function<engine::AsyncLoadPtr<std::optional<std::string>>(const std::filesystem::path&)>;

  bool usingAssetPacks = false;  // see the top: true starts nothing after the first header
  std::string sceneToLoad = "Home";  // empty: stay on this scene when done
  engine::Handle<engine::ui::Text> headerText;
  engine::Handle<ProgressBar> progressBar;
  engine::Handle<GameAssetManager> gameAssetManager;
  std::filesystem::path streamingAssets;
  BundleSource openBundle;
  FileSource readFile;

  LoadingState loadingState = LoadingState::LOADING_STARTUP;
  int totalCount = 0;
  int loadedCount = 0;
  std::deque<AssetLoadItem> assetQueue;

  void Start() override;
  void SetLoadingState(LoadingState state);
  void LoadNextScene();

  /// Reads `size` bytes at `offset` of `path`; none on a missing file or a short read.
  static std::optional<std::string> ReadSlice(const std::filesystem::path& path, uint64_t offset, uint64_t size);

 private:
  void StartLoadingAssetBundles();
  void QueueDiscreteAssets();
  void StartLoadingAssets();
  engine::Routine LoadAssetBundlesRoutine(std::deque<std::string> names);
  engine::Routine LoadAssetsRoutine();
  engine::Routine LoadItem(AssetLoadItem item, std::shared_ptr<engine::SpritePtr> out);
  void SetHeader(const std::string& text);
  void SetBar(float fraction);
  void FinishItem(const AssetLoadItem& item, const engine::SpritePtr& sprite);
};

}  // namespace game

#include "songdata/assets/AssetLoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/files/DataFolders.h"
#include "songdata/assets/AssetDevScene.h"
#include "songdata/assets/LoadingSceneTransition.h"

namespace game {

namespace ui = engine::ui;

GameAssetManager& EnsureGameAssetManager() {
  if (GameAssetManager* found = GameAssetManager::Find()) return *found;
  auto& object = engine::CreateObject(GameAssetManager::kObjectName);
  engine::Engine::Get().world().DontDestroyOnLoad(object);
  auto& registry = object.AddComponent<GameAssetManager>();
  // Our interface-art bundles (tools/assetgen/packs): loaded at start, one bundle a pack.
  registry.installtimeAssetPackNameList = {"ui_backgrounds"};
  registry.fastfollowAssetPackNameList = {"ui_loading"};
  return registry;
}

namespace {

void Build(engine::Scene& scene, const std::string& next) {
  engine::GameObject& root = scene.Create("LoadingCanvas");
  ui::MakeCanvas(root, 0);
  ui::Image& bg = ui::CreatePanel(root, "Bg", engine::Color{0.06f, 0.05f, 0.12f, 1}, 0);
  bg.rectTransform().Stretch();
  if (engine::RenderSystem::Exists())
    if (auto texture = engine::RenderSystem::Get().textures().Find("ui/loading.png")) {
      ui::Image& picture = ui::CreatePanel(root, "Picture", engine::Color::white(), 0);
      picture.sprite = engine::Sprite::WholeTexture(texture);
      picture.preserveAspect = true;
      picture.rectTransform().Stretch();
    }
  ui::Text& header = ui::CreateText(root, "Header", "", 40, ui::TextAnchor::MiddleCenter);
  header.rectTransform().Place({0.5f, 0}, {600, 64}, {0, 260});
  ui::Slider& slider = ui::CreateSlider(root, "Bar", 0, 1, 0);
  ui::RectOf(slider.gameObject()).Place({0.5f, 0}, {520, 32}, {0, 190});
  slider.SetInteractable(false);
  ui::Text& percent = ui::CreateText(root, "Percent", "0.0%", 32, ui::TextAnchor::MiddleCenter);
  percent.rectTransform().Place({0.5f, 0}, {600, 48}, {0, 140});

  auto& bar = root.AddComponent<ProgressBar>();
  bar.slider = &slider;
  bar.percentLabel = &percent;
  auto& screen = root.AddComponent<LoadingSceneTransition>();
  screen.usingAssetPacks = false;  // true would start nothing after the first header
  screen.sceneToLoad = next;
  screen.headerText = &header;
  screen.progressBar = &bar;
  screen.gameAssetManager = &EnsureGameAssetManager();
  screen.streamingAssets = platform::InstalledAssetsFolder() / "StreamingAssets";  // as DataFolders has it
}

}  // namespace

void RegisterAssetLoadingScene(engine::SceneManager& scenes, std::string next) {
  scenes.Register(kAssetLoadingScene, [next = std::move(next)](engine::Scene& scene) { Build(scene, next); });
  RegisterAssetDevScene(scenes);
}

}  // namespace game

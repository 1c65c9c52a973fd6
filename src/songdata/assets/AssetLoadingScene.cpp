#include "songdata/assets/AssetLoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/loading/LoadingTemplates.h"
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

std::vector<std::string> AssetLoadingPictures() {
  std::vector<std::string> pictures = {"ui/loading.png", "ui/kit.png", "ui/home_background.png", "ui/menu_background.png"};
  // The spinner's ring, cut from the kit: the loading screen draws it while the whole kit goes up.
  if (std::string spinner = LoadingSpinnerPicture(); !spinner.empty()) pictures.insert(pictures.begin() + 1, std::move(spinner));
  return pictures;
}

namespace {

void Build(engine::Scene& scene, const std::string& next) {
  engine::GameObject& root = scene.Create("LoadingCanvas");
  ui::MakeCanvas(root, 0);
  FitLoadingCanvas(root);
  ui::Image& bg = ui::CreatePanel(root, "Bg", engine::Color{0.12f, 0.12f, 0.29f, 1}, 0);  // the pictures' navy, a shade under
  bg.rectTransform().Stretch();
  engine::SpritePtr picture;
  if (engine::RenderSystem::Exists())
    if (auto texture = engine::RenderSystem::Get().textures().Find("ui/loading.png"))
      picture = engine::Sprite::WholeTexture(texture);
  // On the picture: the turning spinner, then the header, the bar and the percent under it.
  engine::GameObject& frame = MakeLoadingFrame(root, picture).frame->gameObject();
  ui::Text& header = ui::CreateText(frame, "Header", "", 34, ui::TextAnchor::MiddleCenter);
  header.rectTransform().Place({0.5f, 0}, {600, 48}, {0, kUnderSpinner - 34});
  ui::Slider& slider = ui::CreateSlider(frame, "Bar", 0, 1, 0);
  ui::RectOf(slider.gameObject()).Place({0.5f, 0}, {480, 28}, {0, kUnderSpinner - 90});
  slider.SetInteractable(false);
  ui::Text& percent = ui::CreateText(frame, "Percent", "0.0%", 28, ui::TextAnchor::MiddleCenter);
  percent.rectTransform().Place({0.5f, 0}, {600, 40}, {0, kUnderSpinner - 136});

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

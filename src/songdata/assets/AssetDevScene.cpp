/*
 * Builds a development scene with two parts: a list of asset packs, and a sprite viewer with a
 * grid of image buttons. Build registers the templates for rows and buttons, creates the canvas
 * and gives each controller its widgets and the name of the template for its entries. Pack names
 * come from the asset registry and from folders on disk. When the registry holds no sprites yet, a
 * loader is added to the same canvas.
 */
#include "songdata/assets/AssetDevScene.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "platform/files/DataFolders.h"
#include "songdata/assets/AssetLoadingScene.h"
#include "songdata/assets/AssetPackListController.h"
#include "songdata/assets/ImageButtonController.h"
#include "songdata/assets/ImageListController.h"
#include "songdata/assets/LoadingSceneTransition.h"

namespace game {

namespace ui = engine::ui;
namespace fs = std::filesystem;

namespace {

// Shared by the headings, rows, image frame and grid; the offsets inside a row and the grid's
// columns are worked out for this width.
constexpr float kWidth = 600;
constexpr float kRowHeight = 96;

void BuildPackRow(engine::GameObject& root) {
  ui::RectOf(root).Place({0.5f, 1}, {kWidth, kRowHeight});
  ui::Image& plate = ui::CreatePanel(root, "Plate", ui::theme::kPanel);
  plate.rectTransform().Stretch();
  ui::Text& name = ui::CreateText(root, "Name", "", 28);
  name.rectTransform().Place({0, 1}, {330, 40}, {20, -10}, {0, 1});
  ui::Text& status = ui::CreateText(root, "Status", "", 24, ui::TextAnchor::MiddleRight, ui::theme::kTextDim);
  status.rectTransform().Place({1, 1}, {240, 40}, {-20, -10}, {1, 1});
  ui::Button& button = ui::CreateButton(root, "Download", "Download");
  ui::RectOf(button.gameObject()).Place({1, 0}, {250, 40}, {-20, 8}, {1, 0});
  engine::GameObject& barRoot = ui::CreateRect(root, "Progress").gameObject();
  ui::RectOf(barRoot).Place({0, 0}, {540, 40}, {20, 8}, {0, 0});
  ui::Slider& slider = ui::CreateSlider(barRoot, "Bar", 0, 1, 0);
  ui::RectOf(slider.gameObject()).Place({0, 0.5f}, {380, 24}, {0, 0}, {0, 0.5f});
  // The slider only shows progress, so it takes no input.
  slider.SetInteractable(false);
  ui::Text& percent = ui::CreateText(barRoot, "Percent", "0.0%", 22, ui::TextAnchor::MiddleRight);
  percent.rectTransform().Place({1, 0.5f}, {160, 32}, {0, 0}, {1, 0.5f});
  // The component sits on the parent of both slider and percent text, so switching that one object
  // off hides the whole bar.
  auto& bar = barRoot.AddComponent<ProgressBar>();
  bar.slider = &slider;
  bar.percentLabel = &percent;

  // The fields are filled only after AddComponent returns, so the controller cannot rely on them
  // while it is being added.
  auto& row = root.AddComponent<AssetPackInfoController>();
  row.assetPackNameLabel = &name;
  row.assetPackStatusLabel = &status;
  row.assetPackDownloadButton = &button;
  ui::Text* downloadLabel = button.gameObject().GetComponentInChildren<ui::Text>(true);
  // A button without a text child is accepted: the size is left alone and the row gets a null
  // label.
  if (downloadLabel) downloadLabel->fontSize = 22;
  row.assetPackDownloadLabel = downloadLabel;
  row.assetPackProgressBar = &bar;
  // Button and progress bar share the bottom strip of the row: in a row 600 wide the bar spans 20
  // to 560 and the button 330 to 580. Both start hidden, and whoever shows one should hide the
  // other.
  button.gameObject().SetActive(false);
  barRoot.SetActive(false);
}

void BuildImageButton(engine::GameObject& root) {
  ui::RectOf(root).Place({0, 1}, {180, 150});
  ui::Image& plate = ui::CreatePanel(root, "Plate", ui::theme::kPanelLight);
  plate.rectTransform().Stretch();
  // The button is on the root and uses the plate as its graphic, which leaves the picture and
  // label to the controller.
  root.AddComponent<ui::Button>().targetGraphic = &plate;
  ui::Image& picture = ui::CreatePanel(root, "Picture", engine::Color::white(), 0);
  picture.preserveAspect = true;
  picture.rectTransform().Place({0.5f, 1}, {160, 100}, {0, -8}, {0.5f, 1});
  ui::Text& label = ui::CreateText(root, "Label", "", 15, ui::TextAnchor::MiddleCenter);
  // At 188 the label is wider than the 180 set for the root above, but it fits the 190-wide cells
  // of the viewer's grid.
  label.rectTransform().Place({0.5f, 0}, {188, 32}, {0, 6}, {0.5f, 0});
  auto& controller = root.AddComponent<ImageButtonController>();
  controller.buttonImage = &picture;
  controller.buttonText = &label;
}

// The offset y runs from the parent's top edge to the heading's own top, negative downwards: -24
// with height 48 ends at -72, 8 above the pack rows at -80.
ui::Text& Heading(engine::GameObject& parent, const char* name, const char* text, float y) {
  ui::Text& heading = ui::CreateText(parent, name, text, 32, ui::TextAnchor::MiddleLeft);
  heading.rectTransform().Place({0.5f, 1}, {kWidth, 48}, {0, y}, {0.5f, 1});
  return heading;
}

void Build(engine::Scene& scene) {
  engine::Templates& templates = engine::Engine::Get().templates();
  // The controllers below refer to the templates by name, so these must be registered before the
  // first row is added.
  RegisterAssetDevTemplates(templates);
  GameAssetManager& registry = EnsureGameAssetManager();

  engine::GameObject& root = scene.Create("AssetDevCanvas");
  ui::MakeCanvas(root, 0);
  ui::CreatePanel(root, "Bg", ui::theme::kBackground, 0).rectTransform().Stretch();
  Heading(root, "PacksTitle", "Asset packs", -24);

  // Pack rows: the registry's packs, then the store's.
  engine::GameObject& rows = ui::CreateRect(root, "Rows").gameObject();
  ui::RectOf(rows).Place({0.5f, 1}, {kWidth, 420}, {0, -80}, {0.5f, 1});
  auto& column = rows.AddComponent<ui::VerticalLayoutGroup>();
  column.spacing = 10;
  // Rows are not stretched to share out the 420 of the list; four of them take 4 × 96 + 3 × 10 =
  // 414.
  column.childForceExpandHeight = false;
  auto& list = root.AddComponent<AssetPackListController>();
  list.assetPackInfoPrefab = kAssetPackRowTemplate;
  list.assetPackListContent = &rows;
  std::vector<std::string> names = registry.GetAssetPackNameList();
  // A pack known to both sources gets one row, at the registry's place: with b in the registry and
  // a and b in the store, the rows are b, a.
  for (const std::string& name : StorePackNames(platform::InstalledAssetsFolder() / "packs"))
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  for (const std::string& name : names) list.AddRow(name);

  // The sprite viewer: the large image of the last click, its title, then one button a sprite.
  Heading(root, "SpritesTitle", "Sprites", -520);
  // The blocks of the viewer are stacked by fixed offsets: heading -520 to -568, frame -575 to
  // -805, text -810 to -846, grid from -855. A change to one height means moving everything under
  // it.
  ui::Image& frame = ui::CreatePanel(root, "CurrentFrame", ui::theme::kPanel);
  frame.rectTransform().Place({0.5f, 1}, {kWidth, 230}, {0, -575}, {0.5f, 1});
  ui::Image& current = ui::CreatePanel(frame.gameObject(), "CurrentImage", engine::Color::white(), 0);
  current.preserveAspect = true;
  current.rectTransform().Stretch(8);
  current.SetEnabled(false);  // nothing to show before the first click
  ui::Text& demo = ui::CreateText(root, "DemoText", "Click a sprite", 26, ui::TextAnchor::MiddleCenter, ui::theme::kTextDim);
  demo.rectTransform().Place({0.5f, 1}, {kWidth, 36}, {0, -810}, {0.5f, 1});
  engine::GameObject& grid = ui::CreateRect(root, "Buttons").gameObject();
  ui::RectOf(grid).Place({0.5f, 1}, {kWidth, 300}, {0, -855}, {0.5f, 1});
  auto& cells = grid.AddComponent<ui::GridLayoutGroup>();
  // Three columns fill the width exactly: 3 × 190 + 2 × 15 = 600. A wider cell or gap would no
  // longer fit three.
  cells.cellSize = {190, 150};
  cells.spacing = {15, 12};
  auto& viewer = root.AddComponent<ImageListController>();
  viewer.demoText = &demo;
  viewer.currentImage = &current;
  viewer.imageButtonPrefab = kImageButtonTemplate;
  viewer.imageListContent = &grid;

  if (registry.SpriteAssets.empty()) {
    // Nothing loaded yet (the scene was opened first): bring the bundles in here.
    auto& loader = root.AddComponent<LoadingSceneTransition>();
    loader.sceneToLoad.clear();
    loader.gameAssetManager = &registry;
    loader.streamingAssets = platform::InstalledAssetsFolder() / "StreamingAssets";
  }
}

}  // namespace

void RegisterAssetDevTemplates(engine::Templates& templates) {
  // Each name is checked first, so a repeated call, such as Build running again, keeps the
  // template already registered.
  if (!templates.Has(kAssetPackRowTemplate)) templates.Register(kAssetPackRowTemplate, BuildPackRow);
  if (!templates.Has(kImageButtonTemplate)) templates.Register(kImageButtonTemplate, BuildImageButton);
}

// A missing folder gives an empty list rather than an exception, because the iterator is opened
// with an error code. Only a subfolder that holds manifest.json counts, and the folder's name is
// taken as the pack's name.
std::vector<std::string> StorePackNames(const fs::path& storeFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(storeFolder, ec))
    if (entry.is_directory(ec) && fs::exists(entry.path() / "manifest.json", ec))
      names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order; sorting keeps the rows in the same order on each
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

// Build is handed over here, not called, so registering creates no objects.
void RegisterAssetDevScene(engine::SceneManager& scenes) { scenes.Register(kAssetDevScene, Build); }

}  // namespace game

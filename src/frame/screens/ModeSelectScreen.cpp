/*
 * Builds the mode select scene from a table of tiles and wires its buttons to the controller.
 * DressModeSelect lays out the backdrop, then the header, and then a layer that holds the tile
 * grid and the difficulty bar; that layer is handed to the banner area so it can be lifted. Button
 * callbacks reach the controller or chooser through a Handle, so a tap after the scene is gone
 * does nothing. The tile builder and the part placement are split so that ModeGridFit can place
 * the badge and label again when the tiles change height.
 */
#include "frame/screens/ModeSelectScreen.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/HomeScreen.h"
#include "frame/screens/ModeGridFit.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SelectMode.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/settings/SettingsPanel.h"
#include "frame/ui/popups/PopupViews.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/views/BannerArea.h"
#include "frame/widgets/RemoteSwitches.h"

namespace game {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::RectOf;
using engine::ui::Text;
using engine::ui::TextAnchor;
using Handler = void (ModeSelectController::*)();

namespace {

// One row of the tile table. `badge` and `frame` are art names, `name` becomes the object's name
// after kModeTilePrefix, and a `remote` of DEFAULT means the tile has no remote switch.
struct ModeTile {
  const char* name;
  const char* label;
  const char* badge;
  const char* frame;
  RemoteSwitch remote;
  Handler handler;
};

// The difficulty chooser's centre above the banner area's lift (which holds the banner and a
// margin), and the mode grid's lower edge above it.
constexpr std::string_view kModeSelectBackdrop = "ui/menu_background.png";

constexpr float kDifficultyFromBottom = 57;
// The bar is 110 high around 57, so it ends at 112; the grid starts at 120, which leaves 8 between
// them.
constexpr float kGridFromBottom = kDifficultyFromBottom + 63;

// Tiles are created in this order, so moving a row moves its place in the grid. The array size has
// to grow with each added row, or the table does not compile.
const std::array<ModeTile, 10> kTiles{{
    {"Story", "Story", "mode_story", "button_purple", RemoteSwitch::DEFAULT, &ModeSelectController::OnClickStoryMode},
    {"FreePlay", "Free Play", "mode_freeplay", "button_sky", RemoteSwitch::DEFAULT, &ModeSelectController::OnClickFreePlay},
    {"NoteUp", "Note Up", "mode_noteup", "button_mint", RemoteSwitch::NOTE_UP_MODE,
     &ModeSelectController::OnClickStoryModeNoteUp},
    {"TwoPlayers", "Two Players", "mode_twoplayer", "button_orange", RemoteSwitch::TWO_JAMBER_MODE,
     &ModeSelectController::OnClickFreePlayTwoJamber},
    {"Challenge", "Challenge", "mode_challenge", "button_red", RemoteSwitch::CHALLENGE_MODE,
     &ModeSelectController::OnChallengeMenuClicked},
    {"Bounce", "Bounce", "mode_ball", "button_yellow", RemoteSwitch::GLIMBER_MODE,
     &ModeSelectController::OnClickFreePlayGlimber},
    {"Shooting", "Shooting", "mode_shooting", "button_steel", RemoteSwitch::SHOOTING_GAME_MODE,
     &ModeSelectController::OnClickFreePlayShottingGame},
    {"CharacterTest", "Character Test", "mode_chartest", "button_sky", RemoteSwitch::CHARACTER_TEST_MODE,
     &ModeSelectController::OnClickCharacterTestMode},
    {"CharacterTestV2", "Character Test 2", "mode_chartest", "button_purple", RemoteSwitch::CHARACTER_TEST_MODE2,
     &ModeSelectController::OnClickCharacterTestV2Mode},
    {"Food", "Food", "mode_food", "button_orange", RemoteSwitch::FOOD_MODE, &ModeSelectController::OnClickFoodMode},
}};

// The handle is looked up at each tap, not when the button is wired.
template <typename Fn>
void OnClick(Button& button, engine::Handle<ModeSelectController> c, Fn fn) {
  button.onClick.AddListener([c, fn] {
    if (ModeSelectController* controller = c.get()) fn(*controller);
  });
}

void MakeTile(GameObject& grid, const screens::ScreenArt& art, const ModeTile& tile,
              engine::Handle<ModeSelectController> c) {
  Button& button = MakeModeTile(grid, art, tile.name, tile.label, tile.badge, tile.frame);
  GameObject& go = button.gameObject();
  // The switch component goes only on tiles that have a switch; the others stay as built. Hidden
  // tiles drop out of ModeGridFit's row count.
  if (tile.remote != RemoteSwitch::DEFAULT) go.AddComponent<ObjectEnableController>().name = tile.remote;
  // Copied out so the lambda holds the member pointer itself and not a reference to the table row.
  const Handler handler = tile.handler;
  OnClick(button, c, [handler](ModeSelectController& m) { (m.*handler)(); });
}

// Builds the bar with its previous and next buttons and, between them, a button carrying one label
// per difficulty. The labels lie on top of each other and are handed to SelectMode, which the
// three buttons drive. The result goes into the controller's `selectMode`, where the chosen
// difficulty is read.
SelectMode& MakeDifficulty(GameObject& canvas, const screens::ScreenArt& art, engine::Handle<ModeSelectController> c) {
  engine::ui::Image& bar = screens::FramePanel(canvas, "Difficulty", art, "plate", engine::ui::theme::kPanel);
  bar.rectTransform().Place({0.5f, 0}, {560, 110}, {0, kDifficultyFromBottom});
  auto& chooser = bar.gameObject().AddComponent<SelectMode>();
  engine::Handle<SelectMode> h(&chooser);
  Button& prev = screens::FrameButton(bar.gameObject(), "Previous", "<", art, "button_steel", 40);
  RectOf(prev.gameObject()).Place({0, 0.5f}, {90, 80}, {60, 0});
  Button& next = screens::FrameButton(bar.gameObject(), "Next", ">", art, "button_steel", 40);
  RectOf(next.gameObject()).Place({1, 0.5f}, {90, 80}, {-60, 0});
  Button& current = engine::ui::CreateButton(bar.gameObject(), "Current", "");
  // Made transparent instead of removed, so the button keeps its image while only the label is
  // seen.
  current.gameObject().GetComponent<engine::ui::Image>()->SetColor(engine::Color{0, 0, 0, 0});
  // In the 560 wide bar this covers 120 to 440. The side buttons cover 15 to 105 and 455 to 545,
  // which leaves a gap of 15 on each side.
  RectOf(current.gameObject()).Place({0.5f, 0.5f}, {320, 90});
  const engine::Color colours[] = {{0.35f, 0.85f, 0.55f, 1}, {0.40f, 0.70f, 1.0f, 1}, {1.0f, 0.45f, 0.40f, 1}};
  // Labels are added in enum order, so entry i of `listDifficultMode` belongs to the DifficultMode
  // with value i. A further difficulty needs a colour above and a higher loop bound.
  for (int i = 0; i < 3; ++i) {
    Text& label = engine::ui::CreateText(current.gameObject(), DifficultyLabel(static_cast<DifficultMode>(i)),
                                         DifficultyLabel(static_cast<DifficultMode>(i)), 44, TextAnchor::MiddleCenter,
                                         colours[i]);
    label.fontStyle = engine::ui::FontStyle::Bold;
    label.outlineWidth = 3;
    label.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
    label.rectTransform().Stretch();
    chooser.listDifficultMode.emplace_back(&label.gameObject());
  }
  prev.onClick.AddListener([h] { if (auto* s = h.get()) s->PreviousMode(); });
  next.onClick.AddListener([h] { if (auto* s = h.get()) s->NextMode(); });
  current.onClick.AddListener([h] { if (auto* s = h.get()) s->OnClickCurrentMode(); });
  (void)c;
  return chooser;
}

}  // namespace

// Builds the look of a tile and leaves its click to the caller, as MakeTile does. The frame button
// is created with an empty text, and its label is then filled and sized here.
Button& MakeModeTile(GameObject& grid, const screens::ScreenArt& art, std::string_view name, std::string_view label,
                     std::string_view badgeArt, std::string_view frame) {
  Button& button = screens::FrameButton(grid, std::string(kModeTilePrefix) + std::string(name), "", art, frame);
  GameObject& go = button.gameObject();
  engine::ui::Image& badge = engine::ui::CreatePanel(go, "Badge", engine::Color{1, 1, 1, 0.15f}, 40);
  badge.raycastTarget = false;
  // Without the badge art the panel stays as a faint white square, so the tile keeps its layout.
  if (auto sprite = art.Mode(badgeArt)) {
    badge.sprite = sprite;
    badge.preserveAspect = true;
    badge.SetColor(engine::Color::white());
  }
  if (Text* text = screens::LabelOf(button)) {
    text->SetText(std::string(label));
    text->fontSize = 28;
    // Best fit lets a long label such as "Character Test 2" go down from 28 to 18 to stay within
    // the tile.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 18;
    text->resizeTextMaxSize = 28;
  }
  PlaceModeTileParts(go, 1);
  return button;
}

// The numbers are for a tile of full height, and `scale` is the current height over that. At 96 of
// 150 the scale is 0.64 and the badge goes from 96 to about 61. The label keeps its width of 260,
// since only the height of the cells changes. The badge is found by the name "Badge" given in
// MakeModeTile, so the two must agree; a missing part is skipped.
void PlaceModeTileParts(GameObject& tile, float scale) {
  if (GameObject* badge = tile.Find("Badge")) RectOf(*badge).Place({0.5f, 1}, {96 * scale, 96 * scale}, {0, -62 * scale});
  if (auto* button = tile.GetComponent<Button>())
    if (Text* text = screens::LabelOf(*button)) text->rectTransform().Place({0.5f, 0}, {260, 44 * scale}, {0, 34 * scale});
}

std::vector<std::string> ModeSelectPictures() {
  // The backdrop and the tiles' badges (a big sheet drawn small: its scaling is slow work).
  return {std::string(kModeSelectBackdrop), std::string(screens::ScreenArt::kModesSheet) + ".png"};
}

void BuildModeSelectScene(engine::Scene& scene) { BuildModeSelectSceneAs<ModeSelectController>(scene); }

// Expects a base whose canvas and controller exist already. The controller must be a
// ModeSelectController or a subclass, because the static_cast below does not check it.
void DressModeSelect(scenes::SceneBase& base) {
  engine::Scene& scene = base.canvas.scene();
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  GameObject& canvas = base.canvas;
  auto& controller = static_cast<ModeSelectController&>(base.controller);
  engine::Handle<ModeSelectController> c(&controller);

  screens::Backdrop(canvas, std::string(kModeSelectBackdrop), engine::ui::theme::kBackground, 1.0f);
  // The screen's content keeps to the portrait column of its art on a wide window.
  GameObject& column = screens::ArtColumn(canvas).gameObject();

  engine::ui::Image& header = screens::FramePanel(column, "Header", art, "header", engine::ui::theme::kPanel);
  header.rectTransform().Place({0.5f, 1}, {620, 110}, {0, -75});
  Text& title = engine::ui::CreateText(header.gameObject(), "Title", "Select Mode", 46, TextAnchor::MiddleCenter,
                                       screens::kCream);
  title.fontStyle = engine::ui::FontStyle::Bold;
  title.outlineWidth = 3;
  title.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
  title.rectTransform().Stretch();
  Button& home = screens::RoundButton(column, "Home", art, "round_home", "Home");
  RectOf(home.gameObject()).Place({0, 1}, {88, 88}, {62, -75});
  OnClick(home, c, [](ModeSelectController& m) { m.OnClickHome(); });
  Button& gear = screens::RoundButton(column, "Settings", art, "round_settings", "Settings");
  RectOf(gear.gameObject()).Place({1, 1}, {88, 88}, {-62, -75});
  gear.onClick.AddListener([] {
    // The scene is looked up at the tap, so the panel opens in whichever scene is active then.
    if (engine::Engine::Exists()) OpenSettingsPanel(engine::Engine::Get().world().activeScene());
  });

  // The mode grid and the difficulty bar sit on a layer that the banner area lifts above the
  // banner.
  engine::ui::RectTransform& lifted = engine::ui::CreateRect(column, "AboveBanner");
  lifted.Stretch();
  GameObject& grid = engine::ui::CreateRect(lifted.gameObject(), "Modes").gameObject();
  RectOf(grid).SetAnchors({0, 0}, {1, 1});
  RectOf(grid).SetOffsetMin({10, kGridFromBottom});
  // The header plate is 110 high around -75 and ends at -130, so the tiles start 10 below it.
  RectOf(grid).SetOffsetMax({-10, -140});
  auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
  // Two columns take 2 * 292 + 14 = 598. Ten tiles at full height need 5 * 150 + 4 * 4 = 766; with
  // less room ModeGridFit lowers `cellSize.y`.
  layout.cellSize = {292, 150};
  layout.spacing = {14, 4};
  layout.constraint = engine::ui::GridConstraint::FixedColumnCount;
  layout.constraintCount = 2;
  layout.childAlignment = TextAnchor::UpperCenter;
  // Read from the layout before ModeGridFit first changes the cell height, so a scale of 1 matches
  // the tiles as built.
  grid.AddComponent<ModeGridFit>().fullHeight = layout.cellSize.y;
  for (const ModeTile& tile : kTiles) MakeTile(grid, art, tile, c);

  scene.Create("NetworkConnectionStatus").AddComponent<NetworkConnectionStatus>();
  controller.selectMode = &MakeDifficulty(lifted.gameObject(), art, c);
  // Just the lifted layer is passed on; the header and the corner buttons hang on the column
  // itself and keep their place.
  BannerArea::Create(column, {&lifted});
  screens::MakeExitGamePopup(canvas, art);
  // The controller's Start offers this popup and silently skips it when the handle is empty, so it
  // has to be set while the scene is being built.
  controller.ratePopup = &CreateRatePopup();
}

}  // namespace game

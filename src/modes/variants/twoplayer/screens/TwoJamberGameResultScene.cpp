// The layout of "TwoJamberGameResult" on the menu pattern, in the art column: the second
// player's block at the top, turned half a turn for the person opposite; the outcome in the
// middle; the first player's block below it; then the buttons (Replay or Unlock & Replay, and
// Home to the two-player list). Each block is a kit popup with the player's tag over the
// character's icon at its left and the score and counts at its right.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "modes/variants/twoplayer/screens/TwoJamberGameResult.h"

namespace game {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Offsets are canvas units from the column's middle, up positive. With these sizes the second
// block spans 180 to 480, the title plate 60 to 160, the first block -310 to -10 and the button
// row -485 to -375. No two bands overlap, so a change to one height or offset has to be checked
// against its neighbours.
constexpr float kBlockWidth = 580, kBlockHeight = 300;
constexpr float kSecondY = 330, kTitleY = 110, kFirstY = -160, kButtonsY = -430;
constexpr float kIconSize = 150;

// Non-owning pointers into the object tree, carried from PlayerBlock to the builder, which copies
// them into the panel's fields.
struct Block {
  GameObject* container = nullptr;
  ui::Image* icon = nullptr;
  ui::Text* tag = nullptr;
  ui::Text* information = nullptr;
};

// Builds one popup under `column` at height `y` and hands back the parts that change from game to
// game. The texts start empty and the icon has no sprite yet.
Block PlayerBlock(GameObject& column, const screens::ScreenArt& art, const std::string& name, float y, bool turned) {
  ui::Image& panel = screens::FramePanel(column, name, art, "popup", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {kBlockWidth, kBlockHeight}, {0, y});
  // The turn is on the popup itself, so its children follow it. Everything below is therefore
  // placed the same way for both players; on the screen the second player's icon ends up at the
  // right.
  if (turned) panel.transform().SetLocalEulerAngles({0, 0, 180});
  Block b;
  b.container = &panel.gameObject();
  ui::Text& tag = ui::CreateText(panel.gameObject(), "Tag", "", 40, ui::TextAnchor::MiddleCenter);
  // Anchored at the top left corner and centred over the icon: the middle is at 40 + 75 = 115, so
  // the 170 wide tag spans 30 to 200 and the 150 wide icon 40 to 190.
  tag.rectTransform().Place({0, 1}, {kIconSize + 20, 56}, {40 + kIconSize / 2, -50});
  tag.SetColor(screens::kInk);
  b.tag = &tag;
  ui::RectTransform& iconRect = ui::CreateRect(panel.gameObject(), "Icon");
  iconRect.Place({0, 0.5f}, {kIconSize, kIconSize}, {40 + kIconSize / 2, -28});
  ui::Image& icon = iconRect.gameObject().AddComponent<ui::Image>();
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  b.icon = &icon;
  ui::Text& information = ui::CreateText(panel.gameObject(), "Information", "", 28, ui::TextAnchor::MiddleLeft);
  // Anchored at the right edge: the middle is 180 in from it and the width 300, so the text spans
  // 250 to 550 of the block's 580, which leaves 50 between it and the tag.
  information.rectTransform().Place({1, 0.5f}, {300, kBlockHeight - 40}, {-30 - 150, 0});
  information.SetColor(screens::kInk);
  information.lineSpacing = 1.05f;
  b.information = &information;
  return b;
}

}  // namespace

void BuildTwoJamberGameResult(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<TwoJamberGameResultController>(scene);
  // The downcast holds because BuildSceneBase was instantiated with this same controller type; the
  // two have to change together.
  auto& controller = static_cast<TwoJamberGameResultController&>(base.controller);
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  screens::Backdrop(base.canvas, "ui/menu_background.png", ui::theme::kBackground, 1.0f);
  GameObject& column = screens::ArtColumn(base.canvas).gameObject();

  ui::RectTransform& root = ui::CreateRect(column, "TwoJamberGameResult");
  root.Stretch();
  auto& panel = root.gameObject().AddComponent<TwoJamberGameResult>();
  // Panel and controller each get a pointer to the other here, since the buttons are split between
  // them: Replay and Unlock call the panel, Home calls the controller.
  panel.controller = &controller;
  controller.twoJamberGameResult = &panel;

  const Block second = PlayerBlock(root.gameObject(), art, "SecondPlayer", kSecondY, true);
  const Block first = PlayerBlock(root.gameObject(), art, "FirstPlayer", kFirstY, false);
  panel.firstPlayerContainer = first.container;
  panel.firstPlayerIcon = first.icon;
  panel.txtFirstPlayerTag = first.tag;
  panel.firstPlayerGameInformation = first.information;
  panel.secondPlayerContainer = second.container;
  panel.secondPlayerIcon = second.icon;
  panel.txtSecondPlayerTag = second.tag;
  panel.secondPlayerGameInformation = second.information;

  ui::Image& plate = screens::FramePanel(root.gameObject(), "Title", art, "plate", ui::theme::kPanel);
  plate.rectTransform().Place({0.5f, 0.5f}, {440, 100}, {0, kTitleY});
  panel.title = &plate.gameObject();
  ui::Text& outcome = ui::CreateText(plate.gameObject(), "GameResult", "", 50, ui::TextAnchor::MiddleCenter);
  outcome.rectTransform().Stretch(8);
  outcome.outlineWidth = 3;
  outcome.outlineColor = screens::kInk;
  panel.gameResult = &outcome;

  ui::RectTransform& buttons = ui::CreateRect(root.gameObject(), "Buttons");
  buttons.Place({0.5f, 0.5f}, {kBlockWidth, 110}, {0, kButtonsY});
  panel.buttonContainer = &buttons.gameObject();
  // The listeners capture a handle, not the reference, and test it on each click, so a click that
  // comes after the component is gone does nothing.
  engine::Handle<TwoJamberGameResult> self(&panel);
  ui::Button& replay = screens::FrameButton(buttons.gameObject(), "Replay", "Replay", art, "button_mint");
  // Replay and Unlock & Replay take the same place, spanning -30 to 270, so only one of them can
  // usefully be shown at a time. Home spans -270 to -70, which leaves a gap of 40 beside either.
  ui::RectOf(replay.gameObject()).Place({0.5f, 0.5f}, {300, 96}, {120, 0});
  replay.onClick.AddListener([self] {
    if (auto* p = self.get()) p->OnClickBtnReplay();
  });
  panel.btnReplay = &replay;
  ui::Button& unlock = screens::FrameButton(buttons.gameObject(), "UnlockAndReplay", "Unlock & Replay", art,
                                            "button_orange", 28);
  ui::RectOf(unlock.gameObject()).Place({0.5f, 0.5f}, {300, 96}, {120, 0});
  unlock.onClick.AddListener([self] {
    if (auto* p = self.get()) p->OnClickBtnUnlockAndReplay();
  });
  panel.btnUnlockAndReplay = &unlock;
  ui::Button& home = screens::FrameButton(buttons.gameObject(), "Home", "Home", art, "button_sky");
  ui::RectOf(home.gameObject()).Place({0.5f, 0.5f}, {200, 96}, {-170, 0});
  engine::Handle<TwoJamberGameResultController> owner(&controller);
  home.onClick.AddListener([owner] {
    if (auto* c = owner.get()) c->OnBtnHomeClick();
  });

  // Only the panel's own object is switched off, after all its fields and listeners are set; the
  // controller keeps its pointer to it.
  panel.gameObject().SetActive(false);  // Show brings it up
}

}  // namespace game

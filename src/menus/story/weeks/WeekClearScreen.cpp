/*
 * Finds the week-clear card of a loaded result scene through its controller, moves the card's
 * existing parts apart and builds the reveal between them. The new texts, the unlock group and the
 * week strip are then handed to a ZorbWeekClear on the card. RegisterWeekClear attaches this work
 * to the result scene.
 */
#include "menus/story/weeks/WeekClearScreen.h"

#include <string>

#include "battle/result/GameResultSceneController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "menus/story/weeks/WeekProgressionUI.h"
#include "menus/story/weeks/WeekStrip.h"
#include "menus/story/weeks/ZorbWeekClear.h"

namespace game {

namespace ui = engine::ui;
using engine::GameObject;

namespace {

constexpr engine::Vec2 kCard{620, 1000};

// Takes null, so a card lacking one of these children is still dressed.
void Move(GameObject* object, engine::Vec2 centre) {
  if (object) ui::RectOf(*object).SetAnchoredPosition(centre);
}

// Lines start empty and are placed from the parent's centre, 560 wide on the 620 card, which
// leaves 30 at each side.
ui::Text& Line(GameObject& parent, const char* name, int size, float y, float height) {
  ui::Text& text = ui::CreateText(parent, name, "", size, ui::TextAnchor::MiddleCenter, screens::kCream);
  text.fontStyle = ui::FontStyle::Bold;
  text.lineSpacing = 1.15f;
  text.rectTransform().Place({0.5f, 0.5f}, {kCard.x - 60, height}, {0, y});
  return text;
}

}  // namespace

ZorbWeekClear* AddWeekClear(engine::Scene& scene) {
  GameObject* holder = scene.Find("SceneController");
  auto* controller = holder ? holder->GetComponent<GameResultSceneController>() : nullptr;
  GameObject* screen = controller ? controller->gWeekClear.get() : nullptr;
  // Each lookup passes null on, so this one test covers a missing holder, controller, screen or
  // card.
  GameObject* card = screen ? screen->Find("Card") : nullptr;
  if (!card) {
    engine::Log().error("week clear: \"{}\" has no week-clear panel; nothing added", scene.name());
    return nullptr;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();
  ui::RectOf(*card).SetSizeDelta(kCard);
  Move(card->Find("Clear"), {0, 330});
  if (GameObject* message = card->Find("Message")) message->SetActive(false);  // the reveal takes its place
  // The card's bottom edge is at -500, so the button's centre sits 85 above it.
  Move(card->Find("Continue"), {0, -415});

  // The reveal's lines sit on a dark plate, where their highlighted parts read.
  ui::Image& plate = screens::FramePanel(*card, "RevealPlate", art, "panel_dark", ui::theme::kPanel);
  // Reaches from -75 to 265 about the card's centre. The lines below lie within that: Result 110
  // to 240, Unlocked 50 to 90, NextWeek -50 to 50. Moving or growing one means checking the plate
  // too.
  plate.rectTransform().Place({0.5f, 0.5f}, {kCard.x - 50, 340}, {0, 95});
  auto& panel = card->AddComponent<ZorbWeekClear>();
  panel.txtResult = &Line(*card, "Result", 30, 175, 130);
  GameObject& unlock = ui::CreateRect(*card, "UnlockWeek").gameObject();
  // Filling the card gives the group the same centre, so its lines use the same offsets as Result.
  ui::RectOf(unlock).Stretch();
  Line(unlock, "Unlocked", 26, 70, 40).SetText("NEXT WEEK UNLOCKED!");
  panel.txtResult2 = &Line(unlock, "NextWeek", 30, 0, 100);
  // The group and the strip start hidden; the panel holds both, so it can reach them while they
  // are inactive.
  unlock.SetActive(false);
  panel.gUnlockWeek = &unlock;
  WeekProgressionUI& strip = BuildWeekStrip(*card, art, {kCard.x - 50, 190}, {0, 250});
  strip.gameObject().SetActive(false);
  panel.weekProgressionUI = &strip;
  return &panel;
}

void RegisterWeekClear(engine::SceneManager& scenes) {
  scenes.Extend(std::string(scenes::SCENE_GAME_RESULT), [](engine::Scene& scene) { AddWeekClear(scene); });
}

}  // namespace game

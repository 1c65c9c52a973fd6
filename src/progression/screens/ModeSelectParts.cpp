/*
 * Adds the progression features to a mode-select scene after the menu code has built it.
 * RegisterProgressionModeSelect attaches DressProgressionModeSelect as a scene extension, which
 * finds the existing canvas, controller and Settings button by name and builds the new parts
 * around them. The achievement screen is made before the trophy button, because the button's click
 * handler needs a handle to it.
 */
#include "progression/screens/ModeSelectParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ScenePictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ScreenArt.h"
#include "progression/events/EventTile.h"
#include "progression/lockers/ModeSelectLocks.h"
#include "progression/login/LoginBonusView.h"
#include "progression/screens/achievements/AchievementCenterController.h"
#include "progression/screens/achievements/AchievementScreen.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Space between the facing edges of the trophy and Settings buttons.
constexpr float kButtonGap = 14;
// The header plate is inset 10 in the column; the title keeps this far from a button.
constexpr float kHeaderInset = 10;
constexpr float kTitleGap = 6;

/// The trophy button left of Settings; the header's title keeps clear of it.
void AddTrophyButton(GameObject& gear, const screens::ScreenArt& art, engine::Handle<AchievementCenterController> center) {
  GameObject& column = *gear.parent();
  ui::Button& button = screens::FrameButton(column, "Achievement", "", art, "button_purple");
  const ui::RectTransform& gearRect = ui::RectOf(gear);
  ui::RectTransform& rect = ui::RectOf(button.gameObject());
  // Same anchor, size and height as Settings, moved left by one button width plus the gap. With
  // Settings 60 wide at x = -40, the trophy button lands at -40 - 60 - 14 = -114.
  rect.Place(gearRect.anchorMin(), gearRect.sizeDelta(),
             {gearRect.anchoredPosition().x - gearRect.sizeDelta().x - kButtonGap, gearRect.anchoredPosition().y});
  ui::Image& icon = ui::CreatePanel(button.gameObject(), "Icon", engine::Color::white(), 0);
  // The icon covers the button's face and must not take the presses meant for the button.
  icon.raycastTarget = false;
  icon.rectTransform().Stretch(14);
  if (engine::SpritePtr trophy = art.Icon("trophy")) {
    icon.sprite = std::move(trophy);
    icon.preserveAspect = true;
  } else {
    // Without a sprite the white panel would show as a blank block, so it is made fully
    // transparent and a text label stands in for it.
    icon.SetColor(engine::Color{0, 0, 0, 0});
    if (ui::Text* label = screens::LabelOf(button)) label->SetText("Goals");
  }
  // Captures a handle and not a reference, so a press after the achievement screen has been
  // destroyed does nothing.
  button.onClick.AddListener([center] {
    if (AchievementCenterController* c = center.get()) c->ShowAchievementList();
  });
  // Measured from the column's right edge, as the button is.
  if (GameObject* plate = column.Find("Header"))
    if (auto* title = plate->GetComponentInChildren<ui::Text>()) {
      // Half the width is taken off because the anchored position is treated as the button's
      // centre.
      const float buttonLeft = rect.anchoredPosition().x - rect.sizeDelta().x / 2;
      // The title's offset counts from the plate's right edge, which lies 10 inside the column's,
      // so the inset is added back before the gap is taken off. With the button centred at -114
      // and 60 wide, its left edge is -144 and the offset is -144 + 10 - 6 = -140, which is -150
      // in the column, 6 clear of the button.
      title->rectTransform().SetOffsetMax({buttonLeft + kHeaderInset - kTitleGap, title->rectTransform().offsetMax().y});
    }
}

}  // namespace

void DressProgressionModeSelect(engine::Scene& scene) {
  GameObject* canvas = scene.Find("Canvas");
  GameObject* holder = scene.Find("SceneController");
  auto* controller = holder ? holder->GetComponent<ModeSelectController>() : nullptr;
  GameObject* gear = scene.Find("Settings");
  // Everything is checked before the first part is added, so a scene that fails is not left half
  // dressed. The parent of Settings is required because the trophy button and the login bonus are
  // both built in it.
  if (!canvas || !controller || !gear || !gear->parent()) {
    engine::Log().error("achievements: \"{}\" is not a mode-select screen; no achievement screen", scene.name());
    return;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();
  AddEventTile(scene, *controller, art);
  AchievementCenterController& center = achievementscreen::BuildAchievementCenter(*canvas, art);
  // Gives mode select the panel's object, through which it can close the achievement screen when a
  // sub-screen opens.
  controller->achievement = &center.gameObject();
  AddTrophyButton(*gear, art, engine::Handle<AchievementCenterController>(&center));
  AddModeLockers(scene, art);
  AddLoginBonus(*gear->parent(), art);
}

void RegisterProgressionModeSelect(engine::SceneManager& scenes) {
  scenes.Extend(std::string(scenes::SCENE_MODE_SELECT), DressProgressionModeSelect);
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_MODE_SELECT), LoginBonusPictures);
}

}  // namespace game

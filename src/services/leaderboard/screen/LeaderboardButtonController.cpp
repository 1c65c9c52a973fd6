/*
 * Adds a leaderboard button to the mode select header, placed by the buttons already there, and
 * opens the leaderboard scene on a tap. The builder function makes the button, narrows the title
 * to the room left and attaches the controller. On a click the controller passes the mode and
 * background colour through static fields, then loads the scene. The config switch that shows the
 * button also decides whether the title is narrowed.
 */
#include "services/leaderboard/screen/LeaderboardButtonController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneController.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/views/AnalyticsTrackers.h"
#include "services/leaderboard/screen/LeaderboardController.h"

namespace game {

namespace ui = engine::ui;

void LeaderboardButtonController::Start() { gameObject().SetActive(GameConfig::onlineServicesEnabled > 0); }

void LeaderboardButtonController::OnClicked() {
  if (started) return;
  SceneController* controller = SceneController::ins.get();
  if (!controller) return;
  // Set only once a scene controller is found, so a tap without one can be repeated; after that,
  // further taps do nothing.
  started = true;
  // Both statics are set before the load is asked for, so they are in place whenever the new scene
  // gets built.
  LeaderboardController::backgroundColor = leaderboardBackgroundColor;
  LeaderboardController::gameMode = gameMode;
  controller->LoadScene(std::string(scenes::SCENE_LEADERBOARD));
  AnalyticsTrackers::Instance().screenTracker->OnNavigationClick("Leaderboard_" + std::string(ToString(gameMode)));
}

void AddModeSelectLeaderboardButton(engine::Scene& scene) {
  engine::GameObject* gear = scene.Find("Settings");
  if (!gear || !gear->parent()) {
    engine::Log().warn("mode select has no settings button; no leaderboard button");
    return;
  }
  const screens::ScreenArt art = screens::ScreenArt::Load();
  ui::Button& button = screens::FrameButton(*gear->parent(), "Leaderboard", "", art, "button_yellow");
  // Left of the header's right-hand buttons: Settings, and the achievements' when there is one.
  engine::GameObject* beside = scene.Find("Achievement");
  // Positions are relative to the parent, so an achievements button under another parent cannot
  // serve as the reference.
  if (!beside || beside->parent() != gear->parent()) beside = gear;
  const ui::RectTransform& besideRect = ui::RectOf(*beside);
  ui::RectTransform& rect = ui::RectOf(button.gameObject());
  // Same anchors and size as the neighbour, one width and a gap of 14 further left: a neighbour 80
  // wide at x -50 puts this one at -144.
  rect.Place(besideRect.anchorMin(), besideRect.sizeDelta(),
             {besideRect.anchoredPosition().x - besideRect.sizeDelta().x - 14, besideRect.anchoredPosition().y});
  ui::Image& icon = ui::CreatePanel(button.gameObject(), "Icon", engine::Color::white(), 0);
  // The icon lies over the button and must not take the taps meant for it.
  icon.raycastTarget = false;
  icon.rectTransform().Stretch(14);
  if (engine::SpritePtr board = art.Icon("leaderboard")) {
    icon.sprite = std::move(board);
    icon.preserveAspect = true;
  } else {
    // With no picture the panel would show as a white square, so it is made transparent and a text
    // stands in.
    icon.SetColor(engine::Color{0, 0, 0, 0});
    if (ui::Text* label = screens::LabelOf(button)) label->SetText("Top");
  }
  // The title keeps to the room between the home button and this one.
  if (GameConfig::onlineServicesEnabled > 0)
    for (ui::Text* title : gear->parent()->GetComponentsInChildren<ui::Text>())
      if (title->gameObject().name() == "Title") {
        // Both from the column's right edge; the header plate is inset 10 in the column and
        // the home button ends 96 into it.
        const float buttonLeft = rect.anchoredPosition().x - rect.sizeDelta().x / 2;
        constexpr float kHeaderInset = 10, kHomeEnd = 96, kGap = 6;
        title->rectTransform().SetOffsetMin({kHomeEnd + kGap, 0});
        // Continuing that example, the button's left edge is -144 - 40 = -184, and the title ends
        // at -184 + 10 - 6 = -180.
        title->rectTransform().SetOffsetMax({buttonLeft + kHeaderInset - kGap, 0});
        auto& fit = title->gameObject().AddComponent<OneLineText>();
        fit.maxSize = title->fontSize;
        fit.minSize = 28;
        fit.SetText(title->text());
        break;
      }
  auto& opener = button.gameObject().AddComponent<LeaderboardButtonController>();
  opener.gameMode = GameMode::StoryMode;
  opener.leaderboardBackgroundColor = engine::Color{0.30f, 0.12f, 0.45f, 0.35f};
  // The listener holds a handle, not a raw pointer, so a click after the component is gone does
  // nothing.
  engine::Handle<LeaderboardButtonController> h(&opener);
  button.onClick.AddListener([h] { if (auto* o = h.get()) o->OnClicked(); });
}

}  // namespace game

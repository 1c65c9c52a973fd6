#include "modes/variants/twoplayer/TwoJamberGameResult.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/core/DataTransaction.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ListScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "modes/variants/twoplayer/scoring/ITwoPlayerMatch.h"

namespace game {
namespace {

namespace ui = engine::ui;

// The column from the header down: the result line, the two players' panels, Back (clear of a
// banner at the bottom of the window).
constexpr float kPanelHeight = 280, kPanelStep = 300;

ui::Text& PlayerPanel(engine::GameObject& column, const screens::ScreenArt& art, const std::string& name, float y) {
  ui::Image& panel = screens::FramePanel(column, name, art, "plate", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 1}, {560, kPanelHeight}, {0, y});
  ui::Text& text = ui::CreateText(panel.gameObject(), "Information", "", 30, ui::TextAnchor::MiddleCenter);
  text.rectTransform().Stretch(24);
  text.lineSpacing = 1.1f;
  return text;
}

}  // namespace

std::string PlayerResultText(const IPlayerScoreCounter& c) {
  return fmt::format("{}  {}\nScore: {}\nPerfect: {}   Good: {}\nCool: {}   Bad: {}\nMiss: {}", c.Tag(), c.Name(),
                     c.Score(), c.Perfect(), c.Good(), c.Cool(), c.Bad(), c.Miss());
}

std::string MatchResultTitle(const ITwoPlayerMatch& match) {
  switch (match.Result()) {
    case MatchResult::FirstPlayerWin: return "Win: " + match.First().Name();
    case MatchResult::SecondPlayerWin: return "Win: " + match.Second().Name();
    case MatchResult::Draw: break;
  }
  return "Draw";
}

void TwoJamberGameResultController::Start() {
  SceneController::Start();
  EndSceneLoading();
  const DataTransaction* hand = DataTransaction::Instance();
  const auto match = hand ? std::dynamic_pointer_cast<ITwoPlayerMatch>(hand->twoJamberGamePlay) : nullptr;
  if (match) {
    Show(*match);
    return;
  }
  engine::Log().warn("TwoJamberGameResult: no two-player match was handed over");
  if (ui::Text* t = gameResult.get()) t->SetText("No match played");
}

void TwoJamberGameResultController::Show(const ITwoPlayerMatch& match) {
  engine::Debug().debug("FIRST PLAYER RESULT: {}", match.First().ToString());
  engine::Debug().debug("SECOND PLAYER RESULT: {}", match.Second().ToString());
  if (ui::Text* t = gameResult.get()) t->SetText(MatchResultTitle(match));
  if (ui::Text* t = firstPlayerGameInformation.get()) t->SetText(PlayerResultText(match.First()));
  if (ui::Text* t = secondPlayerGameInformation.get()) t->SetText(PlayerResultText(match.Second()));
}

void TwoJamberGameResultController::OnClickBack() { LoadScene(std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER)); }

void BuildTwoJamberGameResult(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<TwoJamberGameResultController>(scene);
  auto& controller = static_cast<TwoJamberGameResultController&>(base.controller);
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  const screens::ListScreen frame = screens::MakeListScreen(base.canvas, art, "Two Players");
  frame.back->onClick.AddListener([&controller] { controller.OnClickBack(); });
  ui::Text& title = ui::CreateText(*frame.column, "GameResult", "", 52, ui::TextAnchor::MiddleCenter);
  title.rectTransform().Place({0.5f, 1}, {600, 90}, {0, -screens::kListHeaderHeight - 50});
  controller.gameResult = &title;
  const float first = -screens::kListHeaderHeight - 100 - kPanelHeight / 2;
  controller.firstPlayerGameInformation = &PlayerPanel(*frame.column, art, "FirstPlayer", first);
  controller.secondPlayerGameInformation = &PlayerPanel(*frame.column, art, "SecondPlayer", first - kPanelStep);
  ui::Button& back = screens::FrameButton(*frame.column, "BackToSongs", "Back", art, "button_sky");
  ui::RectOf(back.gameObject()).Place({0.5f, 1}, {300, 90}, {0, first - kPanelStep - kPanelHeight / 2 - 70});
  back.onClick.AddListener([&controller] { controller.OnClickBack(); });
}

}  // namespace game

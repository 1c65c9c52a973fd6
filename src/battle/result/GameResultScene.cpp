#include "battle/result/GameResultScene.h"

#include <string>

#include "battle/result/BoostOffer.h"
#include "battle/result/GameResultSceneController.h"
#include "battle/result/ZorbGameResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"

namespace game {
namespace {

namespace ui = engine::ui;

constexpr engine::Color kReplay{0.30f, 0.72f, 0.42f, 1};
constexpr engine::Color kUnlock{0.93f, 0.62f, 0.18f, 1};

template <typename Fn>
engine::GameObject& AddButton(engine::GameObject& parent, const char* name, const char* label, engine::Color color,
                              engine::Vec2 position, Fn onClick) {
  ui::Button& b = ui::CreateButton(parent, name, label, color);
  b.gameObject().GetComponent<ui::RectTransform>()->Place({0.5f, 0}, {250, 84}, position);
  b.onClick.AddListener(onClick);
  return b.gameObject();
}

ui::Text& AddAdCounter(engine::GameObject& button) {
  ui::Text& t = ui::CreateText(button, "Ads", "", 24, ui::TextAnchor::MiddleRight);
  t.rectTransform().Place({1, 0.5f}, {80, 40}, {-50, 0});
  return t;
}

void BuildButtons(engine::GameObject& panel, ZorbGameResult& z) {
  const engine::Vec2 left{-135, 150}, right{135, 150}, low{0, 50};
  z.btnHome = &AddButton(panel, "Home", "Home", ui::theme::kPanelLight, low, [&z] { z.OnClickBtnHome(); });
  z.btnReplay = &AddButton(panel, "Replay", "Replay", kReplay, left, [&z] { z.OnClickBtnReplay(); });
  engine::GameObject& unlockReplay =
      AddButton(panel, "UnlockAndReplay", "Replay  ", kUnlock, left, [&z] { z.OnClickBtnUnlockAndReplay(); });
  z.btnUnlockAndReplay = &unlockReplay;
  z.txtNumAdsRemainCurrentSong = &AddAdCounter(unlockReplay);
  z.btnNext = &AddButton(panel, "Next", "Next", ui::theme::kAccent, right, [&z] { z.OnClickBtnNext(); });
  engine::GameObject& unlockNext =
      AddButton(panel, "UnlockAndNext", "Next  ", kUnlock, right, [&z] { z.OnClickBtnUnlockAndNext(); });
  z.btnUnlockAndNext = &unlockNext;
  z.txtNumAdsRemainNextSong = &AddAdCounter(unlockNext);
}

engine::GameObject& BuildResultPanel(engine::GameObject& canvas, GameResultSceneController& controller) {
  ui::Image& panel = ui::CreatePanel(canvas, "GameResult", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {600, 760}, {0, 0});
  auto& z = panel.gameObject().AddComponent<ZorbGameResult>();
  z.controller = &controller;
  ui::Text& word = ui::CreateText(panel.gameObject(), "Outcome", "", 72, ui::TextAnchor::MiddleCenter);
  word.fontStyle = ui::FontStyle::Bold;
  word.rectTransform().Place({0.5f, 1}, {560, 110}, {0, -90});
  z.gameResultText = &word;
  ui::Text& text = ui::CreateText(panel.gameObject(), "Result", "", 26, ui::TextAnchor::UpperCenter);
  text.rectTransform().Place({0.5f, 1}, {560, 380}, {0, -360});
  text.lineSpacing = 1.35f;
  z.txtResult = &text;
  BuildButtons(panel.gameObject(), z);
  return panel.gameObject();
}

engine::GameObject& BuildWeekClear(engine::GameObject& canvas, GameResultSceneController& controller) {
  ui::Image& panel = ui::CreatePanel(canvas, "WeekClear", ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {600, 420}, {0, 0});
  ui::Text& title = ui::CreateText(panel.gameObject(), "Title", "Week cleared!", 48, ui::TextAnchor::MiddleCenter);
  title.rectTransform().Place({0.5f, 1}, {560, 100}, {0, -110});
  engine::Handle<GameResultSceneController> c = &controller;
  AddButton(panel.gameObject(), "Continue", "Continue", ui::theme::kAccent, {0, 80}, [c] {
    if (GameResultSceneController* live = c.get()) live->OnBtnClearWeekClick();
  });
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

struct OfferText {
  result::BoostType boost;
  const char* name;
  const char* text;
};

constexpr OfferText kOffers[] = {
    {result::BoostType::Health, "ItemBoostUseAuto", "Try again with double health?"},
    {result::BoostType::GhostTap, "ItemGhostTappingBoostUseAuto", "Try again with ghost tapping?\nWrong presses cost nothing."},
    {result::BoostType::LuckyStar, "ItemLuckyStarBoostUseAuto", "Try again with a lucky star?"},
};

// The offer before a lost song's replay, closed until the controller opens it.
engine::GameObject& BuildBoostOffer(engine::GameObject& canvas, GameResultSceneController& controller,
                                    const OfferText& offer) {
  ui::Image& panel = ui::CreatePanel(canvas, offer.name, ui::theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {560, 400}, {0, 0});
  auto& popup = panel.gameObject().AddComponent<BoostOfferPopup>();
  popup.boost = offer.boost;
  popup.controller = &controller;
  ui::Text& text = ui::CreateText(panel.gameObject(), "Text", offer.text, 34, ui::TextAnchor::MiddleCenter);
  text.rectTransform().Place({0.5f, 1}, {500, 180}, {0, -130});
  AddButton(panel.gameObject(), "Use", "Use it", kReplay, {-135, 60}, [&popup] { popup.OnBtnUseClick(); });
  AddButton(panel.gameObject(), "Skip", "No thanks", ui::theme::kPanelLight, {135, 60}, [&popup] { popup.OnBtnSkipClick(); });
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

}  // namespace

void BuildGameResultScene(engine::Scene& scene) {
  scenes::SceneBase base = scenes::BuildSceneBase<GameResultSceneController>(scene, ScreenKind::MAIN_MENU_SCREEN);
  auto& controller = static_cast<GameResultSceneController&>(base.controller);
  ui::CreatePanel(base.canvas, "Backdrop", ui::theme::kBackground, 0).rectTransform().Stretch();
  controller.gGameResult = &BuildResultPanel(base.canvas, controller);
  controller.gWeekClear = &BuildWeekClear(base.canvas, controller);
  controller.itemBoostUseAutoPopup = &BuildBoostOffer(base.canvas, controller, kOffers[0]);
  controller.itemGhostTappingBoostUseAutoPopup = &BuildBoostOffer(base.canvas, controller, kOffers[1]);
  controller.itemLuckyStarBoostUseAutoPopup = &BuildBoostOffer(base.canvas, controller, kOffers[2]);
}

void RegisterGameResultScene(engine::SceneManager& scenes) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_RESULT), BuildGameResultScene);
}

}  // namespace game

/*
 * Builds the challenge result scene by letting the shared result builder do most of the work and
 * then adding to it. Two callbacks hand that builder the challenge's own controller and win panel,
 * and both are remembered in locals on the way. After it returns, the broken panel and then the
 * road map are created on the same canvas, and everything is wired together by pointers and
 * handles. Both additions start inactive.
 */
#include "progression/screens/challenge/ChallengeResultScene.h"

#include <optional>
#include <string>

#include "battle/result/GameResultScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ScreenArt.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/screens/challenge/ChallengeBrokenGameResult.h"
#include "progression/screens/challenge/ChallengeGameResult.h"
#include "progression/screens/challenge/ChallengeGameResultController.h"
#include "progression/screens/challenge/ChallengeMapScreen.h"
#include "progression/screens/challenge/ChallengeMapView.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using ui::Text;
using ui::TextAnchor;

constexpr engine::Vec2 kCard{580, 700};
// Three of these with two gaps of 12 make a button row of 3 * 170 + 24 = 534, which fits the
// card's width of 580.
constexpr engine::Vec2 kButton{170, 92};

// Bold outlined text shared by the labels of the broken panel. It is no raycast target, so it does
// not take clicks meant for what lies under it.
Text& Caption(GameObject& parent, const char* name, const std::string& text, int size, engine::Color ink) {
  Text& t = ui::CreateText(parent, name, text, size, TextAnchor::MiddleCenter, ink);
  t.fontStyle = ui::FontStyle::Bold;
  t.outlineWidth = 3;
  t.outlineColor = screens::kInk;
  t.raycastTarget = false;
  return t;
}

// The click handler is copied into the button's listener, so whatever it captures must stay valid
// as long as the button; the callers capture a handle, not a pointer.
template <typename Fn>
GameObject& RowButton(GameObject& row, const screens::ScreenArt& art, const char* name, const char* label,
                      std::string_view frame, Fn onClick) {
  ui::Button& b = screens::FrameButton(row, name, label, art, frame, 30);
  ui::RectOf(b.gameObject()).Place({0.5f, 0.5f}, kButton);
  b.onClick.AddListener(onClick);
  return b.gameObject();
}

// Siblings are created from back to front: the dim first, then the card over it. The panel
// component gets its pointers to the conditions text and the Pass button as they are made, and the
// whole object is switched off last.
ChallengeBrokenGameResult& BuildBrokenPanel(GameObject& canvas, const screens::ScreenArt& art,
                                            ChallengeGameResultController& controller) {
  ui::RectTransform& root = ui::CreateRect(canvas, "ChallengeBrokenGameResult");
  root.Stretch();
  GameObject& go = root.gameObject();
  auto& panel = go.AddComponent<ChallengeBrokenGameResult>();
  panel.controller = &controller;
  ui::Image& dim = ui::CreatePanel(go, "Dim", engine::Color{0, 0, 0, 0.55f}, 0);
  dim.rectTransform().Stretch();
  ui::Image& card = screens::FramePanel(go, "Card", art, "popup", ui::theme::kPanel);
  card.rectTransform().Place({0.5f, 0.5f}, kCard, {0, 20});
  GameObject& c = card.gameObject();

  ui::Image& plate = screens::FramePanel(c, "Header", art, "header", ui::theme::kAccentDark);
  plate.raycastTarget = false;
  // The offsets count from the card's top edge, so a more negative y lies further down.
  plate.rectTransform().Place({0.5f, 1}, {460, 100}, {0, -70});
  Caption(plate.gameObject(), "Outcome", "<color=#FF5A5A>BROKEN!</color>", 52, screens::kCream).rectTransform().Stretch(10);
  // The title is read once, while the scene is built; without a goal being played it falls back to
  // "Challenge".
  Text& title = Caption(c, "Goal", BaseChallenge::PlayingChallengeAchievement ? BaseChallenge::PlayingChallengeAchievement->Title()
                                                                              : std::string("Challenge"),
                        32, screens::kCream);
  title.rectTransform().Place({0.5f, 1}, {480, 50}, {0, -160});
  Caption(c, "Why", "A condition broke during the song:", 24, engine::Color{1.0f, 0.84f, 0.35f, 1})
      .rectTransform()
      .Place({0.5f, 1}, {500, 40}, {0, -215});
  ui::Image& sheet = screens::FramePanel(c, "Sheet", art, "panel_dark", ui::theme::kBackground);
  sheet.raycastTarget = false;
  sheet.rectTransform().Place({0.5f, 1}, {500, 250}, {0, -370});
  // Starts empty; the panel reaches it through txtContent to fill it in.
  Text& content = Caption(sheet.gameObject(), "Content", "", 28, screens::kCream);
  content.rectTransform().Stretch(20);
  content.lineSpacing = 1.3f;
  // A long list of conditions shrinks from size 28 down to 16 to stay inside the sheet.
  content.resizeTextForBestFit = true;
  content.resizeTextMinSize = 16;
  content.resizeTextMaxSize = 28;
  panel.txtContent = &content;

  ui::RectTransform& row = ui::CreateRect(c, "Buttons");
  row.Place({0.5f, 0}, {3 * kButton.x + 2 * 12, kButton.y}, {0, 80});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 12;
  layout.childAlignment = TextAnchor::MiddleCenter;
  // The group only positions the buttons; with control and expansion off they keep the size
  // RowButton gave them.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  // The listeners hold a handle, so a click that arrives after the panel is gone does nothing.
  engine::Handle<ChallengeBrokenGameResult> h(&panel);
  RowButton(row.gameObject(), art, "Home", "Home", "button_steel", [h] { if (auto* p = h.get()) p->OnClickBtnHome(); });
  RowButton(row.gameObject(), art, "Replay", "Replay", "button_mint", [h] { if (auto* p = h.get()) p->OnClickBtnReplay(); });
  GameObject& pass = RowButton(row.gameObject(), art, "UnlockWithAds", "Pass", "button_orange",
                               [h] { if (auto* p = h.get()) p->OnUnlockByAdsButtonClicked(); });
  // Moves the label's left edge in, to leave room for the ad icon.
  if (ui::Text* label = screens::LabelOf(*pass.GetComponent<ui::Button>())) label->rectTransform().SetOffsetMin({40, 0});
  ui::Image& ad = ui::CreatePanel(pass, "AdIcon", engine::Color::white(), 0);
  ad.raycastTarget = false;
  ad.preserveAspect = true;
  ad.rectTransform().Place({0, 0.5f}, {36, 36}, {34, 4});
  // Without the sprite the image would show as a plain white square, so the object is hidden
  // instead.
  if (engine::SpritePtr icon = art.Icon("ad")) ad.sprite = std::move(icon);
  else ad.gameObject().SetActive(false);
  panel.btnUnlockWithAds = &pass;
  go.SetActive(false);
  return panel;
}

}  // namespace

// The order matters: BuildGameResultScene must run first, because it calls the two callbacks that
// fill `base`, `controller` and `result`, which the rest uses.
void BuildChallengeResultScene(engine::Scene& scene) {
  ChallengeGameResultController* controller = nullptr;
  ChallengeGameResult* result = nullptr;
  // Optional because the value exists only once the builder has called parts.base.
  std::optional<scenes::SceneBase> base;
  GameResultSceneParts parts;
  // Captures locals by reference, as addPanel does, so neither callback may be called after this
  // function returns.
  parts.base = [&](engine::Scene& s) {
    base.emplace(scenes::BuildSceneBase<ChallengeGameResultController>(s, ScreenKind::MAIN_MENU_SCREEN));
    // The downcast holds because BuildSceneBase was asked for exactly this controller type in the
    // line before.
    controller = static_cast<ChallengeGameResultController*>(&base->controller);
    return *base;
  };
  // Keeps the pointer in its own type, while the builder sees only the ZorbGameResult base.
  parts.addPanel = [&](GameObject& o) -> ZorbGameResult& { return *(result = &o.AddComponent<ChallengeGameResult>()); };
  BuildGameResultScene(scene, parts);
  // If either callback was not called there is nothing to wire, and the scene stays as the builder
  // left it.
  if (!base || !controller || !result) return;

  const screens::ScreenArt art = screens::ScreenArt::Load();
  result->txtGameResult = result->gameResultText;
  if (GameObject* pass = result->btnUnlockAndNext.get())
    if (ui::Text* label = screens::LabelOf(*pass->GetComponent<ui::Button>())) label->SetText("Pass");
  if (ui::Text* counter = result->txtNumAdsRemainNextSong.get()) counter->gameObject().SetActive(false);
  controller->challengeGameResult = result;
  ChallengeBrokenGameResult& broken = BuildBrokenPanel(base->canvas, art, *controller);
  controller->challengeBrokenGameResult = &broken;

  // Created after both panels, so as the later sibling it is drawn over them.
  const challengemap::ChallengeMap map = challengemap::BuildChallengeMap(base->canvas, art);
  map.root->SetActive(false);
  engine::Handle<ChallengeGameResultController> h(controller);
  // Back does not return to the result panel; it leaves the scene for mode select.
  map.back->onClick.AddListener([h] {
    if (ChallengeGameResultController* c = h.get()) c->LoadScene(std::string(scenes::SCENE_MODE_SELECT));
  });
  // Both panels share this one map view, so a pass from either opens the same map.
  result->challengeController = map.view;
  broken.challengeController = map.view;
}

}  // namespace game

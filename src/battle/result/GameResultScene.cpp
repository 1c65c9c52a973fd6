/*
 * Builds the result screen's object tree in code and wires it to its controller and panel.
 * BuildGameResultScene makes the scene base and backdrop, then BuildResultScreen adds the panel
 * component before any content, because the content builders write its text, face, button and
 * banner slots and bind clicks to it. BuildResultContent returns the pieces as plain pointers,
 * ArrangeResult gives them their places, and the banner area gets the layer it lifts.
 * RegisterGameResultScene ties the builder and the list of pictures to the scene's name.
 */
#include "battle/result/GameResultScene.h"

#include <string>

#include "battle/hud/HudArt.h"
#include "battle/result/GameResultSceneController.h"
#include "battle/result/ItemListText.h"
#include "battle/result/ResultCast.h"
#include "battle/result/ResultLayout.h"
#include "battle/result/ResultPanels.h"
#include "battle/result/ZorbGameResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ScenePictures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/core/DataTransaction.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/BannerSlot.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/views/BannerArea.h"
#include "frame/views/OnlineViews.h"

namespace game {
namespace {

namespace ui = engine::ui;
using result::ResultLayout;

constexpr const char* kResultBackdrop = "ui/menu_background.png";
constexpr engine::Vec2 kButtonSize{190, 96};
constexpr float kButtonGap = 14;
// The button row's centre above the banner area's lift.
constexpr float kButtonsAboveBanner = 60;
// The week's house banner: a slim strip between the button row and the result panel.
constexpr engine::Vec2 kPromotionSize{540, 50};
// The strip's centre: 60 + 96 / 2 + 50 / 2 = 133. It spans 108 to 158, so its lower edge meets the
// top of the button row, which spans 12 to 108.
constexpr float kPromotionAboveBanner = kButtonsAboveBanner + kButtonSize.y / 2 + kPromotionSize.y / 2;

template <typename Fn>
engine::GameObject& AddButton(engine::GameObject& row, const hud::HudArt& art, const char* name, const char* label,
                              std::string_view frame, Fn onClick) {
  ui::Button& b = screens::FrameButton(row, name, label, art.screen(), frame, 32);
  // The size must be set here, since the row's layout group leaves its children's sizes alone.
  b.gameObject().GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, kButtonSize);
  b.onClick.AddListener(onClick);
  return b.gameObject();
}

/// An unlock button: the ad icon at its left, the label, and the ads still needed at its
/// right (the returned counter).
template <typename Fn>
ui::Text& AddUnlockButton(engine::GameObject& row, const hud::HudArt& art, const char* name, const char* label,
                          engine::Handle<engine::GameObject>& slot, Fn onClick) {
  engine::GameObject& button = AddButton(row, art, name, label, "button_orange", onClick);
  // The panel gets two separate slots: this handle to the whole button, and the returned counter
  // text.
  slot = &button;
  // Icon, label and counter side by side: the label never wraps.
  if (ui::Text* text = screens::LabelOf(*button.GetComponent<ui::Button>())) {
    text->fontSize = 23;
    text->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
    // The three parts share a 190 wide button. Measured from its left edge, the icon spans 7 to
    // 43, the label 51 to 143 and the counter 145 to 185, so widening one means moving the others.
    text->rectTransform().Place({0.5f, 0.5f}, {92, 60}, {2, 4});
  }
  ui::Image& icon = ui::CreatePanel(button, "AdIcon", engine::Color::white(), 0);
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  icon.rectTransform().Place({0, 0.5f}, {36, 36}, {25, 4});
  if (engine::SpritePtr ad = art.screen().Icon("ad")) {
    icon.sprite = std::move(ad);
  } else {
    // Without a sprite the image would stay a plain white square, so it is switched off.
    icon.gameObject().SetActive(false);
  }
  ui::Text& count = hud::Label(button, "Ads", "", 21, {1, 0.5f}, {40, 40}, {-25, 4});
  count.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  return count;
}

// The click handlers capture the panel by reference. That holds because the panel component sits
// on the screen root above this row, so the buttons go when it goes. The order of the calls below
// is the order from left to right.
void BuildButtons(engine::GameObject& row, const hud::HudArt& art, ZorbGameResult& z) {
  // One centred row: whichever buttons the outcome hides, the others close up.
  auto& layout = row.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = kButtonGap;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  // The group only positions the buttons: they keep the size given by AddButton, and spare width
  // is not shared out between them.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  z.btnHome = &AddButton(row, art, "Home", "Home", "button_steel", [&z] { z.OnClickBtnHome(); });
  z.btnReplay = &AddButton(row, art, "Replay", "Replay", "button_mint", [&z] { z.OnClickBtnReplay(); });
  z.txtNumAdsRemainCurrentSong = &AddUnlockButton(row, art, "UnlockAndReplay", "Replay", z.btnUnlockAndReplay,
                                                  [&z] { z.OnClickBtnUnlockAndReplay(); });
  z.btnNext = &AddButton(row, art, "Next", "Next", "button_sky", [&z] { z.OnClickBtnNext(); });
  z.txtNumAdsRemainNextSong = &AddUnlockButton(row, art, "UnlockAndNext", "Next", z.btnUnlockAndNext,
                                               [&z] { z.OnClickBtnUnlockAndNext(); });
}

/// A portrait on its plate with the character's name below; its picture goes in `face`
/// (dressed by the panel); the returned object is placed by the layout.
engine::GameObject& BuildPortrait(engine::GameObject& parent, const hud::HudArt& art, const char* name,
                                  const result::CastMember& who, engine::Handle<ui::Image>& faceSlot) {
  // The root has no size of its own yet. Its children are anchored by fractions of it, so the
  // portrait fits whatever size ResultLayout gives it, tall or wide.
  ui::RectTransform& root = ui::CreateRect(parent, name);
  ui::Image& frame = screens::FramePanel(root.gameObject(), "Frame", art.screen(), "panel", ui::theme::kPanel);
  frame.raycastTarget = false;
  frame.rectTransform().SetAnchors({0, 0.16f}, {1, 1});
  frame.rectTransform().SetOffsetMin({0, 0});
  frame.rectTransform().SetOffsetMax({0, 0});
  ui::Image& face = ui::CreatePanel(frame.gameObject(), "Face", engine::Color::white(), 0);
  face.raycastTarget = false;
  face.preserveAspect = true;
  face.rectTransform().Stretch(18);
  faceSlot = &face;
  ui::Image& plate = screens::FramePanel(root.gameObject(), "NamePlate", art.screen(), "plate", ui::theme::kPanelLight);
  plate.raycastTarget = false;
  // The plate reaches up to 0.2 of the height while the frame starts at 0.16, so the two overlap
  // by 4 percent: about 11 units on a portrait 285 high.
  plate.rectTransform().SetAnchors({0.04f, 0}, {0.96f, 0.2f});
  plate.rectTransform().SetOffsetMin({0, 0});
  plate.rectTransform().SetOffsetMax({0, 0});
  ui::Text& label = hud::Label(plate.gameObject(), "Name", who.name, 26, {0.5f, 0.5f}, {0, 0}, {0, 2});
  label.rectTransform().Stretch(6);
  // Long names shrink to fit the plate, from 26 down to 14.
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 14;
  label.resizeTextMaxSize = 26;
  return root.gameObject();
}

// Plain pointers, meant only to carry the pieces from BuildResultContent to ArrangeResult and
// BannerArea during the build.
struct ResultPieces {
  engine::GameObject* header;
  engine::GameObject* opponent;
  engine::GameObject* hero;
  engine::GameObject* versus;
  engine::GameObject* panel;
  engine::GameObject* buttons;
  engine::GameObject* promotion;
  ui::RectTransform* aboveBanner;
};

ResultPieces BuildResultContent(engine::GameObject& root, const hud::HudArt& art, ZorbGameResult& z) {
  ResultPieces p{};
  ui::Image& header = screens::FramePanel(root, "Header", art.screen(), "header", ui::theme::kAccentDark);
  header.raycastTarget = false;
  ui::Text& word = hud::Label(header.gameObject(), "Outcome", "", 64, {0.5f, 0.5f}, {0, 0}, {0, 4});
  word.rectTransform().Stretch(8);
  // The word is built empty; the panel holds it through this handle, as it does the result text
  // below.
  z.gameResultText = &word;
  p.header = &header.gameObject();

  const bool win = DataTransaction::Instance()->IsWin();
  const result::ResultCast cast = result::CurrentCast(win);
  p.opponent = &BuildPortrait(root, art, "Opponent", cast.opponent, z.opponentFace);
  p.hero = &BuildPortrait(root, art, "Player", cast.hero, z.heroFace);
  // Must follow both BuildPortrait calls, which set the face handles that the panel dresses.
  z.DressPortraits(win);
  p.versus = &hud::Label(root, "Versus", "VS", 54, {0.5f, 0.5f}, {120, 90}, {0, 0}, hud::kCream).gameObject();

  ui::Image& panel = screens::FramePanel(root, "GameResult", art.screen(), "panel", ui::theme::kPanel);
  ui::Image& sheet = screens::FramePanel(panel.gameObject(), "Sheet", art.screen(), "panel_dark", ui::theme::kBackground);
  sheet.raycastTarget = false;
  sheet.rectTransform().Stretch(22);
  auto& text = ui::CreateRect(sheet.gameObject(), "Result").gameObject().AddComponent<result::ItemListText>();
  text.fontSize = 27;
  text.fontStyle = ui::FontStyle::Bold;
  text.alignment = ui::TextAnchor::MiddleCenter;
  text.SetColor(hud::kCream);
  text.outlineWidth = 2;
  text.outlineColor = hud::kInk;
  text.lineSpacing = 1.3f;
  text.rectTransform().Stretch(22);
  z.txtResult = &text;
  p.panel = &panel.gameObject();

  // The button row sits on a layer that the banner area lifts above the banner.
  ui::RectTransform& lifted = ui::CreateRect(root, "AboveBanner");
  // The layer covers the whole screen root, so the button row and the banner strip, both anchored
  // to its bottom edge, measure their heights from the bottom of the screen until the layer is
  // lifted.
  lifted.Stretch();
  ui::RectTransform& buttons = ui::CreateRect(lifted.gameObject(), "Buttons");
  BuildButtons(buttons.gameObject(), art, z);
  p.buttons = &buttons.gameObject();
  // The house banner of the week, above the buttons; the panel shows it when it starts.
  BannerAds& promotion = BuildResultBanner(lifted.gameObject(), art.screen());
  z.banner = &promotion;
  p.promotion = &promotion.gameObject();
  p.aboveBanner = &lifted;
  return p;
}

/// Where each piece sits in a tall window (phone) and a wide one (landscape).
void ArrangeResult(engine::GameObject& root, const ResultPieces& p) {
  auto& layout = root.AddComponent<ResultLayout>();
  using Place = ResultLayout::Place;
  // Room for three buttons and the two gaps between them: 3 * 190 + 2 * 14 = 598.
  const float rowWidth = 3 * kButtonSize.x + 2 * kButtonGap;
  // The button row keeps above the banner area's lift, below the result panel.
  const Place row{{0, kButtonsAboveBanner}, {rowWidth, kButtonSize.y}, true, {0.5f, 0}};
  // Each entry is a piece, its tall place and its wide place, positions being centres. In the tall
  // one the portraits span 132.5 to 417.5 in height (275 plus or minus 285 / 2) and the panel -320
  // to 110, which leaves 22.5 between them. Both portrait sizes have the same proportions (250 x
  // 285 and 400 x 456), so the art is framed alike. The versus mark has no size in the wide place.
  layout.pieces = {
      {p.header, Place{{0, ResultLayout::kHeaderBottomTall + 110 / 2}, {540, 110}},
       Place{{0, ResultLayout::kHeaderBottomWide + 120 / 2}, {600, 120}}},
      {p.opponent, Place{{-150, 275}, {250, 285}}, Place{{0, 115}, {400, 456}}, -1},
      {p.hero, Place{{150, 275}, {250, 285}}, Place{{0, 115}, {400, 456}}, 1},
      {p.versus, Place{{0, 292}, {120, 90}}, Place{{0, 0}, {0, 0}, false}},
      {p.panel, Place{{0, -105}, {600, 430}}, Place{{0, ResultLayout::kPanelBottomWide + 470 / 2}, {700, 470}}},
      {p.buttons, row, row},
      {p.promotion, Place{{0, kPromotionAboveBanner}, kPromotionSize, true, {0.5f, 0}},
       Place{{0, kPromotionAboveBanner}, kPromotionSize, true, {0.5f, 0}}},
  };
  // Needs the pieces set above. It gives them a first arrangement at the canvas's reference size
  // while the scene is still being built.
  layout.Arrange(engine::ui::CanvasScaler::kReferenceResolution);
}

engine::GameObject& BuildResultScreen(engine::GameObject& canvas, const hud::HudArt& art,
                                      GameResultSceneController& controller, const GameResultSceneParts& parts) {
  ui::RectTransform& root = ui::CreateRect(canvas, "ResultScreen");
  root.Stretch();
  ZorbGameResult& z = parts.addPanel(root.gameObject());
  z.controller = &controller;
  const ResultPieces pieces = BuildResultContent(root.gameObject(), art, z);
  ArrangeResult(root.gameObject(), pieces);
  BannerArea::Create(root.gameObject(), {pieces.aboveBanner});
  return root.gameObject();
}

}  // namespace

void BuildGameResultScene(engine::Scene& scene) {
  BuildGameResultScene(scene, GameResultScenePartsOf<GameResultSceneController, ZorbGameResult>());
}

void BuildGameResultScene(engine::Scene& scene, const GameResultSceneParts& parts) {
  scenes::SceneBase base = parts.base(scene);
  // The cast is unchecked. GameResultScenePartsOf asserts the controller's type at compile time;
  // parts put together by hand must keep the same rule.
  auto& controller = static_cast<GameResultSceneController&>(base.controller);
  layout::FitScreenCanvas(base.canvas);
  const hud::HudArt art = hud::HudArt::Load();
  // The backdrop is created before the screen and the closed panels after it, so the backdrop
  // comes first among the canvas's children.
  screens::Backdrop(base.canvas, kResultBackdrop, ui::theme::kBackground, 1.0f);
  controller.gGameResult = &BuildResultScreen(base.canvas, art, controller, parts);
  controller.gWeekClear = &result::BuildWeekClearPanel(base.canvas, art, controller);
  controller.gGameOver = &result::BuildGameOverPanel(base.canvas, art, controller);
  result::BuildBoostOffers(base.canvas, art, controller);
}

std::vector<std::string> GameResultPictures() {
  std::vector<std::string> pictures{kResultBackdrop};
  const result::ResultCast cast = result::CurrentCast(DataTransaction::Instance()->IsWin());
  // A cast member without an art id has no picture to fetch and is left out.
  for (const result::CastMember* who : {&cast.opponent, &cast.hero})
    if (!who->artId.empty()) pictures.push_back(result::PortraitPicture(who->artId));
  return pictures;
}

void RegisterGameResultScene(engine::SceneManager& scenes) {
  // The lambda selects the overload that takes only a scene.
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_RESULT), [](engine::Scene& s) { BuildGameResultScene(s); });
  // The function itself is passed, not its result: win or loss, and so the cast, is read when the
  // list is asked for and not at registration.
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_GAME_RESULT), GameResultPictures);
}

}  // namespace game

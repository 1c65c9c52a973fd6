/*
 * Builds the cards that can come over the result: week clear, game over and the boost offers. Each
 * card is made on the given canvas, then filled with pictures, text and buttons. Presses lead
 * either to a method of the scene controller or, for Next on the game-over card and both offer
 * buttons, through a component on that card's screen object. Those components are captured as
 * handles and checked at each press, so a press after the component is gone does nothing. A
 * portrait or boost picture that cannot be loaded is hidden, and its card is still built.
 */
#include "battle/result/ResultPanels.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/hud/HudArt.h"
#include "battle/hud/HudCards.h"
#include "battle/lose/GameOverController.h"
#include "battle/result/BoostOffer.h"
#include "battle/result/GameResultSceneController.h"
#include "battle/result/ResultCast.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/popups/PopupKit.h"

namespace game::result {
namespace {

namespace ui = engine::ui;

using hud::Card;
using hud::CardButton;
using hud::MakeCard;

// Gives the week-clear and offer texts one common style; week clear takes the default height, the
// offers pass 120.
ui::Text& Message(engine::GameObject& card, const std::string& text, float y, float width, float height = 110) {
  return hud::CardMessage(card, text, y, width, height, 28);
}

template <typename Member>
auto Call(GameResultSceneController& controller, Member member) {
  return hud::CallWhileAlive(controller, member);
}

// Makes a new controller at each call. It rests in "Shown" until the trigger is set, and no
// transition leads back, so a confirmed panel stays confirmed.
std::shared_ptr<engine::AnimatorController> ConfirmController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "GameOverPanel";
  const int confirm = controller->AddParameter("Confirm", engine::ParameterType::Trigger);
  const int shown = controller->AddState("Shown", -1);
  const int confirmed = controller->AddState(kConfirmedState, -1);
  controller->defaultState = shown;
  // The source is -1 instead of `shown`, so the transition is not tied to that state. Switching
  // off the self transition keeps a further "Confirm" from entering the confirmed state again.
  engine::AnimatorTransition& t = controller->AddTransition(-1, confirmed);
  t.conditions.push_back({confirm, engine::ConditionMode::If, 0});
  t.canTransitionToSelf = false;
  return controller;
}

/// A picture of `sprite` preserving its aspect (hidden without one).
engine::GameObject& Picture(engine::GameObject& parent, const char* name, engine::SpritePtr sprite, engine::Vec2 size,
                            engine::Vec2 position) {
  ui::RectTransform& rect = ui::CreateRect(parent, name);
  rect.Place({0.5f, 0.5f}, size, position);
  ui::Image& image = rect.gameObject().AddComponent<ui::Image>();
  image.preserveAspect = true;
  // The picture is decoration and must not catch presses meant for the controls.
  image.raycastTarget = false;
  image.sprite = sprite;
  // The object is made even without a sprite and only switched off, so callers can still keep a
  // reference to it.
  rect.gameObject().SetActive(sprite != nullptr);
  return rect.gameObject();
}

}  // namespace

// The controller is used only as the target of the button; its gWeekClear handle is not set here,
// so the caller has to keep the returned screen.
engine::GameObject& BuildWeekClearPanel(engine::GameObject& canvas, const hud::HudArt& art,
                                        GameResultSceneController& controller) {
  Card c = MakeCard(canvas, art, "WeekClear", "WEEK CLEAR!", {520, 520});
  hud::RatingPicture(c.card, "Clear", art, "clear", "CLEAR", {400, 130}, {0, 105});
  Message(c.card, "Every song of the week\nis yours. Well played!", -5, 440);
  CardButton(c.card, art, "Continue", "Continue", "button_mint", {0, -160},
             Call(controller, &GameResultSceneController::OnBtnClearWeekClick));
  return c.screen;
}

engine::GameObject& BuildGameOverPanel(engine::GameObject& canvas, const hud::HudArt& art,
                                       GameResultSceneController& controller) {
  Card c = MakeCard(canvas, art, "GameOver", "GAME OVER", {520, 640});
  // The GameOverController and its animator sit on the screen object, not on the card, and the
  // screen is what the caller gets back.
  auto& over = c.screen.AddComponent<GameOverController>();
  over.animator = &c.screen.AddComponent<engine::Animator>(ConfirmController());
  engine::GameObject& failed = hud::RatingPicture(c.card, "Failed", art, "failed", "FAILED", {360, 110}, {0, 185});
  over.listGameOverObject.emplace_back(&failed);
  // The cast is read while the panel is built, always as a loss, so the portrait does not follow a
  // later change of song or swap. The hero slot is the player's side even after a swap, which
  // makes this face the sad one.
  const ResultCast cast = CurrentCast(false);
  engine::GameObject& face = Picture(c.card, "Character", Portrait(cast.hero.artId, cast.hero.mood), {190, 190}, {0, 30});
  over.charSprite = &face;
  over.listGameOverObject.emplace_back(&face);
  // The lambda outlives this function, so it holds a handle instead of the local reference.
  engine::Handle<GameOverController> overHandle = &over;
  ui::Button& next = CardButton(c.card, art, "Next", "CONTINUE", "button_mint", {0, -120}, [overHandle] {
    if (GameOverController* g = overHandle.get()) g->OnClickNextBtn();
  });
  over.btnNext = &next.gameObject();
  // Replay and Home go straight to the scene controller, while Next above runs through the
  // GameOverController, which also gets its object as btnNext.
  ui::Button& replay = hud::RoundButton(c.card, "Replay", art, "round_replay", "R", 96, {0.5f, 0.5f}, {-70, -240});
  replay.onClick.AddListener(Call(controller, &GameResultSceneController::OnBtnReplayClick));
  ui::Button& home = hud::RoundButton(c.card, "Home", art, "round_home", "H", 96, {0.5f, 0.5f}, {70, -240});
  home.onClick.AddListener(Call(controller, &GameResultSceneController::OnBtnHomeClick));
  return c.screen;
}

namespace {

struct OfferText {
  BoostType boost;
  const char* name;
  const char* card;  // the boost's card in "modes/lucky"
  const char* text;
};

// BuildBoostOffers picks these rows by index, so their order must stay health, ghost tap, lucky
// star.
constexpr OfferText kOffers[] = {
    {BoostType::Health, "ItemBoostUseAuto", "boost_health", "Try again with double health?"},
    {BoostType::GhostTap, "ItemGhostTappingBoostUseAuto", "boost_ghost_tap",
     "Try again with ghost tapping?\nWrong presses cost nothing."},
    {BoostType::LuckyStar, "ItemLuckyStarBoostUseAuto", "boost_lucky_star", "Try again with a lucky star?"},
};

// No renderer and a failed load both give nullopt, which the offers take as "no picture".
std::optional<engine::SpriteSheet> BoostCards() {
  if (!engine::RenderSystem::Exists()) return std::nullopt;
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "modes/lucky.png", "modes/lucky.xml");
  if (!sheet) return std::nullopt;  // the loader logged why
  return std::move(*sheet);
}

engine::GameObject& BuildBoostOffer(engine::GameObject& canvas, const hud::HudArt& art,
                                    GameResultSceneController& controller, const OfferText& offer,
                                    const std::optional<engine::SpriteSheet>& cards) {
  Card c = MakeCard(canvas, art, offer.name, "ONE MORE TRY", {540, 600});
  auto& popup = c.screen.AddComponent<BoostOfferPopup>();
  // The popup carries its boost and controller, so the two button handlers need only a handle to
  // the popup.
  popup.boost = offer.boost;
  popup.controller = &controller;
  Picture(c.card, "Boost", cards ? cards->Find(offer.card) : nullptr, {170, 170}, {0, 135});
  Message(c.card, offer.text, -20, 480, 120);
  engine::Handle<BoostOfferPopup> h = &popup;
  CardButton(c.card, art, "Use", "Use it", "button_mint", {-128, -200}, [h] {
    if (BoostOfferPopup* p = h.get()) p->OnBtnUseClick();
  }, 230);
  CardButton(c.card, art, "Skip", "No thanks", "button_steel", {128, -200}, [h] {
    if (BoostOfferPopup* p = h.get()) p->OnBtnSkipClick();
  }, 230);
  return c.screen;
}

}  // namespace

void BuildBoostOffers(engine::GameObject& canvas, const hud::HudArt& art, GameResultSceneController& controller) {
  // The sheet is loaded once and shared by the three offers.
  const std::optional<engine::SpriteSheet> cards = BoostCards();
  // Each handle must get the row of its own boost; a mixed-up index would show one offer and apply
  // the popup set up for another.
  controller.itemBoostUseAutoPopup = &BuildBoostOffer(canvas, art, controller, kOffers[0], cards);
  controller.itemGhostTappingBoostUseAutoPopup = &BuildBoostOffer(canvas, art, controller, kOffers[1], cards);
  controller.itemLuckyStarBoostUseAutoPopup = &BuildBoostOffer(canvas, art, controller, kOffers[2], cards);
}

}  // namespace game::result

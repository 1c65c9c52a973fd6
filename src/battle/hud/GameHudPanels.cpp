// The HUD's panels: each a full-screen dim (it takes the touches meant for the game) with a
// kit card, a title plate, a short message and its buttons, built closed.
#include <string>

#include "battle/controller/GameController.h"
#include "battle/hud/GameHudView.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/HudArt.h"
#include "battle/hud/HudCards.h"
#include "battle/hud/PauseGameUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/PopupKit.h"

namespace game {
namespace {

namespace ui = engine::ui;
using hud::HudArt;

using hud::Card;
using hud::CardButton;
using hud::MakeCard;

ui::Text& Message(engine::GameObject& card, const std::string& text, float y, float width) {
  return hud::CardMessage(card, text, y, width);
}

// `Member` is deduced, so one helper makes the click handler for different GameUI methods.
template <typename Member>
auto Call(GameUI& hud, Member member) {
  return hud::CallWhileAlive(hud, member);
}

// `hud.controller` must be set before this runs, because the replay component takes its copy of it
// here, not at the click.
void BuildPause(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  Card c = MakeCard(root, art, "PauseScreen", "PAUSED", {500, 560});
  Message(c.card, "Take a breath.\nThe song waits for you.", 140, 420);
  hud.btnPausePlay =
      &CardButton(c.card, art, "Play", "RESUME", "button_mint", {0, 20}, Call(hud, &GameUI::OnPauseScreenPlayButtonClick));
  auto& replay = c.screen.AddComponent<PauseGameUI>();
  replay.gameController = hud.controller;
  // The callback holds a handle, not a reference, so a click after the component is gone does
  // nothing.
  engine::Handle<PauseGameUI> replayHandle = &replay;
  hud.btnPauseReplay = &CardButton(c.card, art, "Replay", "REPLAY", "button_yellow", {0, -95}, [replayHandle] {
    if (PauseGameUI* p = replayHandle.get()) p->OnBtnReplayClick();
  });
  hud.btnPauseExit =
      &CardButton(c.card, art, "Exit", "EXIT", "button_red", {0, -210}, Call(hud, &GameUI::OnPauseScreenExitButtonClick));
  hud.gPauseScreen = &c.screen;
}

// Without the icon in the art the button simply keeps its text. The image ignores touches, so a
// press on it still reaches the button below.
void AddAdIcon(ui::Button& button, const HudArt& art) {
  engine::SpritePtr icon = art.screen().Icon("ad");
  if (!icon) return;
  ui::RectTransform& rect = ui::CreateRect(button.gameObject(), "AdIcon");
  rect.Place({0, 0.5f}, {58, 58}, {46, 4});
  ui::Image& image = rect.gameObject().AddComponent<ui::Image>();
  image.sprite = std::move(icon);
  image.preserveAspect = true;
  image.raycastTarget = false;
}

// Plain pointers that only carry the buttons back to the panel builder, which stores them in the
// GameUI fields of its own panel.
struct ReviveButtons {
  ui::Button* revive;
  ui::Button* freeRevive;
  ui::Button* giveUp;
};

/// The revive after an ad and the free revive share one place (the panel's flow shows one).
ReviveButtons AddReviveButtons(engine::GameObject& card, const HudArt& art, float y) {
  // None of these buttons gets a click handler here, unlike those of the pause panel; they are
  // reached through the GameUI fields.
  ui::Button& revive = hud::Button(card, "Revive", "REVIVE", art, "button_mint", {320, 100}, {0, y}, 36);
  AddAdIcon(revive, art);
  ui::Button& free = hud::Button(card, "FreeRevive", "FREE REVIVE", art, "button_yellow", {320, 100}, {0, y}, 32);
  // Hidden at first, because it covers the same 320 by 100 area as the button above. Code that
  // shows it has to hide the other one.
  free.gameObject().SetActive(false);
  // Placed relative to `y`: a panel passing -50 gets this button at -162, one passing -90 gets it
  // at -202.
  ui::Button& giveUp = hud::Button(card, "GiveUp", "NO THANKS", art, "button_steel", {260, 76}, {0, y - 112}, 28);
  return {&revive, &free, &giveUp};
}

void BuildReplay(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  Card c = MakeCard(root, art, "ReplayScreen", "REVIVE?", {520, 520});
  Message(c.card, "Jump back in and\nfinish the song!", 90, 440);
  const ReviveButtons b = AddReviveButtons(c.card, art, -50);
  hud.btnReplayRevive = b.revive;
  hud.btnReplayFreeRevive = b.freeRevive;
  hud.btnReplayGiveUp = b.giveUp;
  hud.gReplayScreen = &c.screen;
}

// Has the same three buttons as the plain revive panel, plus a number on a plate. The card is 60
// units taller and the buttons sit 40 lower to make room for it.
void BuildReplayAuto(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  Card c = MakeCard(root, art, "ReplayAutoScreen", "SECOND CHANCE", {520, 580});
  Message(c.card, "A short ad brings you back", 150, 440);
  ui::Image& plate = screens::FramePanel(c.card, "CountPlate", art.screen(), "panel_dark", ui::theme::kPanel);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 0.5f}, {130, 130}, {0, 45});
  // Shares its centre and size with the plate and is created after it, so the number lies on top.
  // The "3" is only the starting text; later values go in through `txtReplayAutoCount`.
  ui::Text& count = hud::Label(c.card, "Count", "3", 72, {0.5f, 0.5f}, {130, 130}, {0, 45});
  hud.txtReplayAutoCount = &count;
  const ReviveButtons b = AddReviveButtons(c.card, art, -90);
  hud.btnReplayAutoRevive = b.revive;
  hud.btnReplayAutoFreeRevive = b.freeRevive;
  hud.btnReplayAutoGiveUp = b.giveUp;
  hud.gReplayAutoScreen = &c.screen;
}

void BuildGameOver(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  // Top to bottom: the word, the player's face, the message, Next, then Replay and Home.
  Card c = MakeCard(root, art, "GameOver", "GAME OVER", {520, 660});
  // Raised a little: the banner shown with this panel takes a quarter of a landscape window.
  ui::RectOf(c.card).Place({0.5f, 0.5f}, {520, 660}, {0, 45});
  // Vertical spans on the card, measured from its centre: picture 150 to 250, face 5 to 145,
  // message -50 to 0, Next -165 to -65, round buttons -283 to -187. The tightest gap is 5 units,
  // so moving or growing one element means checking its neighbours.
  engine::GameObject& failed = hud::RatingPicture(c.card, "Failed", art, "failed", "FAILED", {360, 100}, {0, 200});
  // The picture and the message share this list, so they can be handled together, while the face
  // has its own field.
  hud.gameOverPictures.emplace_back(&failed);
  // Only an empty holder is made here; the face itself has to be put into it later.
  ui::RectTransform& character = ui::CreateRect(c.card, "Character");
  character.Place({0.5f, 0.5f}, {140, 140}, {0, 75});
  hud.gameOverCharacter = &character.gameObject();
  ui::Text& message = Message(c.card, "The song got away this time.", -25, 440);
  // Placed a second time to fix the height at 50, which keeps the text between the face and the
  // Next button.
  message.rectTransform().Place({0.5f, 0.5f}, {440, 50}, {0, -25});
  hud.gameOverPictures.emplace_back(&message.gameObject());
  // Gets no click handler here, unlike Replay and Home below.
  hud.btnGameOverNext = &hud::Button(c.card, "Next", "CONTINUE", art, "button_mint", {320, 100}, {0, -115}, 36);
  // The two round buttons are 96 wide with centres 140 apart, which leaves 44 units between them.
  hud.btnGameOverReplay = &hud::RoundButton(c.card, "Replay", art, "round_replay", "R", 96, {0.5f, 0.5f}, {-70, -235});
  hud.btnGameOverReplay->onClick.AddListener(Call(hud, &GameUI::OnBtnReplayClick));
  hud.btnGameOverHome = &hud::RoundButton(c.card, "Home", art, "round_home", "H", 96, {0.5f, 0.5f}, {70, -235});
  hud.btnGameOverHome->onClick.AddListener(Call(hud, &GameUI::OnBtnHomeClick));
  hud.gGameOver = &c.screen;
}

void BuildWeekClear(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  Card c = MakeCard(root, art, "WeekClear", "WEEK CLEAR!", {520, 520});
  hud::RatingPicture(c.card, "Clear", art, "clear", "CLEAR", {400, 130}, {0, 105});
  Message(c.card, "Every song of the week\nis yours. Well played!", -5, 440);
  // Both links are checked at the click: the HUD may be gone, or its controller may be empty. The
  // controller is looked up then, so a later change of `hud.controller` is followed.
  engine::Handle<GameUI> handle = &hud;
  hud.btnWeekClearContinue = &CardButton(c.card, art, "Continue", "CONTINUE", "button_mint", {0, -160}, [handle] {
    GameUI* h = handle.get();
    if (GameController* battle = h ? h->controller.get() : nullptr) battle->OnBtnClearWeekClick();
  });
  hud.gWeekClear = &c.screen;
}

// The one panel here without a button: the player cannot close it, so other code has to.
void BuildResultCard(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  Card c = MakeCard(root, art, "GameResult", "SONG CLEAR", {520, 380});
  hud::RatingPicture(c.card, "Clear", art, "clear", "CLEAR", {400, 130}, {0, 30});
  Message(c.card, "Counting your score...", -100, 440);
  hud.gGameResult = &c.screen;
}

}  // namespace

// Call it after `hud.controller` is set. Panels built later lie over earlier ones under the same
// root, so the pause panel comes out on top if two are open together.
void BuildHudPanels(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  BuildResultCard(root, art, hud);
  BuildWeekClear(root, art, hud);
  BuildReplay(root, art, hud);
  BuildReplayAuto(root, art, hud);
  BuildGameOver(root, art, hud);
  BuildPause(root, art, hud);
}

}  // namespace game

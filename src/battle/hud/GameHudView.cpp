/*
 * Builds the battle HUD under one full-screen root and connects it to the controller. The art is
 * loaded once and passed to each builder that draws with it; the builders create objects, store
 * them in GameUI's fields and attach click handlers. Those handlers hold handles and check them at
 * the click, so a button that outlives its target does nothing. The order matters: the controller
 * is set before the panels are built, the corner buttons exist before the clearance component
 * lists them, and the panels come last to lie over the rest.
 */
#include "battle/hud/GameHudView.h"

#include <string>

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/HealthFaceClearance.h"
#include "battle/hud/HudArt.h"
#include "battle/hud/NoteFieldClip.h"
#include "battle/hud/MusicTimeBar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/devtools/DevWidgets.h"

namespace game {
namespace {

namespace ui = engine::ui;
using hud::HudArt;

constexpr float kTimeBarWidth = 400;
constexpr float kTimeBarHeight = 26;
constexpr float kTimeBarFromTop = 30;

// Touches are switched off because these frames are decoration and must not block what lies behind
// them.
ui::Image& Sliced(engine::GameObject& parent, const std::string& name, const HudArt& art, std::string_view frame,
                  engine::Color fallback) {
  ui::Image& image = screens::FramePanel(parent, name, art.screen(), frame, fallback);
  image.raycastTarget = false;
  return image;
}

engine::GameObject& BuildTimeBar(engine::GameObject& root, const HudArt& art, GameController& controller) {
  ui::RectTransform& rect = ui::CreateRect(root, "MusicTimeBar");
  // Spans 17 to 43 units below the top edge. Under the same top edge, a health bar with the
  // default layout has icons starting at 48, so there are 5 units to spare; check this before
  // changing the sizes.
  rect.Place({0.5f, 1}, {kTimeBarWidth, kTimeBarHeight}, {0, -kTimeBarFromTop});
  engine::GameObject& bar = rect.gameObject();
  Sliced(bar, "Track", art, "progress_track", hud::kInk).rectTransform().Stretch();

  ui::RectTransform& fillArea = ui::CreateRect(bar, "FillArea");
  // The inset keeps the fill 4 units inside the track, so the track's rim stays visible.
  fillArea.Stretch(4);
  ui::RectTransform& fill = Sliced(fillArea.gameObject(), "Fill", art, "progress_fill", {0.98f, 0.80f, 0.25f, 1})
                                .rectTransform();
  fill.Stretch();
  ui::Slider& slider = bar.AddComponent<ui::Slider>();
  slider.fillRect = &fill;
  // The slider only displays progress; the player cannot drag it to seek.
  slider.SetInteractable(false);
  slider.SetValueWithoutNotify(0);

  ui::Text& left = hud::Label(bar, "TimeLeft", "00:00", 20, {0.5f, 0.5f}, {160, 30}, {0, 0});
  // Hangs outside the bar: centred 44 left of its left end and 80 wide, it stops 4 units short of
  // the bar.
  ui::Text& played = hud::Label(bar, "Time", "0.0", 18, {0, 0.5f}, {80, 30}, {-44, 0});
  // The centre is 256 units right of the bar's centre. With a width of 90 the button starts at
  // 211, 11 past the bar's end at 200.
  ui::Button& skip = hud::Button(bar, "SkipTime", "+10s", art, "button_steel", {90, 40}, {kTimeBarWidth / 2 + 56, 0}, 20);

  auto& timeBar = bar.AddComponent<MusicTimeBar>();
  timeBar.sliderTime = &slider;
  timeBar.txtTimeLeft = &left;
  timeBar.txtTime = &played;
  timeBar.buttonSkipTime = &skip;
  timeBar.controller = &controller;
  engine::Handle<MusicTimeBar> handle = &timeBar;
  skip.onClick.AddListener([handle] {
    if (MusicTimeBar* t = handle.get()) t->OnBtnSkipTimeClick();
  });
  return bar;
}

// Starts empty. The box covers 10 to 90 units above the bottom edge, below the skip button, which
// begins at 125.
ui::Text& BuildInfoLine(engine::GameObject& root) {
  ui::Text& text = ui::CreateText(root, "TextInfo", "", 22, ui::TextAnchor::MiddleCenter, hud::kCream);
  text.fontStyle = ui::FontStyle::Bold;
  text.outlineWidth = 3;
  text.outlineColor = hud::kInk;
  text.lineSpacing = 1.1f;
  text.rectTransform().Place({0.5f, 0}, {620, 80}, {0, 50});
  return text;
}

void BuildCountdown(engine::GameObject& root, const HudArt& art, GameUI& hud) {
  ui::RectTransform& rect = ui::CreateRect(root, "StartGameCountDown");
  rect.Place({0.5f, 0.5f}, {420, 300}, {0, 90});
  engine::GameObject& box = rect.gameObject();
  // Element 0 is shown last: GO!, then the digits counting down from element 3.
  struct Image {
    const char* name;
    const char* frame;
    const char* fallback;
    engine::Vec2 size;
  };
  const Image images[] = {{"Go", "go", "GO!", {420, 200}},
                          {"One", "count1", "1", {200, 260}},
                          {"Two", "count2", "2", {200, 260}},
                          {"Three", "count3", "3", {200, 260}}};
  // The pictures share one centre, so only one should be active at a time. The order in the table
  // becomes the order of `listCountDown`, and code that indexes the list depends on it.
  for (const Image& image : images) {
    engine::GameObject& o = hud::RatingPicture(box, image.name, art, image.frame, image.fallback, image.size, {0, 0});
    o.SetActive(false);
    hud.listCountDown.emplace_back(&o);
  }
  // The box and its pictures are each switched off, so showing a digit takes two steps: activate
  // the box and activate that picture.
  box.SetActive(false);
  hud.gStartGameCountDown = &box;
}

void BuildCornerButtons(engine::GameObject& root, const HudArt& art, GameUI& hud, GameController& controller) {
  engine::Handle<GameUI> handle = &hud;
  ui::Button& pause = hud::RoundButton(root, "ButtonPause", art, "round_pause", "II", 76, {1, 1}, {-48, -48});
  pause.onClick.AddListener([handle] {
    if (GameUI* h = handle.get()) h->OnPauseButtonClick();
  });
  hud.buttonPause = &pause.gameObject();

  ui::Button& skip = hud::Button(root, "ButtonSkip", "SKIP", art, "button_orange", {170, 70}, {0, 0}, 30);
  // The Button call takes no anchor, so the button is placed again to tie it to the bottom right
  // corner. It ends 19 units from the right edge: 104 less half of 170.
  skip.gameObject().GetComponent<ui::RectTransform>()->Place({1, 0}, {170, 70}, {-104, 160});
  skip.gameObject().SetActive(false);
  // Copied into both skip callbacks, so neither keeps a bare reference to a battle that may be
  // gone by the click.
  engine::Handle<GameController> battle = &controller;
  skip.onClick.AddListener([battle] {
    if (GameController* c = battle.get()) c->SkipAnimation();
  });
  hud.gButtonSkip = &skip.gameObject();
  hud.btnSkip = &skip;

  ui::Button& skipTutorial = hud::Button(root, "ButtonSkipTutorial", "SKIP TUTORIAL", art, "button_purple", {220, 64},
                                         {0, 0}, 22);
  // Tied to the top left corner, with 16 units of margin: 126 less half of 220.
  skipTutorial.gameObject().GetComponent<ui::RectTransform>()->Place({0, 1}, {220, 64}, {126, -190});
  skipTutorial.gameObject().SetActive(false);
  // Skipping the story's first song goes on to the next one.
  skipTutorial.onClick.AddListener([battle] {
    if (GameController* c = battle.get()) c->NextLevel();
  });
  hud.gButtonSkipTutorial = &skipTutorial.gameObject();
  hud.btnSkipTutorial = &skipTutorial;
}

/// The frame-rate counter in the top-left corner, shown by the player's frame-rate option.
void BuildFpsCounter(engine::GameObject& root) {
  ui::Text& text = hud::Label(root, "FpsText", "FPS: --", 20, {0, 1}, {120, 30}, {66, -28});
  // The counter sits on the HUD root, not on the text's object, so hiding the text does not
  // deactivate the counter with it.
  root.AddComponent<FpsCounter>()._fpsText = &text;
}

}  // namespace

GameUI& BuildGameHud(engine::GameObject& canvas, GameController& controller, HealthBar* healthBar,
                     const AddGameUI& addGameUI) {
  // Lives only until this function returns, so builders may read it but callbacks and components
  // must not keep a reference to it.
  const HudArt art = HudArt::Load();
  ui::RectTransform& rootRect = ui::CreateRect(canvas, "GameUI");
  rootRect.Stretch();
  engine::GameObject& root = rootRect.gameObject();
  // An empty `addGameUI` is allowed and gives the plain GameUI; a mode can pass a function that
  // adds its own class.
  GameUI& hud = addGameUI ? addGameUI(root) : root.AddComponent<GameUI>();
  hud.controller = &controller;

  // This is the kind of entry SwapInCustomHealthBar looks for when a map brings its own bar. With
  // a null `healthBar` the list simply starts with the time bar.
  if (healthBar) hud.listStartGame.emplace_back(&healthBar->gameObject());
  engine::GameObject& timeBar = BuildTimeBar(root, art, controller);
  hud.listStartGame.emplace_back(&timeBar);
  ui::Text& info = BuildInfoLine(root);
  hud.textInfo = &info;
  hud.listStartGame.emplace_back(&info.gameObject());
  BuildCountdown(root, art, hud);
  BuildCornerButtons(root, art, hud, controller);
  auto& clearance = root.AddComponent<HealthFaceClearance>();
  clearance.controller = &controller;
  // Both fields are filled by BuildCornerButtons, so this line has to stay after that call.
  clearance.keepClearOf = {hud.buttonPause, hud.gButtonSkipTutorial};
  // After the faces have their place: the notes stop under them.
  auto& clip = root.AddComponent<NoteFieldClip>();
  clip.controller = &controller;
  clip.topBar = {&timeBar};
  BuildFpsCounter(root);
  BuildHudPanels(root, art, hud);
  return hud;
}

}  // namespace game

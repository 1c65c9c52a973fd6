/*
 * Builds the home screen's objects on the scene's canvas and connects its buttons to the
 * controller and the small widgets. Creation order matters throughout: later objects are drawn
 * over earlier ones and take their taps first, so the full-screen start button comes early and the
 * promotion and exit question come last. Button callbacks that need a component reach it through a
 * handle, so a tap after its destruction does nothing.
 */
#include "frame/screens/HomeScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/screens/BannerSlot.h"
#include "frame/screens/FrameScreens.h"
#include "frame/screens/HomeController.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/settings/SettingsPanel.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/views/BannerArea.h"

namespace game {

using engine::GameObject;
using engine::ui::RectOf;
using engine::ui::TextAnchor;

namespace {
// The colour at the edges of the home picture, shown beside it on wide screens.
constexpr engine::Color kHomeEdge{0.16f, 0.15f, 0.36f, 1};
}  // namespace

namespace screens {

// The popup component sits on a holder that stays active, while the dim layer and box hang under
// "Show", which starts hidden. The component can therefore keep working while the question is not
// visible. The buttons get no listeners here; they are passed to the popup through its fields.
ExitGamePopup& MakeExitGamePopup(GameObject& canvas, const ScreenArt& art) {
  GameObject& holder = engine::ui::CreateRect(canvas, "ExitGamePopup").gameObject();
  RectOf(holder).Stretch();
  auto& popup = holder.AddComponent<ExitGamePopup>();
  GameObject& show = engine::ui::CreateRect(holder, "Show").gameObject();
  RectOf(show).Stretch();
  engine::ui::CreatePanel(show, "Dim", engine::Color{0, 0, 0, 0.6f}, 0).rectTransform().Stretch();
  engine::ui::Image& box = FramePanel(show, "Box", art, "popup", engine::ui::theme::kPanel);
  box.rectTransform().Place({0.5f, 0.5f}, {520, 340});
  engine::ui::Text& question =
      engine::ui::CreateText(box.gameObject(), "Question", "Quit the game?", 40, TextAnchor::MiddleCenter,
                             art.Kit("popup") ? kInk : engine::ui::theme::kText);
  question.fontStyle = engine::ui::FontStyle::Bold;
  question.rectTransform().Place({0.5f, 1}, {460, 80}, {0, -100});
  engine::ui::Button& yes = FrameButton(box.gameObject(), "Yes", "Yes", art, "button_red", 32);
  // Centres at -115 and 115 with a width of 200 leave a gap of 30 between the two buttons.
  RectOf(yes.gameObject()).Place({0.5f, 0}, {200, 84}, {-115, 80});
  engine::ui::Button& no = FrameButton(box.gameObject(), "No", "No", art, "button_mint", 32);
  RectOf(no.gameObject()).Place({0.5f, 0}, {200, 84}, {115, 80});
  popup.btnYes = &yes;
  popup.btnNo = &no;
  popup.gShow = &show;
  show.SetActive(false);
  return popup;
}

}  // namespace screens

void BuildHomeScene(engine::Scene& scene) { BuildHomeSceneAs<HomeController>(scene); }

// Fills a scene base that already has its canvas and controller.
void DressHome(engine::Scene& scene, scenes::SceneBase& base) {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  layout::FitScreenCanvas(base.canvas);
  GameObject& canvas = base.canvas;
  // The cast is unchecked, so the base's controller must be a HomeController or derive from it.
  engine::Handle<HomeController> home(static_cast<HomeController*>(&base.controller));
  // Has to happen before the controller's first-visit step looks for the level state; without one
  // that step logs a warning and the first launch goes to mode select.
  PrepareHomeLevelState(scene);

  // The home backdrop carries the title; without it the title picture (or text) stands alone.
  const bool backdrop = screens::Backdrop(canvas, "ui/home_background.png", kHomeEdge).sprite != nullptr;

  // The whole screen is the "tap to start" button; the buttons made after it take their taps.
  engine::ui::Button& tap = engine::ui::CreateButton(canvas, "TapToStart", "");
  // Fully transparent, but still the graphic that receives the taps.
  tap.gameObject().GetComponent<engine::ui::Image>()->SetColor(engine::Color{0, 0, 0, 0});
  RectOf(tap.gameObject()).Stretch();
  tap.onClick.AddListener([home] {
    if (HomeController* h = home.get()) h->EnterGame();
  });

  // The rest keeps to the portrait column of the art on a wide window.
  GameObject& column = screens::ArtColumn(canvas).gameObject();
  engine::ui::Image& title = engine::ui::CreatePanel(column, "Title", engine::Color{0, 0, 0, 0}, 0);
  // Lets taps on the title through to the start button behind it.
  title.raycastTarget = false;
  // Centred 300 below the column's top and 360 high, so it covers 120 to 480 from the top.
  title.rectTransform().Place({0.5f, 1}, {600, 360}, {0, -300});
  title.gameObject().SetActive(!backdrop);
  // Under a backdrop the title stays hidden: its picture is not even read.
  if (!backdrop) {
    if (auto picture = screens::ScreenArt::Picture("ui/title.png")) {
      title.sprite = picture;
      title.preserveAspect = true;
      title.SetColor(engine::Color::white());
    } else {
      // Last fallback, used when there is neither a backdrop nor a title picture.
      engine::ui::Text& name = engine::ui::CreateText(title.gameObject(), "Name", "Tempo Clash", 72, TextAnchor::MiddleCenter);
      name.fontStyle = engine::ui::FontStyle::Bold;
      name.rectTransform().Stretch();
    }
  }

  // The prompt, and under it the privacy button and the version, on the stage floor: a layer
  // that the banner area lifts above the banner.
  engine::ui::RectTransform& lifted = engine::ui::CreateRect(column, "AboveBanner");
  // Fills the column, so the offsets of its children count from the column's edges until the
  // banner area moves the layer.
  lifted.Stretch();
  engine::ui::Text& prompt = engine::ui::CreateText(lifted.gameObject(), "Prompt", "Tap to start", 44,
                                                    TextAnchor::MiddleCenter, screens::kCream);
  prompt.fontStyle = engine::ui::FontStyle::Bold;
  prompt.outlineWidth = 3;
  prompt.outlineColor = engine::Color{0.12f, 0.05f, 0.25f, 0.9f};
  prompt.rectTransform().Place({0.5f, 0}, {320, 60}, {0, 70});
  // Runs without end, back and forth: 0.9 seconds each way, so one full pulse takes 1.8 seconds.
  engine::tween::Fade(prompt, 0.35f, 0.9f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);

  engine::ui::Button& gear = screens::RoundButton(column, "Settings", art, "round_settings", "Settings");
  RectOf(gear.gameObject()).Place({1, 1}, {96, 96}, {-70, -70});
  // The active scene is looked up at the moment of the tap, not captured while this one is being
  // built.
  gear.onClick.AddListener([] {
    if (engine::Engine::Exists()) OpenSettingsPanel(engine::Engine::Get().world().activeScene());
  });

  engine::ui::Button& privacy =
      screens::FrameButton(lifted.gameObject(), "PrivacyPolicy", "Privacy", art, "button_steel", 24);
  // Centred 75 from the left with a width of 130, it starts 10 units inside the column's edge.
  RectOf(privacy.gameObject()).Place({0, 0}, {130, 56}, {75, 28});
  auto& policy = privacy.gameObject().AddComponent<PrivacyPolicyUI>();
  engine::Handle<PrivacyPolicyUI> policyHandle(&policy);
  privacy.onClick.AddListener([policyHandle] {
    if (auto* p = policyHandle.get()) p->OnClick();
  });

  engine::ui::Text& version =
      engine::ui::CreateText(lifted.gameObject(), "Version", "", 24, TextAnchor::MiddleRight, screens::kCream);
  version.outlineWidth = 2;
  version.outlineColor = engine::Color{0, 0, 0, 0.5f};
  version.rectTransform().Place({1, 0}, {190, 36}, {-115, 28});
  // The text is created empty; GameVersionInfo is given the label to fill.
  version.gameObject().AddComponent<GameVersionInfo>().gameVersionText = &version;
  // Only the lifted layer is handed over, so the title and the settings button keep their places
  // when a banner shows.
  BannerArea::Create(column, {&lifted});

  // Both go on the whole canvas rather than the column, so their backdrops also cover the sides of
  // a wide window. The exit question is made last so that it lies over an open promotion.
  BuildHomePromotion(canvas, art);
  screens::MakeExitGamePopup(canvas, art);
}

}  // namespace game

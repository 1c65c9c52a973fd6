/*
 * Assembles the playable scene by building the ordinary battle scene first and then laying the
 * ball's world, manager, theme bindings and score display over it. Two cameras share the screen:
 * the road's draws first, and the stage's adds its window on top without clearing, so their layer
 * masks must not overlap. The theme and template registries are reached globally, which is why
 * template registration checks for an earlier entry and the theme forgets its old scene before new
 * bindings are added. The theme's callbacks hold handles, so they do nothing to objects that have
 * since gone.
 */
#include "modes/action/ball/game/GlimberGameScene.h"

#include <string>
#include <vector>

#include "battle/health/HealthBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/pool/Pool.h"
#include "frame/ui/effects/RoundRingEffect.h"
#include "modes/action/ball/chart/GlimberMusicController.h"
#include "modes/action/ball/game/BallAutoPlayer.h"
#include "modes/action/ball/game/GlimberGameController.h"
#include "modes/action/ball/game/GlimberGameManager.h"
#include "modes/action/ball/game/GlimberGameUI.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/world/PlatformFrames.h"
#include "modes/action/ball/theme/GameTheme.h"
#include "modes/action/ball/theme/SpectrumEffects.h"
#include "modes/action/ball/world/BallArt.h"
#include "modes/action/ball/world/BallGeometry.h"
#include "modes/action/ball/world/BallWorld.h"
#include "modes/action/ball/world/Player.h"
#include "modes/action/ball/world/RoadStrip.h"

namespace game::Glimber {
namespace {

using engine::Vec3;

// The stage window in the stage camera's world: centred above the middle, the full width the
// camera fit guarantees.
constexpr float kWindowY = 3.4f, kWindowWidth = 6.2f, kWindowHeight = 4.0f;
// The spectrum rows: beside the road, ahead of the camera rig, on the ground.
constexpr float kBarsAhead = 26, kBarsY = 7 - ball::kBallRootY, kBarSpacing = 5;

void RegisterRing(engine::Templates& templates) {
  // The registry belongs to the engine, not to this scene, so building the scene again finds the
  // ring already there.
  if (templates.Has(kRingTemplate)) return;
  templates.Register(kRingTemplate, [](engine::GameObject& o) {
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = ball::BallArt::Find("ring");
    sprite.sortingOrder = ball::kEffectOrder;
    o.AddComponent<RoundRingEffect>().time = 0.5f;
  });
}

// Sets the layer on the object and its whole subtree. Children added later are not reached, so
// call it once the subtree is complete.
void PutOnLayer(engine::GameObject& o, int layer) {
  o.layer = layer;
  for (engine::GameObject* child : o.children()) PutOnLayer(*child, layer);
}

/// The window the stage shows through, and its frame.
engine::GameObject& BuildStageWindow(engine::Scene& scene) {
  engine::GameObject& window = scene.Create("StageWindow");
  window.transform().SetPosition({0, kWindowY, 0});
  window.AddComponent<engine::SpriteMask>().size = {kWindowWidth, kWindowHeight};
  // The frame reaches a little past the window's edge, drawn over the stage.
  engine::GameObject& frame = engine::CreateObject("Frame", &window);
  auto& rim = frame.AddComponent<engine::QuadRenderer>();
  // 0.2 more in each direction gives a 6.4 x 4.2 frame around the 6.2 x 4 mask, 0.1 past every
  // edge.
  rim.SetRect(kWindowWidth + 0.2f, kWindowHeight + 0.2f);
  rim.sprite = ball::BallArt::Find("stage_frame");
  rim.sortingLayer = engine::SortingLayer::Foreground;
  rim.sortingOrder = 500;
  // Runs after the frame exists so that the frame moves to the stage layer too; on another layer
  // the stage's camera would not draw it.
  PutOnLayer(window, GlimberGameController::kStageLayer);
  return window;
}

/// The spectrum bars and the backdrop pieces, riding with the camera rig.
SpectrumEffects& BuildBackdrop(engine::GameObject& rig, GameTheme& theme) {
  // Two rows along both sides of the road, ahead of the ball, growing up from the ground.
  engine::GameObject& row = engine::CreateObject("Spectrum", &rig);
  // As a child of the rig, the row stays 26 units ahead however far the ball travels.
  row.transform().SetLocalPosition({0, -kBarsY, kBarsAhead});
  auto& effects = row.AddComponent<SpectrumEffects>();
  effects.width = 1;
  effects.height = 12;
  for (int i = 0; i < kSpectrumBars; ++i) {
    engine::GameObject& bar = engine::CreateObject("Bar" + std::to_string(i), &row);
    // Even bars stand left and odd ones right. The integer division i / 2 gives both bars of a
    // pair the same depth: bars 6 and 7 sit at 3 x 5 = 15, and the last of the 16 at 7 x 5 = 35.
    const float side = i % 2 ? 1.f : -1.f;
    bar.transform().SetLocalPosition({side * (ball::kRoadHalfWidth + 1.6f), 0, static_cast<float>(i / 2) * kBarSpacing});
    bar.transform().SetLocalScale({1, 0.2f, 1});
    auto& quad = bar.AddComponent<engine::QuadRenderer>();
    // The pivot is at the bottom edge, so a change of the vertical scale stretches the bar upward
    // while its foot stays on the ground.
    quad.SetRect(1.2f, 1, {0.5f, 0});
    quad.sprite = ball::BallArt::Find("spectrum_bar");
    quad.sortingOrder = ball::kRoadOrder - 1;
    // The bar goes into two lists: the spectrum effect's cubes, and the theme's background pieces.
    effects.cubeList.emplace_back(&bar);
    theme.bgList.emplace_back(&bar);
  }
  // Far hills and towers between the sky and the bars, tinted with the theme.
  const char* pieces[] = {"backdrop_hills", "backdrop_towers"};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& piece = engine::CreateObject(pieces[i], &rig);
    // The hills (i = 0) sit at depth 26 + 20 = 46 and the towers at 36, so the towers stand in
    // front, and both are beyond the row's starting depth.
    piece.transform().SetLocalPosition({0, i == 0 ? -2.f : 1.f, kBarsAhead + 20 - 10.f * i});
    auto& quad = piece.AddComponent<engine::QuadRenderer>();
    quad.SetRect(150, i == 0 ? 22.f : 30.f, {0.5f, 0});
    quad.sprite = ball::BallArt::Find(pieces[i]);
    quad.sortingOrder = ball::kRoadOrder - 1;
    theme.bgList.emplace_back(&piece);
  }
  return effects;
}

/// The road's tint and the platforms' colour as the theme's materials.
void BindThemeMaterials(GameTheme& theme, ball::BallWorld& world) {
  // Must precede the push_back calls here and those in BuildBackdrop, since the theme is a shared
  // instance that may still hold entries of an earlier scene.
  theme.ForgetScene();
  if (world.ground)
    if (auto* strip = world.ground->GetComponent<RoadStrip>()) {
      // The callbacks are kept by the theme, so they capture a handle instead of the raw pointer.
      // With the road gone, the getter answers white and the setter does nothing.
      engine::Handle<RoadStrip> road(strip);
      theme.roadShaderList.push_back({"_TintColor", [road] { return road ? road->color : engine::Color::white(); },
                                      [road](engine::Color c) {
                                        if (RoadStrip* r = road.get()) r->color = c;
                                      }});
    }
  // Captured as a handle for the same reason; without a generator the setter still recolours the
  // platforms found in the world.
  engine::Handle<LevelGenerator> generator(world.road);
  theme.platformShaderList.push_back(
      {"_Color", [] { return ball::CurrentBallTints().platform; },
       [generator](engine::Color c) {
         // Starts from a copy of the current tints so that only the platform colour changes and
         // the others are written back as they were.
         ball::BallTints tints = ball::CurrentBallTints();
         tints.platform = c;
         ball::SetBallTints(tints);
         // Every platform made so far: those on the road and those idle in the pools.
         std::vector<PlatformFrames*> platforms = engine::Engine::Get().world().FindObjectsOfType<PlatformFrames>();
         if (LevelGenerator* road = generator.get())
           for (PlatformFrames* idle : road->gameObject().GetComponentsInChildren<PlatformFrames>(true))
             platforms.push_back(idle);
         // A platform may be in the list twice, which only sets the same colour again.
         for (PlatformFrames* frames : platforms)
           if (engine::QuadRenderer* top = frames->target.get()) top->color = c;
       }});
}

/// The run's stars over a progress bar, just under the stage window, and a loading line.
GameUI& BuildScoreUI(engine::GameObject& canvas, MusicController* music) {
  // Builds the display from plain panels and hands the parts to GameUI through its handles; the
  // binding added at the end then drives it every frame from the music controller.
  engine::ui::RectTransform& root = engine::ui::CreateRect(canvas, "GlimberUI");
  root.Place({0.5f, 0.58f}, {420, 120}, {0, 0});
  // Drawn first, so the pause, lose and revive panels of the HUD cover it.
  root.gameObject().SetAsFirstSibling();
  auto& ui = root.gameObject().AddComponent<GameUI>();
  engine::ui::Image& track = engine::ui::CreatePanel(root.gameObject(), "ProgressTrack", engine::Color{0, 0, 0, 0.45f}, 8);
  track.rectTransform().Place({0.5f, 0.5f}, {360, 16}, {0, -10});
  engine::ui::Image& fill = engine::ui::CreatePanel(track.gameObject(), "ProgressStar", engine::Color{1, 0.85f, 0.3f, 1}, 8);
  engine::ui::RectTransform& bar = fill.rectTransform();
  // Anchor and pivot both sit on the track's left edge, so a larger width extends the bar to the
  // right only. It starts at width 0.
  bar.SetAnchors({0, 0.5f}, {0, 0.5f});
  bar.SetPivot({0, 0.5f});
  bar.SetAnchoredPosition({0, 0});
  bar.SetSizeDelta({0, 16});
  ui.progressStar = &bar;
  // Must equal the track's width of 360, or a full fraction would stop short of the track's end or
  // run past it.
  ui.progressWidth = 360;
  // Pointers to the handle fields let the loop below fill star1 to star3 in order.
  engine::Handle<engine::GameObject>* stars[] = {&ui.star1, &ui.star2, &ui.star3};
  const float at[] = {0.3f, 0.6f, 0.99f};  // where the music controller's counts are earned
  for (int i = 0; i < 3; ++i) {
    // Maps the fraction to the centred track, whose left end is at -180: 0.3 gives -72, 0.6 gives
    // 36 and 0.99 gives 176.4.
    const float x = -180 + 360 * at[i];
    engine::ui::Image& off = engine::ui::CreatePanel(root.gameObject(), "StarSlot" + std::to_string(i + 1),
                                                     engine::Color::white(), 0);
    off.sprite = ball::BallArt::Find("ui_star_off");
    off.rectTransform().Place({0.5f, 0.5f}, {56, 56}, {x, 22});
    engine::ui::Image& on = engine::ui::CreatePanel(off.gameObject(), "Star", engine::Color::white(), 0);
    on.sprite = ball::BallArt::Find("ui_star");
    on.rectTransform().Stretch();
    // The lit star lies over its unlit slot and stays hidden until UpdateStarUI shows it.
    on.gameObject().SetActive(false);
    *stars[i] = &on.gameObject();
  }
  engine::ui::Text& loading = engine::ui::CreateText(root.gameObject(), "Loading", "Loading...", 30,
                                                     engine::ui::TextAnchor::MiddleCenter);
  loading.rectTransform().Place({0.5f, 0.5f}, {400, 60}, {0, -70});
  // Hidden until ShowLoadingText is called.
  loading.gameObject().SetActive(false);
  ui.loadingTextObj = &loading.gameObject();
  auto& binding = root.gameObject().AddComponent<GameUIBinding>();
  binding.ui = &ui;
  binding.music = music;
  return ui;
}

}  // namespace

// Uses the plain controller's own scene base; the overload below does all the work.
GlimberGameController& BuildGlimberGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  return BuildGlimberGameScene(scene, options, GameScenePartsOf<GlimberGameController, HealthBar>().base);
}

// Builds the scene around the base that makeBase supplies. The order matters: the battle scene
// creates the controller and music controller that the world and manager are then wired to.
// makeBase must produce a GlimberGameController or a subclass, because the result is cast without
// a check.
GlimberGameController& BuildGlimberGameScene(engine::Scene& scene, const GameSceneOptions& options,
                                             const std::function<scenes::SceneBase(engine::Scene&)>& makeBase) {
  GameSceneParts parts = GameScenePartsOf<GlimberGameController, HealthBar>();
  parts.base = makeBase;
  // The ball's music controller replaces the usual one here, so the road can take its notes from
  // it below.
  parts.addMusic = [](engine::GameObject& o) -> MusicController& { return o.AddComponent<GlimberMusicController>(); };
  // Works on a copy, so options.autoplay keeps the caller's wish for the ball's autoplayer at the
  // end.
  GameSceneOptions battle = options;
  battle.autoplay = false;  // the lanes' autoplayer has no lanes here; the ball's own plays
  auto& c = static_cast<GlimberGameController&>(BuildGameScene(scene, battle, parts));
  RegisterRing(engine::Engine::Get().templates());

  // The stage's camera draws the stage window over the road.
  engine::Camera* stageCamera = c.mainCamera.get();
  if (stageCamera) {
    stageCamera->depth = 1;
    // Clearing would wipe the road picture, which the camera at depth 0 has already drawn.
    stageCamera->clearFlags = engine::CameraClear::Nothing;
    stageCamera->cullingMask =
        engine::LayerBit(GlimberGameController::kStageLayer) | engine::LayerBit(GlimberGameController::kLuckyStarLayer);
    c.stageMask = &BuildStageWindow(scene);
  }

  ball::BallWorld world = ball::BuildBallWorld(scene);
  world.camera->depth = 0;
  // Takes the stage's two layers away from the road's camera; otherwise the stage would be drawn a
  // second time, in perspective, within the road's view.
  world.camera->cullingMask &=
      ~(engine::LayerBit(GlimberGameController::kStageLayer) | engine::LayerBit(GlimberGameController::kLuckyStarLayer));
  auto* music = c.glimberMusic();
  // These links close the loop: the road pulls notes from the music controller, the player reports
  // its landings to the controller's host, and the controller can reach the player.
  world.road->music = music;
  world.player->gameController = &c.ballHost();
  c.player = world.player;

  // May be null; the manager copes without a theme, and the bindings and backdrop are then left
  // out.
  GameTheme* theme = GameTheme::Instance();
  engine::GameObject& managerObject = scene.Create("GlimberGameManager");
  auto& manager = managerObject.AddComponent<GlimberGameManager>();
  manager.player = world.player;
  manager.levelGenerator = world.road;
  manager.gameController = &c;
  manager.gameTheme = theme;
  manager.mapObject = c.background;
  {
    engine::GameObject& rings = engine::CreateObject("RoundRingPool", &managerObject);
    // The object is inactive while the pool is set up, so the pool wakes only with its template
    // name and start amount in place. The template itself was registered near the top of this
    // function.
    rings.SetActive(false);
    auto& pool = rings.AddComponent<Pool>();
    pool.itemPrefab = kRingTemplate;
    pool.startAmount = 4;
    rings.SetActive(true);
    manager.roundRingPool = &pool;
  }
  c.manager = &manager;

  if (theme) {
    // Comes before BuildBackdrop, since it begins by making the theme forget its old scene and the
    // backdrop then adds new pieces.
    BindThemeMaterials(*theme, world);
    BuildBackdrop(*world.rig, *theme);
  }
  auto& analysis = scene.Create("SpectrumAnalysis").AddComponent<SpectrumAnalysis>();
  analysis.music = music;

  // Without a battle HUD there is no canvas to build on, so the stars and progress bar are left
  // out.
  if (engine::GameObject* hud = c.gameUI ? &c.gameUI->gameObject() : nullptr) BuildScoreUI(*hud, music);

  // Reads the caller's options, not the battle copy in which autoplay was switched off.
  if (options.autoplay) {
    auto& autoplayer = scene.Create("BallAutoPlayer").AddComponent<BallAutoPlayer>();
    autoplayer.player = world.player;
    autoplayer.controller = &c;
  }
  return c;
}

}  // namespace game::Glimber

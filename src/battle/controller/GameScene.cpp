/*
 * Assembles the battle scene in code and registers it with the scene manager. Registration makes
 * the map, skin, sequence and video templates available, then stores a builder that runs when the
 * scene is loaded. The builder creates the controller first, then the world, music, health bar,
 * HUD and lose flow, and links them through the controller's fields. That order matters, since
 * later parts receive pointers to earlier ones. Tap areas are left to the song loading, and the
 * autoplayer and battle report exist only when the options ask for them.
 */
#include "battle/controller/GameScene.h"

#include <memory>
#include <utility>

#include "battle/autoplay/AutoPlayer.h"
#include "battle/autoplay/BattleReport.h"
#include "battle/controller/GameController.h"
#include "battle/effects/HitEffectTemplates.h"
#include "battle/effects/LaneEffects.h"
#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarView.h"
#include "battle/hud/GameHudView.h"
#include "battle/hud/GameUI.h"
#include "battle/lose/LosePanels.h"
#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "battle/music/video/VideoTemplates.h"
#include "battle/notes/NoteTemplates.h"
#include "battle/skins/NoteSkinTemplates.h"
#include "battle/taparea/TapAreaTemplates.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ScenePictures.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/config/GameConfig.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/settings/SettingOptions.h"
#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapTemplates.h"

namespace game {
namespace {

// `at` is local to `parent`; without a parent it is the world position.
engine::GameObject& Place(engine::Scene& scene, const char* name, engine::Vec3 at, engine::GameObject* parent = nullptr) {
  engine::GameObject& o = scene.Create(name, parent);
  o.transform().SetLocalPosition(at);
  return o;
}

void BuildWorld(engine::Scene& scene, GameController& c) {
  engine::GameObject& cam = Place(scene, "Main Camera", {0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  // The size times minCameraAspect comes to 3.2, so a narrower minimum aspect gives a larger view:
  // an aspect of 0.5 gives 6.4.
  camera.orthographicSize = 3.2f / GameConfig::minCameraAspect;
  camera.backgroundColor = engine::Color::fromHex(0x1b1d33);
  c.mainCamera = &camera;
  // At z 5 the background is farther from the camera at z -10 than the lanes and notes at z 0.
  c.background = &Place(scene, "Background", {0, 0, 5});
  c.boxsContainer = &Place(scene, "BoxsContainer", {0, 0, 0});
  const float lineY = GameConfig::bottomLineY;
  c.defaulBoxPos.clear();
  // One anchor per lane, with the index equal to the lane number. CalculateDistanceMoving measures
  // from anchor 0 to the tap area, so with the tap area on bottomLineY the notes travel kTravel; a
  // travel of 8 at speed 4 would take 2 seconds.
  for (int lane = 0; lane < BattleLayout::kLanes; ++lane)
    c.defaulBoxPos.push_back(
        &Place(scene, ("Lane" + std::to_string(lane)).c_str(), {BattleLayout::LaneX(lane), lineY + BattleLayout::kTravel, 0}));
  // The tap areas are built by the song loading (LoadTapArea) from the map and the note skin.
  c.defaultTapAreaTemplate = kDefaultTapAreaTemplate;
  c.bottom1Transform = &Place(scene, "Bottom1", {0, BattleLayout::kBottomLineY, 0});
  c.topTransform = &Place(scene, "Top", {0, BattleLayout::kTopLineY, 0});
}

}  // namespace

// Builds with the standard controller and health bar; the overload below lets the caller supply
// other parts.
GameController& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  return BuildGameScene(scene, options, GameScenePartsOf<GameController, HealthBar>());
}

GameController& BuildGameScene(engine::Scene& scene, const GameSceneOptions& options, const GameSceneParts& parts) {
  engine::Templates& templates = engine::Engine::Get().templates();
  // Templates outlive a scene, so each group is registered only if its marker name is absent. This
  // comes first because the parts built below refer to templates by name.
  if (!templates.Has("Notes/Short")) RegisterNoteTemplates(templates, "default-note", "default-note");
  if (!templates.Has(kRatingTextTemplate)) RegisterHitEffectTemplates(templates, "default-note");
  if (!templates.Has(kDefaultTapAreaTemplate)) RegisterTapAreaTemplate(templates, kDefaultTapAreaTemplate, "default-note");
  scenes::SceneBase base = parts.base(scene);
  // The cast is unchecked: `parts.base` must create a GameController or a class derived from it.
  auto& c = static_cast<GameController&>(base.controller);
  // Starting names only; LoadTapArea replaces them with the map's or the skin's notes.
  c.boxSquarePrefab = "Notes/Short";
  c.boxSquareLongPrefab = "Notes/Long";
  c.touchEffectPrefab = kTouchEffectTemplate;
  BuildWorld(scene, c);

  engine::GameObject& musicObject = scene.Create("MusicController");
  // `addMusic` is optional, and a plain MusicController is added when it is not set.
  MusicController& music = parts.addMusic ? parts.addMusic(musicObject) : musicObject.AddComponent<MusicController>();
  music.SetUpdateOrder(GameController::kMusicOrder);
  // No player yet: the controller picks one for the song's map (a video's, else its own).
  music.gameController = &c;
  // The link goes both ways: the music controller reports to the battle, and the battle reads time
  // and audio through this handle.
  c.musicController = &music;

  // The selected characters, kept in step with the stored in-use ids (the generated cast).
  scene.Create("SelectedCharacterResource").AddComponent<SelectedCharacterResource>();

  // Built before the HUD, which is given a pointer to it.
  HealthBar& bar = BuildHealthBar(base.canvas, {}, parts.addHealthBar);
  c.healthBar = &bar;
  c.gameUI = &BuildGameHud(base.canvas, c, &bar, parts.addHud);
  // Needs the HUD in place. The cast gives null when `addHud` supplied a HUD that is not a GameUI,
  // and BuildLoseFlow is then called with null.
  BuildLoseFlow(c, dynamic_cast<GameUI*>(c.gameUI.get()));
  scenes::AddCommonPopup(base);  // load failures, the revive offer without an ad

  // Stays null without autoplay, and the report below receives it as it is.
  AutoPlayer* autoPlayer = nullptr;
  if (options.autoplay) {
    auto& player = scene.Create("AutoPlayer").AddComponent<AutoPlayer>();
    player.SetUpdateOrder(GameController::kAutoPlayOrder);
    player.battle = &c;
    // The callback holds a handle rather than a reference, so it returns 0 once the controller is
    // gone.
    engine::Handle<GameController> handle = &c;
    player.musicTime = [handle] { return handle.get() ? handle.get()->MusicTime() : 0.0; };
    // The same three terms as in GetNoteTimeOffset, so autoplay and note placement agree on when a
    // note meets the line. The player's delay is in milliseconds: 50 adds 0.05 seconds. It is read
    // on each call, so a changed setting takes effect at once.
    player.lineLatency = [] {
      return GameConfig::musicDelay + GameConfig::touchTimingOffset + SettingOptions::timeNoteDelay() / 1000.0;
    };
    autoPlayer = &player;
  }
  if (options.onBattleReport) {
    auto& report = scene.Create("BattleReport").AddComponent<BattleReport>();
    report.controller = &c;
    report.autoPlayer = autoPlayer;
    report.onReport = options.onBattleReport;
  }
  return c;
}

// Handed over as a function, so the skin in use is read when the list is asked for and not when
// the scene is registered. An empty id counts as the default skin, as in LoadTapArea.
std::vector<std::string> GameScenePictures() {
  std::string skin = platform::Prefs().GetString(GameController::kNoteSkinKey, GameController::kDefaultNoteSkin);
  if (skin.empty()) skin = GameController::kDefaultNoteSkin;
  return {"ui/kit.png", "ui/icons.png", "ui/ratings.png", "notes/" + skin + ".png"};
}

void RegisterGameScene(engine::SceneManager& scenes, GameSceneOptions options) {
  // The songs' maps ("maps/<id>"), registered once for the run (the map services usually
  // have: the folder is not read again).
  engine::Templates& templates = engine::Engine::Get().templates();
  // The folder is read only when no map template exists yet, so the warning means that none were
  // registered before and none were found now.
  if (!templates.HasAnyStartingWith("maps/") && RegisterMapTemplates(templates, platform::InstalledAssetsFolder()).empty())
    engine::Log().warn("Game: no song map found under {}", platform::InstalledAssetsFolder().string());
  // The note skins ("notes/<id>"), for the skin in use.
  if (RegisterInstalledNoteSkins(templates).empty())
    engine::Log().warn("Game: no note skin found under {}", platform::InstalledAssetsFolder().string());
  // The objects the maps play around a song and the lyric caption ("Sequences/...").
  RegisterSequenceTemplates(templates, platform::InstalledAssetsFolder());
  // The stage videos of the maps that play a song with a video ("StageVideo/...").
  RegisterVideoTemplates(templates, platform::InstalledAssetsFolder());
  // The options are captured by copy because the builder runs after this function has returned,
  // and again on each later load of the scene.
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME),
                        [options](engine::Scene& scene) { BuildGameScene(scene, options); });
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_GAME), GameScenePictures);
}

}  // namespace game

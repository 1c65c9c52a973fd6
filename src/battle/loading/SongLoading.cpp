// Song loading: initGame and the loading routine that builds the battle of one song (its map,
// stage and characters, music, health bar, camera fit), the load-failure popup and the way
// back to the menus.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "battle/controller/GameController.h"
#include "battle/controller/GameScene.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/health/HealthBar.h"
#include "frame/views/BeatLength.h"
#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "songdata/maps/MultiMapLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/DialoguePictures.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/ChartEvents.h"
#include "platform/prefs/Prefs.h"
#include "songdata/devtools/TestMap.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/MapTemplates.h"
#include "songdata/maps/StageCrop.h"
#include "songdata/level/MapPreload.h"

namespace game {
namespace {

constexpr const char* kMapInUseKey = "MAP-InUseCharacter";
constexpr const char* kDefaultMap = "default-map";

DifficultMode CurrentDifficulty() {
  const LevelController* level = LevelController::ins.get();
  return level ? level->gameDifficultMode : DifficultMode::normal;
}

bool IsChosenStage(const std::string& id) { return !id.empty() && id != kDefaultMap; }

/// Whether the map's sequences around the song play: always in the story, elsewhere as the
/// settings say.
bool MapAnimationsPlay() {
  const LevelController* level = LevelController::ins.get();
  const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
  const bool story = mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp;
  return GameConfig::showSongAnimations != 0 || story;
}

/// The script an intro's dialogue box reads: the chosen stage's when there is one (the box
/// reads it where the map lets a stage be chosen, known only once the map is built), else the
/// song's.
std::string IntroDialogue(const Song& song, const std::string& chosenStage) {
  return "maps/" + (IsChosenStage(chosenStage) ? chosenStage : song.id) + "Dialogue";
}

/// The map object of the stage chosen in `song` (its template after the pack check), or null.
engine::GameObject* MakeStageMap(const Song& song) {
  AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
  const engine::ObjectTemplatePtr map = packs ? packs->GetMap(song) : nullptr;
  return map ? map->Instantiate() : nullptr;
}

/// The map object of `song`: the developers' test map when one is held, else the level
/// state's preloaded map (normal difficulty, id ending with the song id), else the map
/// template of the song after its pack check. Null when none.
engine::GameObject* MakeSongMap(const Song& song, bool allowPreload) {
  if (MapData* test = TestMap::HeldMap()) return &test->gameObject();
  LevelController* level = LevelController::ins.get();
  const std::string& id = level ? level->mapPreloadId : std::string();
  const bool preloaded = allowPreload && level && level->mapPreload && CurrentDifficulty() == DifficultMode::normal &&
                         id.size() >= song.id.size() && id.compare(id.size() - song.id.size(), song.id.size(), song.id) == 0;
  if (preloaded) {
    engine::GameObject& map = engine::CreateObject("maps/" + id);
    level->mapPreload(map);
    return &map;
  }
  return MakeStageMap(song);
}

/// What a chosen stage takes from the song's own map: the song's music and charts, and the
/// chart-event responses its stage was dressed with (the chosen stage's own answer another
/// song's events).
void TakeSongParts(const MapData& song, MapData& stage) {
  stage.musicInst = song.musicInst;
  stage.musicVoice = song.musicVoice;
  stage.noteDatas = song.noteDatas;
  const auto* own = song.gameObject().GetComponent<DataEventHandler>();
  auto* chosen = stage.gameObject().GetComponent<DataEventHandler>();
  if (!own && !chosen) return;
  if (!chosen) chosen = &stage.gameObject().AddComponent<DataEventHandler>();
  chosen->asset = own ? own->asset : std::string();
  chosen->eventJsonV2 = own ? own->eventJsonV2 : std::string();
  chosen->isConvertEventV1ToV2 = own && own->isConvertEventV1ToV2;
  chosen->listNoteEvents = own ? own->listNoteEvents : std::vector<Zorb::NoteEventItem>{};
}

/// The objects of `map` that pulse on the beat: its player and opponent with their stand-ins,
/// the map object, its tick list, and the partner (unless it is the opponent) with the
/// stand-in partners a "Change Character" event may bring on stage.
std::vector<engine::GameObject*> BeatObjectsOf(MapData& map) {
  std::vector<engine::GameObject*> objects;
  auto add = [&objects](const engine::Handle<Character>& c) {
    if (Character* character = c.get()) objects.push_back(&character->gameObject());
  };
  add(map.myPlayer);
  add(map.opPlayer);
  for (const auto& c : map.myPlayers)
    if (c != map.myPlayer) add(c);
  for (const auto& c : map.opPlayers)
    if (c != map.opPlayer) add(c);
  objects.push_back(&map.gameObject());
  for (const auto& o : map.listTick)
    if (engine::GameObject* object = o.get()) objects.push_back(object);
  if (map.partnerPlayer && map.partnerPlayer != map.opPlayer) add(map.partnerPlayer);
  for (const auto& c : map.partnerPlayers)
    if (c != map.partnerPlayer && c != map.opPlayer) add(c);
  return objects;
}

/// The pictures a build of `song`'s map draws: an installed map's (MapPreload), else those of
/// the map its pack's bundle makes (built now when the bundle is open, as the build would);
/// none when neither knows the map.
std::optional<std::vector<std::string>> MapPictures(const Song& song) {
  if (std::optional<PreloadedMap> known = MapPreload::Load("maps/" + song.id)) return std::move(known->pictures);
  AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
  if (!packs || !packs->GetMap(song)) return std::nullopt;
  for (const std::string& name : {song.GetMapName(), song.id})
    if (const RegisteredMapPtr map = BundleMap(name)) return PicturesToLoad(*map);
  return std::nullopt;
}

/// Takes in the pictures decoded on the workers (within the frame's upload budget); true once
/// none is left on its way.
bool PicturesIn() {
  if (!engine::RenderSystem::Exists()) return true;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  textures.AdoptPrefetched();
  return textures.prefetching() == 0;
}

/// Starts decoding the pictures of the song's build on the texture workers: its map's, the
/// battle's own, and the intro dialogue's (its box shows its first speaker's portrait as the
/// song starts).
void FetchSongPictures(const std::vector<std::string>& mapPictures, const Song& song, const std::string& inUseMap) {
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  for (const std::string& picture : mapPictures) textures.Prefetch(picture);
  for (const std::string& picture : GameScenePictures()) textures.Prefetch(picture);
  if (MapAnimationsPlay())
    for (const std::string& picture : DialoguePictures(IntroDialogue(song, inUseMap))) textures.Prefetch(picture);
}

void ShowMapCharacter(const engine::Handle<Character>& c, bool shown) {
  if (Character* character = c.get()) character->gameObject().SetActive(shown);
}

}  // namespace

void GameController::initGame(SongPtr song, const std::string& /*text*/, bool /*flag*/) {
  if (!song) return;
  playSession_ = CreatePlaySession(song->id, song->week, song->weekId, CurrentDifficulty());
  if (!playSession_) {
    engine::Log().error("initGame: no play record for {}; using a plain one", song->id);
    playSession_ = std::make_shared<PlaySession>(song->id, song->week, song->weekId, CurrentDifficulty());
  }
  songID = song->id;
  isDataSwap = song->isDataSwap;
  ApplySpeedSettings();
  StartRoutine(LoadSongRoutine(song));
  const LevelController* level = LevelController::ins.get();
  if (addTutorial && level && level->currentSongId == 0 && level->gameMode == GameMode::StoryMode)
    addTutorial(gameObject());
}

engine::Routine GameController::LoadSongRoutine(SongPtr song) {
  inUseMapCharacter = platform::Prefs().GetString(kMapInUseKey, kDefaultMap);
  // The stage layers load cropped to what this camera can show of them (FitCamera keeps the
  // stage's share of the view whatever the window's shape).
  if (const engine::Camera* camera = mainCamera.get(); camera && camera->aspect() > 0) {
    const float base = CameraSizeFor(GameConfig::minCameraAspect);
    BattleStageView::Set(StageView{base * camera->aspect(), base});
  }
  // The song's own map, set aside (hidden) while a chosen stage takes its place.
  engine::Handle<MapData> songMap;
  // The map's pictures (stage layers, characters) decode on worker threads first, while the
  // loading screen turns; the build then only uploads them.
  // The battle's own art too (already in when the scene was loaded in the background), also for
  // a map that draws nothing of its own (a touring song's map: its stages fetch their own
  // pictures as they load, see MultiMapLoader).
  // A pack's map is known once its bundle has made its template (the pack is installed or was
  // downloaded before): its pictures are fetched the same way.
  if (engine::RenderSystem::Exists() && !TestMap::HeldMap())
    if (std::optional<std::vector<std::string>> known = MapPictures(*song)) {
      FetchSongPictures(*known, *song, inUseMapCharacter);
      const engine::Until decoded(PicturesIn);
      co_await decoded;
    }
  if (engine::GameObject* stage = background.get()) {
    engine::GameObject* map = MakeSongMap(*song, true);
    if (!map) {
      engine::Routine download = AssetDeliveryDownload::Instance()->CheckAndDownloadMap(song);
      co_await std::move(download);
      // The pack's bundle is open now: its map's pictures decode on the workers before the build.
      if (engine::RenderSystem::Exists())
        if (std::optional<std::vector<std::string>> known = MapPictures(*song)) {
          FetchSongPictures(*known, *song, inUseMapCharacter);  // the battle's own are in or on their way
          const engine::Until decoded(PicturesIn);
          co_await decoded;
        }
      map = MakeSongMap(*song, false);
    }
    MapData* data = map ? map->GetComponent<MapData>() : nullptr;
    if (!data) {
      ShowLoadAssetsFailPopup(*song);
      co_return;
    }
    mapData = data;
    OnMapLoaded(data);
    // The stage the player chose for this one song takes the place of the song's own; the
    // song's music, charts and cast come along (the cast in the placement routines below).
    if (IsChosenStage(inUseMapCharacter) && data->isAllowChangeCharacter) {
      if (inUseMapCharacter == song->id) {
        platform::Prefs().DeleteKey(kMapInUseKey);  // its own stage: nothing to replace
      } else {
        LevelController* level = LevelController::ins.get();
        const SongPtr chosen = level ? level->GetSong(inUseMapCharacter) : nullptr;
        engine::GameObject* stageMap = nullptr;
        if (chosen) {
          const engine::Handle<MapData> own(data);
          engine::Routine download = AssetDeliveryDownload::Instance()->CheckAndDownloadMap(chosen);
          co_await std::move(download);
          if (!own) co_return;  // the scene went while the stage's pack was on its way
          stageMap = MakeStageMap(*chosen);
        }
        MapData* stageData = stageMap ? stageMap->GetComponent<MapData>() : nullptr;
        if (!stageData) {
          // Forgotten, so the songs after this one are not stopped by the same stage.
          engine::Log().error("The chosen stage '{}' is not available; the choice is dropped", inUseMapCharacter);
          platform::Prefs().DeleteKey(kMapInUseKey);
          if (stageMap) engine::Destroy(stageMap);
          engine::Destroy(map);
          mapData = {};
          ShowLoadAssetsFailPopup(*song);
          co_return;
        }
        map->SetActive(false);
        songMap = data;
        TakeSongParts(*data, *stageData);
        map = stageMap;
        data = stageData;
        mapData = data;
        platform::Prefs().DeleteKey(kMapInUseKey);
      }
    }
    map->SetParent(stage, false);
    map->SetActive(true);
    if (auto* loader = map->GetComponent<AllModLoaderComponent>()) {
      // A song of several maps: the first sub-maps load, then the first one takes the stage.
      engine::Handle<AllModLoaderComponent> pool(loader);
      engine::Until loaded([pool] { return !pool || pool->isLoadMapDone; });
      co_await loaded;
      if (pool) pool->SetCurrentMap();
    }
    ShowMapCharacter(data->myPlayer, false);
    ShowMapCharacter(data->opPlayer, false);
    ShowMapCharacter(data->partnerPlayer, false);
  }
  MapData* map = mapData.get();
  if (!map) {
    ShowLoadAssetsFailPopup(*song);
    co_return;
  }
  ApplyAnimationSettings();
  MusicController* music = musicController.get();
  if (music) {
    music->Init(*song, this);
    music->LoadMusic(song);
    focusSwitchInterval = static_cast<float>(GameConfig::countdownBeats * BeatLength(music->bpm));
  }
  // The chart is loaded now: its own event entries join those of the song's events file.
  const LevelData* chart = music ? music->levelData.get() : nullptr;
  ChartEventDriver::InstallForSong(*this, *map, song->GetAudioBaseName(), chart ? chart->chartText : std::string());
  // The chosen characters replace the map's own ones, in turn; then the cast takes the stage.
  engine::Routine player = LoadPlayerCharacterRoutine(songMap);
  co_await std::move(player);
  engine::Routine partner = LoadPartnerCharacterRoutine(songMap);
  co_await std::move(partner);
  engine::Routine opponent = LoadOpponentCharacterRoutine(songMap);
  co_await std::move(opponent);
  if (MapData* aside = songMap.get()) engine::Destroy(&aside->gameObject());
  map = mapData.get();
  if (!map) co_return;
  ShowMapCharacter(map->myPlayer, true);
  ShowMapCharacter(map->opPlayer, true);
  ShowMapCharacter(map->partnerPlayer, true);
  ApplySwapCharacter(*song);
  // The tap areas and note templates of the map and the note skin in use.
  engine::Routine tapAreas = LoadTapArea();
  co_await std::move(tapAreas);
  AddTick(*map);
  LoadCustomHealthBar(*map);
  LoadCustomTimeBar(*map);
  LoadCustomCharacterHealthBar(map->myPlayer.get(), map->opPlayer.get());
  if (HealthBar* bar = healthBar.get()) {
    bar->onRedrawn = [this](Character* player, Character* opponent) { LoadCustomCharacterHealthBar(player, opponent); };
    healthDied_ = bar->onDie.Subscribe([this] { PreGameOver(); });
  }
  InitPerfectArea();
  const float oldSize = FitCamera(*map);
  ResetPlay();
  if (engine::Camera* camera = mainCamera.get()) onSizeChange(oldSize, camera->orthographicSize);
  CalculateDistanceMoving();
  resetSpeed();
  // The song's audio decodes on worker threads meanwhile; the loading screen stays up until it
  // is in or has failed (the player's own timeout bounds the wait; a failure shows its popup).
  if (music) {
    const engine::Handle<MusicPlayer> player = music->musicPlayer;
    const engine::Until audioSettled([player] { return !player || !player.get()->IsLoadPending(); });
    co_await audioSettled;
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  if (map->listStartAnimation.empty()) OnIntroFinished();
  else StartAnimationSequence(map->listStartAnimation, PlayStartAnimationRoutine());
  if (LevelController* level = LevelController::ins.get()) {
    level->mapPreload = nullptr;
    level->mapPreloadId.clear();
  }
  ApplyDifficultyConfig(CurrentDifficulty());
  if (HealthBar* bar = healthBar.get()) bar->Reset({map->maxHealth, map->myPlayer, map->opPlayer}, maxHealth);
  UpdateScoreInfo();
  OnGameReady();
}

float GameController::FitCamera(const MapData& map) {
  engine::Camera* camera = mainCamera.get();
  if (!camera) return 0;
  const float oldSize = camera->orthographicSize;
  const float aspect = camera->aspect() > 0 ? camera->aspect() : GameConfig::minCameraAspect;
  camera->orthographicSize = CameraSizeFor(aspect);
  baseCameraSize = camera->orthographicSize;
  baseMapScale = currentMapScale = map.transform().localScale().x;
  return oldSize;
}

float GameController::CameraSizeFor(float aspect) { return 3.2f / std::min(aspect, GameConfig::minCameraAspect); }

void GameController::InitPerfectArea() { perfectArea = tTapArea; }

void GameController::AddTick(MapData& map) {
  if (MusicController* music = musicController.get())
    for (engine::GameObject* object : BeatObjectsOf(map)) music->Add(object);
}

void GameController::RemoveTick(MapData& map) {
  if (MusicController* music = musicController.get())
    for (engine::GameObject* object : BeatObjectsOf(map)) music->Remove(object);
}

void GameController::ApplyAnimationSettings() {
  if (!MapAnimationsPlay()) ClearMapAnimations();
}

void GameController::ClearMapAnimations() {
  if (MapData* map = mapData.get()) {
    map->listStartAnimation.clear();
    map->listEndAnimation.clear();
    map->listLoseAnimation.clear();
  }
}

void GameController::onSizeChange(float oldSize, float newSize) {
  if (oldSize <= 0 || newSize <= 0) return;
  const float ratio = newSize / oldSize;
  for (const auto& line : {bottom1Transform, topTransform, tTapArea, tTapArea2}) {
    if (engine::GameObject* o = line.get()) {
      engine::Vec3 p = o->transform().localPosition();
      o->transform().SetLocalPosition({p.x, p.y * ratio, p.z});
    }
  }
  if (engine::GameObject* stage = background.get()) {
    const engine::Vec3 s = stage->transform().localScale();
    stage->transform().SetLocalScale({s.x * ratio, s.y * ratio, s.z});
  }
}

namespace {

/// The load-failure popup, whose "Home" goes back to the menu; without a popup, back at once.
void ShowLoadFailPopup(GameController& battle) {
  if (CommonPopup* popup = CommonPopup::ins.get()) {
    engine::Handle<GameController> self = &battle;
    popup->Show("ERROR", "Load assets fail, please back to home and try again!", "Home",
                [self] { if (GameController* c = self.get()) c->OnLoadFailGoHome(); }, false);
    return;
  }
  battle.OnLoadFailGoHome();
}

}  // namespace

void GameController::ShowLoadAssetsFailPopup(const Song& song) {
  engine::Log().error("Map is not found from downloaded asset {}", song.weekId);
  ShowLoadFailPopup(*this);
}

void GameController::OnSongAudioLoadFailed(const std::string& why) {
  engine::Log().error("Game: the audio of song '{}' cannot be played ({}); back to the menu", songID,
                      why.empty() ? std::string("no reason given") : why);
  ShowLoadFailPopup(*this);
}

std::string GameController::HomeSceneName() const {
  const LevelController* level = LevelController::ins.get();
  if (level && !level->eventId.empty()) return level->eventId;
  const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
  const bool story = mode == GameMode::StoryMode || mode == GameMode::StoryModeNoteUp;
  return std::string(story ? scenes::SCENE_MODE_SELECT : scenes::SCENE_LEVEL_SELECT);
}

void GameController::GoToHome() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  AdsManager::showBannerView();
  StartRoutine(GoToHomeCor());
}

engine::Routine GameController::GoToHomeCor() { return LoadAfterInterstitial(HomeSceneName()); }

engine::Routine GameController::LoadAfterInterstitial(std::string target) {
  engine::Seconds wait{1.0};
  co_await wait;
  engine::Handle<GameController> self = this;
  auto load = [self, target] {
    if (GameController* c = self.get()) c->LoadScene(target);
  };
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

std::string GameController::ModeSelectSceneName() {
  const LevelController* level = LevelController::ins.get();
  if (level && !level->eventId.empty()) return level->eventId;
  return std::string(scenes::SCENE_MODE_SELECT);
}

void GameController::GoToModeSelect() {
  const std::string target = ModeSelectSceneName();
  if (!engine::Engine::Get().scenes().IsRegistered(target)) {
    engine::Log().error("Game: mode select: no scene '{}'; staying", target);
    return;
  }
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  AdsManager::showBannerView();
  StartRoutine(LoadAfterInterstitial(target));
}

}  // namespace game

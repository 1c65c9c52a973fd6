/*
 * Runs the loop between the table and the battle. A tap goes through OnDiskClick either to
 * EatRoutine or to OnOpenDisk, which starts the song's loading and asks for an ad side by side.
 * currentDisk is the hinge: set when a plate opens and cleared at the end of GoToWinResult, it
 * tells the shared callbacks whether they serve the table or a song. The song starts when
 * adSettled_ and startPending_ both hold, whichever comes first. The bar's health crosses the
 * loading in healthBetweenSongs_, and opponents moved out of the song's map are tracked in guests_
 * so DestroyMap can remove them.
 */
#include "modes/variants/food/FoodGameController.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/controller/GameHud.h"
#include "battle/health/HealthBar.h"
#include "battle/music/MusicController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/StageTools.h"
#include "modes/variants/food/Disk.h"
#include "songdata/level/MapPreload.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

/// The opponent sits a little in front of the plate it came for.
constexpr float kOpponentBelowPlate = 0.2f;
constexpr float kOpponentScale = 0.75f;
constexpr float kGuestScale = 0.6f;  // the table's seat is further away than the stage
constexpr int kOpponentSortingOrder = 21;
constexpr float kMapScale = 0.5f;

// Clears the played mark so the same scene object can be run again; an empty handle or an object
// without the component is left alone.
void ResetPlayed(const engine::Handle<engine::GameObject>& animation) {
  if (engine::GameObject* o = animation.get())
    if (auto* control = o->GetComponent<InGameAnimationControl>()) control->isPlayed = false;
}

DataTransaction* Hand() { return DataTransaction::Instance(); }

}  // namespace

std::vector<SongPtr> FoodGameController::CatalogueSongs() {
  const LevelController* level = LevelController::ins.get();
  if (!level) return {};
  return level->fullListSong.empty() ? level->listSong : level->fullListSong;
}

// A count of zero or less gives 0 without drawing a random number, so a caller must still check
// for an empty list before indexing, as GetFood does.
int FoodGameController::DefaultPick(int n) { return n > 0 ? engine::Rng().Range(0, n) : 0; }

// Plates ------------------------------------------------------------------------------------------

void FoodGameController::RandomDisks() {
  // Refilled before the plates draw, so a new visit does not start from what an earlier one left
  // in the pool.
  songPool.Refill();
  for (const engine::Handle<Disk>& d : disks)
    if (Disk* disk = d.get()) AssignDiskSong(*disk);
}

void FoodGameController::AssignDiskSong(Disk& disk) {
  PickSong(disk);
  // One difficulty for the level state: the next plate opened plays the latest assignment's.
  if (LevelController* level = LevelController::ins.get())
    level->gameDifficultMode = static_cast<DifficultMode>(assignCount % 3);
  // Three plates laid from a count of 0 take modes 0, 1 and 2, which leaves 2 in the level state;
  // the plate refilled after the first win takes 3 % 3 = 0.
  ++assignCount;
  // The plate keeps this callback, so it holds a handle instead of a raw pointer: a click after
  // the controller is gone finds null and does nothing.
  engine::Handle<FoodGameController> self = this;
  disk.onClick = [self](Disk& d) {
    if (FoodGameController* c = self.get()) c->OnDiskClick(d);
  };
}

void FoodGameController::PickSong(Disk& disk) {
  disk.song = songPool.Pick(pickIndex);
  // The plate stays on the table without a song, and OnOpenDisk refuses to open it.
  if (!disk.song) engine::Log().error("Food: the catalogue has no offline song for a plate");
}

void FoodGameController::OnDiskClick(Disk& disk) {
  // The pause panel covers the table: a tap through it opens nothing.
  if (!introFinished || gameState == GameState::PAUSE) return;
  // A plate with food tapped during PLAYING falls through to OnOpenDisk, which refuses it while
  // another plate is current.
  if (disk.hasFood() && gameState != GameState::PLAYING) {
    OnEatFood(disk);
    return;
  }
  OnOpenDisk(disk);
}

void FoodGameController::OnOpenDisk(Disk& disk) {
  // One plate at a time: currentDisk stays set until GoToWinResult, so taps made while a song
  // loads or plays are dropped here.
  if (currentDisk || !disk.canOpen() || !disk.song) return;
  // Set before the loading starts, because OnMapLoaded, SeatOpponent and OnIntroFinished read it
  // to find the plate they work for.
  currentDisk = &disk;
  MakeCurrentSong(*disk.song);
  disk.OpenAnim();
  PlaySfx("confirmMenu");
  // Both gates close before the loading and the ad begin. Were adSettled_ still true from the last
  // plate, the song would start without waiting for this ad.
  adSettled_ = false;
  startPending_ = false;
  LoadMapData(disk.song);
  engine::Handle<FoodGameController> self = this;
  // Handed over for both outcomes of the ad; the flag lets the first call through and turns later
  // ones away, so the song is released once per plate.
  auto settled = [self] {
    FoodGameController* c = self.get();
    if (!c || c->adSettled_) return;
    c->adSettled_ = true;
    c->StartWhenAllowed();
  };
  AdsManager::ShowAdsAndLoading(true, [settled](bool shown) { if (!shown) settled(); }, settled);
}

void FoodGameController::MakeCurrentSong(const Song& song) {
  // The plate's song is the level state's current song while it plays, so what reads the song
  // played (the result's portraits above all) names this plate's, not the visit's first song.
  LevelController* level = LevelController::ins.get();
  if (!level) return;
  const auto& list = level->listSong;
  const auto it = std::find_if(list.begin(), list.end(), [&](const SongPtr& s) { return s && s->id == song.id; });
  // The index is into listSong, while plates may draw from fullListSong; a song found only there
  // leaves currentSongId as it was.
  if (it != list.end()) level->currentSongId = static_cast<int>(it - list.begin());
  else engine::Log().warn("Food: the plate's song {} is not in the level state's list", song.id);
}

void FoodGameController::OnEatFood(Disk& disk) {
  engine::Debug().debug("OnEatFood");
  // Counted at the tap, before the food has reached the hero, which is why BattleReportStage also
  // waits for eating_ to fall.
  if (DataTransaction* hand = Hand()) ++hand->totalDisk;
  // The plate is closed only after the flight, so until then this flag is what keeps a second tap
  // from eating and counting the same food again.
  introFinished = false;
  eating_ = true;
  StartRoutine(EatRoutine(&disk));
}

// Flies the food to the hero, applies its health, then plays the eating animation. Handles are
// resolved again after each wait, because the plate or the hero may be gone by then.
engine::Routine FoodGameController::EatRoutine(engine::Handle<Disk> handle) {
  Disk* disk = handle.get();
  engine::SpriteRenderer* sprite = disk ? disk->sprFood.get() : nullptr;
  if (sprite) {
    engine::Vec3 to = sprite->transform().position();
    // Without a hero the target stays the food's own position, so the meal only waits out the
    // flight time.
    if (const Character* hero = defaultPlayer.get()) to = hero->GetTopPosition() - engine::Vec3{0, kEatDrop, 0};
    engine::tween::Move(sprite->transform(), to, kEatFlySeconds).SetTarget(*this);
  }
  co_await engine::Seconds(kEatFlySeconds);
  if ((disk = handle.get())) {
    // The plate's own food: another plate may have been played since this one was won.
    const int health = disk->food ? disk->food->health : 0;
    disk->Close();
    if (HealthBar* bar = healthBar.get()) {
      bar->currentHealth = HealthAfterMeal(bar->currentHealth, health, bar->MAX_HEALTH);
      bar->UpdateBar();
      engine::Log().info("Food: meal {} ({} +{}), health {} of {}", Hand() ? Hand()->totalDisk : 0,
                         disk->food ? disk->food->name : std::string("nothing"), health, bar->currentHealth,
                         bar->MAX_HEALTH);
    }
  }
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->PauseBGM();
  Character* hero = defaultPlayer.get();
  // The hero is hidden while the eating animation stands in for it, and comes back below once that
  // ends; with no animation set it returns at once.
  if (hero) hero->gameObject().SetActive(false);
  if (videoPlayerEat) {
    ResetPlayed(videoPlayerEat);
    co_await RunAnimation(videoPlayerEat);
  }
  if ((hero = defaultPlayer.get())) hero->gameObject().SetActive(true);
  eating_ = false;
  // Opens the plates to taps again, the counterpart of the reset in OnEatFood.
  introFinished = true;
}

int FoodGameController::FoodHealth() const {
  const LevelController* level = LevelController::ins.get();
  // Without a level state the difficulty counts as 1.
  const int difficulty = level ? static_cast<int>(level->gameDifficultMode) : 1;
  return game::FoodHealth(difficulty, GetSpeedRate(), GameConfig::foodLevelOffset);
}

std::optional<Food> FoodGameController::GetFood(const std::vector<Food>& foods, const MapData& map) const {
  if (std::optional<Food> matched = game::GetFood(foods, map.opPlayer.get(), pickIndex)) return matched;
  // A song without an opponent still serves something: one of the table's foods.
  if (foods.empty()) return std::nullopt;
  const int n = static_cast<int>(foods.size());
  // pickIndex can be replaced from outside, so its answer is clamped: with 4 foods, a pick of 4
  // becomes 3 and a pick of -1 becomes 0.
  return foods[static_cast<std::size_t>(std::clamp(pickIndex(n), 0, n - 1))];
}

// Visit -------------------------------------------------------------------------------------------

void FoodGameController::initGame(SongPtr song, const std::string& /*text*/, bool /*flag*/) {
  LevelController* level = LevelController::ins.get();
  // Read before RandomDisks below, which overwrites the level state's difficulty with each plate
  // it fills.
  const DifficultMode difficulty = level ? level->gameDifficultMode : DifficultMode::normal;
  if (song) {
    setPlaySession(CreatePlaySession(song->id, song->week, song->weekId, difficulty));
    songID = song->id;
    SeatHero(*song);
  }
  ApplySpeedSettings();
  if (level) level->numRevival = 0;  // the revives count for the whole visit
  RandomDisks();
  if (DataTransaction* hand = Hand()) hand->totalDisk = 0;
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->EndLoading();
  std::vector<engine::Handle<engine::GameObject>> entrance;
  if (videoPlayerEnter) entrance.push_back(videoPlayerEnter);
  StartAnimationSequence(entrance, PlayStartAnimationRoutine());
}

engine::Routine FoodGameController::PlayStartAnimationRoutine() {
  if (auto* hud = Hud()) hud->StartAnimation();
  animationEndAction = [this] { OnIntroFinished(); };
  // With no entrance object the routine goes straight to OnIntroFinished, and the table takes taps
  // at once.
  if (videoPlayerEnter) {
    ResetPlayed(videoPlayerEnter);
    co_await RunAnimation(videoPlayerEnter);
  }
  OnIntroFinished();
}

engine::GameObject* FoodGameController::BuildHeroMap(const std::string& songId) {
  const std::string name = "maps/" + songId;
  engine::Engine& engine = engine::Engine::Get();
  // Only the map's player when the map source knows how: its stage and the rest of its cast
  // never show at the table, so their pictures are never read.
  if (std::optional<PreloadedMap> known = MapPreload::Load(name); known && known->playerBuilder) {
    engine.world().BeginBuild();
    engine::GameObject& map = engine::CreateObject(name);
    known->playerBuilder(map);
    engine.world().EndBuild(map);
    return &map;
  }
  // Null here makes SeatHero log a warning and leave the table without a hero.
  return engine.templates().Has(name) ? engine.templates().Instantiate(name) : nullptr;
}

std::vector<std::string> FoodGameController::HeroPictures() {
  const LevelController* level = LevelController::ins.get();
  const SongPtr song = level ? level->GetCurrentSong() : nullptr;
  if (!song) return {};
  // Uses the same map name as BuildHeroMap, so the pictures belong to the player that will be
  // seated; an unknown map gives an empty list.
  std::optional<PreloadedMap> known = MapPreload::Load("maps/" + song->id);
  return known ? known->playerPictures : std::vector<std::string>{};
}

void FoodGameController::SeatHero(const Song& song) {
  engine::GameObject* seat = heroSeat.get();
  // A hero already seated is kept, so the map is not built a second time.
  if (defaultPlayer || !seat) return;
  engine::GameObject* map = BuildHeroMap(song.id);
  if (!map) {
    engine::Log().warn("Food: no map maps/{} to take the hero from; the table has no hero", song.id);
    return;
  }
  const MapData* data = map->GetComponent<MapData>();
  if (Character* hero = data ? data->myPlayer.get() : nullptr) {
    // Moved under the seat before the map is destroyed at the end of this method; left in the map,
    // the hero would go with it.
    hero->gameObject().SetParent(seat, true);
    const engine::Vec3 s = hero->transform().localScale();
    // Width and height are halved and depth is kept: a scale of (1, 1, 1) becomes (0.5, 0.5, 1).
    hero->transform().SetLocalScale({s.x * kMapScale, s.y * kMapScale, s.z});
    hero->SetPosition(seat->transform().position());
    hero->SetSortingOrder(heroSortingOrder);
    hero->gameObject().SetActive(true);
    defaultPlayer = hero;
  }
  engine::Destroy(map);
}

void FoodGameController::SkipAnimation() {
  if (!animationRoutine.running()) return;
  // A stopped routine never reaches its own OnIntroFinished call, so the entrance is hidden and
  // the call made here instead.
  StopRoutine(animationRoutine);
  if (engine::GameObject* entrance = videoPlayerEnter.get()) entrance->SetActive(false);
  OnIntroFinished();
}

// Serves two moments. With no current plate the entrance has ended and the table is ready; with
// one, the plate's song is ready and must still wait for the ad.
void FoodGameController::OnIntroFinished() {
  introFinished = true;
  if (!currentDisk) {
    // The table is laid: the HUD comes back, no song to start yet.
    isAnimationDone = true;
    if (auto* hud = Hud()) hud->EndAnimation();
    return;
  }
  // Remembers that the song is ready: if the ad is still open, its callback finds this flag and
  // starts the song later.
  startPending_ = true;
  StartWhenAllowed();
}

// Called from both sides, the loading and the ad; the one that arrives first returns here and the
// second starts the song. Clearing startPending_ keeps a further call from starting it twice.
void FoodGameController::StartWhenAllowed() {
  if (!startPending_ || !adSettled_ || !currentDisk) return;
  startPending_ = false;
  // The base version is named on purpose: this class's override would set startPending_ again and
  // come straight back here without end.
  GameController::OnIntroFinished();
}

// Loading a plate's song ------------------------------------------------------------------------------

void FoodGameController::LoadMapData(SongPtr song) {
  if (!song) return;
  // Decided before the loading routine runs, since that routine brings in the tap areas;
  // OnGameReady reads the answer to choose the starting health.
  firstSong_ = !tTapArea;
  // The battle's loading resets the bar for the song's map; the meal's health stays.
  if (const HealthBar* bar = healthBar.get()) healthBetweenSongs_ = bar->currentHealth;
  // The old map stops ticking before the routine below replaces it.
  if (MapData* old = mapData.get()) RemoveTick(*old);
  songID = song->id;
  isAnimationDone = false;  // the song starts through OnIntroFinished, once allowed
  StartRoutine(LoadSongRoutine(song));
}

void FoodGameController::OnMapLoaded(MapData* map) {
  if (!map) return;
  if (Disk* disk = currentDisk.get()) {
    // The plate keeps its own copy: two plates serving the same kind never share a health.
    disk->food = GetFood(listFoodDefault, *map);
    if (disk->food) disk->food->health = FoodHealth();
  }
  // The map's own start and end animations are dropped, and its lose animations give way to the
  // table's videoPlayerEndGame when the scene has one.
  map->listLoseAnimation.clear();
  if (videoPlayerEndGame) map->listLoseAnimation.push_back(videoPlayerEndGame);
  map->listEndAnimation.clear();
  map->listStartAnimation.clear();
  map->enemyDamage = 0;
  map->hpReduceWhenPressWrong = 1;
  const engine::Vec3 s = map->transform().localScale();
  map->transform().SetLocalScale({s.x * kMapScale, s.y * kMapScale, s.z});
}

engine::Routine FoodGameController::LoadPlayerCharacterRoutine(engine::Handle<MapData> /*songMap*/) {
  if (MapData* map = mapData.get()) {
    // The stage stays hidden: only the song's opponent comes to the table.
    if (Character* own = map->myPlayer.get(); own && own != defaultPlayer.get()) own->gameObject().SetActive(false);
    // The battle now plays with the seated hero. It is no child of this map, so destroying the map
    // after the song leaves it at the table.
    map->myPlayer = defaultPlayer;
  }
  co_return;
}

engine::Routine FoodGameController::LoadOpponentCharacterRoutine(engine::Handle<MapData> /*songMap*/) {
  if (MapData* map = mapData.get()) {
    // The opponent has to leave the map before the map is switched off on the next line, or it
    // would be hidden along with the stage.
    SeatOpponent(*map);
    map->gameObject().SetActive(false);
  }
  co_return;
}

void FoodGameController::SeatOpponent(MapData& map) {
  Character* opponent = map.opPlayer.get();
  const Character* hero = defaultPlayer.get();
  if (!opponent) return;
  engine::GameObject* table = hero ? hero->gameObject().parent() : nullptr;
  // RedrawHealthBar may come here many times in one song; this check keeps a seated guest from
  // being scaled, placed and listed again.
  if (table && opponent->gameObject().parent() == table) return;  // seated already
  guests_.emplace_back(&opponent->gameObject());
  opponent->gameObject().SetParent(table, true);
  opponent->SetSortingOrder(kOpponentSortingOrder);
  // A guest a little smaller than the hero at the table.
  const float k = kOpponentScale * kGuestScale;
  // Sets the scale outright instead of multiplying the old one: 0.75 * 0.6 = 0.45, whatever size
  // the map gave the opponent.
  opponent->transform().SetLocalScale({k, k, 1});
  if (const Disk* disk = currentDisk.get()) {
    const engine::Vec3 at = disk->transform().position();
    opponent->SetPosition({at.x, at.y - kOpponentBelowPlate, at.z});
  }
}

engine::Routine FoodGameController::LoadTapArea() {
  if (tTapArea) co_return;  // later songs keep the first song's tap areas
  co_await GameController::LoadTapArea();
}

void FoodGameController::OnGameReady() {
  // The song's speed is set now: the food's health counts the rate the window plays at (the
  // first song's rate is not known yet when its map is found).
  if (Disk* disk = currentDisk.get(); disk && disk->food) disk->food->health = FoodHealth();
  HealthBar* bar = healthBar.get();
  if (!bar) return;
  if (firstSong_) {
    // With a multiplier of 1 the visit starts at half of GameConfig::maxHealth, while the bar's
    // maximum comes from foodMaxHealth through ApplyDifficultyConfig.
    bar->currentHealth = ActiveBoosts::HealthMultiplier() * static_cast<float>(GameConfig::maxHealth) * 0.5f;
  } else {
    // Brings back the health saved by LoadMapData, capped at the maximum: 40 saved under a maximum
    // of 30 would give 30.
    bar->currentHealth = std::min(healthBetweenSongs_, maxHealth);
  }
  bar->MAX_HEALTH = maxHealth;
  bar->UpdateBar();
  UpdateScoreInfo();
}

void FoodGameController::ApplyDifficultyConfig(DifficultMode difficulty) {
  // The base runs first so that the two values set below are the ones that stand.
  GameController::ApplyDifficultyConfig(difficulty);
  heroDamageReceivedRatio = 0;
  maxHealth = static_cast<float>(GameConfig::foodMaxHealth);
}

bool FoodGameController::CanPause() const {
  if (GameController::CanPause()) return true;
  // The base's answer comes first; this adds the resting table, with no plate open, and leaves out
  // the entrance and the meal, when introFinished is false.
  const Disk* disk = currentDisk.get();
  const bool atTable = !disk || disk->hasFood();
  return gameState == GameState::PREPARING && atTable && introFinished && !eating_;
}

void FoodGameController::ResumeGame() {
  const Disk* disk = currentDisk.get();
  if (!disk || disk->hasFood()) {
    // No song is waiting to go on at the table, so only the state is put back; OnDiskClick ignores
    // taps for as long as it reads PAUSE.
    gameState = GameState::PREPARING;
    return;
  }
  GameController::ResumeGame();
}

// Outcome -------------------------------------------------------------------------------------------

void FoodGameController::GoToWinResult() {
  Disk* disk = currentDisk.get();
  // ShowFood reports whether there was a food to show; if not, the plate is closed so that it can
  // be opened again instead of staying empty.
  if (disk && !disk->ShowFood()) {
    engine::Log().warn("Food: no food to serve on the won plate; it is covered again");
    disk->Close();
  }
  ResetGameData(false);
  DestroyMap();
  gameState = GameState::PREPARING;
  isGameStarted = false;
  currentTimeMusic = 0;
  if (MusicController* music = musicController.get()) music->Dispose();
  // The plate gets its next song while the food of the last one still lies on it; once that is
  // eaten, the plate is ready to open.
  if (disk) AssignDiskSong(*disk);
  // Cleared last: from here OnOpenDisk accepts another plate, and OnIntroFinished, CanPause and
  // ResumeGame treat the game as being at the table.
  currentDisk = {};
}

void FoodGameController::DestroyMap() {
  MapData* map = mapData.get();
  if (!map) return;
  RemoveTick(*map);
  if (Character* opponent = map->opPlayer.get()) {
    const engine::Handle<engine::GameObject> current = &opponent->gameObject();
    // The map's present opponent may never have been seated; it joins the list only when missing,
    // so each one is destroyed once.
    if (std::find(guests_.begin(), guests_.end(), current) == guests_.end()) guests_.push_back(current);
  }
  // Seated guests hang under the table, so destroying the map alone would leave them there.
  for (const engine::Handle<engine::GameObject>& guest : guests_)
    if (engine::GameObject* o = guest.get()) engine::Destroy(o);
  guests_.clear();
  engine::Destroy(&map->gameObject());
  mapData = {};
}

void FoodGameController::RedrawHealthBar() {
  GameController::RedrawHealthBar();
  // Between songs there is no map or no current plate, and nobody is seated.
  if (MapData* map = mapData.get(); map && currentDisk) SeatOpponent(*map);
}

void FoodGameController::ShowGameOver() {
  engine::Log().info("GameOver");
  gameState = GameState::GAME_OVER;
  CheckAndShowRevivalPopup();
}

void FoodGameController::Revival(bool half) {
  LevelController* level = LevelController::ins.get();
  const int before = level ? level->numRevival : 0;
  GameController::Revival(half);
  // An unchanged counter means the base did not grant the revive, so the health must stay as it
  // is. Without a level state there is nothing to compare and the revive goes on.
  if (level && level->numRevival == before) return;  // refused by the battle
  // Set after the base's revive so this amount stands: 15 for a half revive, 30 for a full one.
  if (HealthBar* bar = healthBar.get()) bar->SetPlayerHealth(half ? kReviveHalfHealth : kReviveFullHealth);
  ResetPlayed(videoPlayerEndGame);
}

void FoodGameController::GoToResultScreen(GameResultType /*result*/) {
  // The visit is over: its result is the meal, never a lost song.
  FillResultData(GameResultType::WIN);
  LoadScene(std::string(scenes::SCENE_FOOD_GAME_RESULT));
}

engine::Routine FoodGameController::GoToHomeCor() {
  co_await engine::Seconds(1.0);
  engine::Handle<FoodGameController> self = this;
  auto load = [self] {
    if (FoodGameController* c = self.get()) c->LoadScene(std::string(scenes::SCENE_MODE_SELECT));
  };
  // With no ad shown the scene loads from the first callback, otherwise from the second.
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

// Battle report ---------------------------------------------------------------------------------------

GameController::ReportStage FoodGameController::BattleReportStage() const {
  const DataTransaction* hand = DataTransaction::Instance();
  if (lostResultShown) return ReportStage::Over;
  // The third tap already makes totalDisk 3, but the stage stays Between until the eating ends, so
  // the report includes that meal's health.
  if (hand && hand->totalDisk >= kReportedMeals && !eating_) return ReportStage::Over;
  const Disk* disk = currentDisk.get();
  if (!disk || disk->hasFood() || gameState == GameState::PRE_GAME_OVER) return ReportStage::Between;
  return ReportStage::Song;
}

std::string FoodGameController::ReportDetails() const {
  const DataTransaction* hand = DataTransaction::Instance();
  const HealthBar* bar = healthBar.get();
  return fmt::format("disks eaten {}, health {} of {}", hand ? hand->totalDisk : 0, bar ? bar->currentHealth : 0.f,
                     bar ? bar->MAX_HEALTH : 0.f);
}

}  // namespace game

/*
 * Runs a song of the ball mode on top of the general GameController. The ball reports its hits,
 * misses and notes through Host, while Update plays the opponent's notes from the music's time.
 * Both paths end in OnBoxTriggerPrefectLine, which turns the stage towards the side that sings and
 * marks the note processed. Loading a song scales and masks the stage and gives the Player its
 * speed; the Player is stopped when the song ends or is lost.
 */
#include "modes/action/ball/game/GlimberGameController.h"

#include <cmath>
#include <fmt/format.h>

#include "battle/effects/TextScoreBonusEffect.h"
#include "battle/health/HealthBar.h"
#include "battle/music/MusicPlayer.h"
#include "battle/skins/NoteThemeData.h"
#include "battle/taparea/TapAreaSkin.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/video/VideoPlayerComponent.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "frame/scenes/SceneNames.h"
#include "modes/action/ball/chart/GlimberMusicController.h"
#include "modes/action/ball/game/GlimberGameManager.h"
#include "modes/action/ball/world/Player.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapData.h"

namespace game::Glimber {

// The ball's calls, forwarded to the controller.
class GlimberGameController::Host final : public BallHost {
 public:
  explicit Host(GlimberGameController& c) : c_(c) {}
  GameState gameState() const override { return c_.gameState; }
  double MusicTime() const override { return c_.MusicTime(); }
  void SetMusicTime(double seconds) override {
    if (MusicController* music = c_.musicController.get()) music->SetTimePlayMusic(seconds);
  }
  void AddScore(float distance) override {
    // The hit is counted even when there is no manager to score it.
    ++c_.ballHits;
    if (GlimberGameManager* m = c_.manager.get()) m->AddScore(distance);
  }
  void MissPressButton(int lane, bool downToUp) override {
    // Counted before forwarding, so a miss that a boost forgives still shows in ReportDetails.
    ++c_.ballMisses;
    c_.MissPressButton(lane, downToUp);
  }
  void PlayCharacterSing(int lane, bool player) override { c_.PlayCharacterSing(lane, player); }
  void PlayCharacterSingLongStart(int lane, bool player) override { c_.PlayCharacterSingLongStart(lane, player); }
  void PlayCharacterSingLongEnd(int lane, bool player) override { c_.PlayCharacterSingLongEnd(lane, player); }
  void PlayCharacterMiss(int lane, bool player) override { c_.PlayCharacterMiss(lane, player); }
  void OnBoxTriggerPrefectLine(const GlimberNoteData& note) override {
    // The ball hands out the chart's own note: the focus step marks it processed there.
    c_.OnBoxTriggerPrefectLine(const_cast<GlimberNoteData&>(note));
  }
  void IncreaseHealth(float amount) override {
    if (HealthBar* bar = c_.healthBar.get()) bar->Increase(amount);
  }
  void TruePressButton(bool opponent) override { c_.TruePressButton(opponent); }
  void countBoxPass(bool passed) override { c_.countBoxPass(passed); }

 private:
  GlimberGameController& c_;
};

// Host only stores the reference here, so it may be made while the controller is still under
// construction.
GlimberGameController::GlimberGameController() : host_(std::make_unique<Host>(*this)) {}
GlimberGameController::~GlimberGameController() = default;

BallHost& GlimberGameController::ballHost() { return *host_; }

GlimberMusicController* GlimberGameController::glimberMusic() const {
  // Null both when there is no music controller and when it is of another type, so callers check
  // the result.
  return dynamic_cast<GlimberMusicController*>(musicController.get());
}

// ---- Overrides --------------------------------------------------------------------------------

int GlimberGameController::WrongPressDamage(float missDamage, int mapDamage) {
  // A positive miss damage wins and is cut, not rounded: 2.9 gives 2, and 0.5 gives 0 without
  // falling back to the map's value.
  if (missDamage > 0) return static_cast<int>(std::trunc(missDamage));
  return std::max(0, mapDamage);
}

void GlimberGameController::MissPressButton(int lane, bool /*downToUp*/) {
  if (gGameOver) preGameOverReason = LossCause::WRONG_NOTE;
  const LuckyItemManagerView* lucky = LuckyItemManagerView::ins.get();
  // Returning here skips the damage and also leaves wrongTouchedLane at its earlier value.
  if (ActiveBoosts::GhostTap || (lucky && lucky->IsNotLoseHpWhenTouchWrong())) return;
  const MapData* map = mapData.get();
  // The -1 for "no map" becomes 0 damage in WrongPressDamage.
  ApplyMiss(lane, WrongPressDamage(damageReceivedWhenMissNote(), map ? map->hpReduceWhenPressWrong : -1));
  wrongTouchedLane = lane;
}

void GlimberGameController::GenerateLuckyStarItem() {
  GameController::GenerateLuckyStarItem();
  if (GlimberGameManager* m = manager.get()) m->StartGame();
}

// The three Track methods build the same key, the prefix and the song id (0 without a level
// controller), so a change to one belongs in all three.
void GlimberGameController::TrackSongComplete() {
  const LevelController* level = LevelController::ins.get();
  AnalyticsTrackers::Instance().gameplayTracker->Complete(
      kAnalyticsKey + std::to_string(level ? level->currentSongId : 0), score);
}

void GlimberGameController::TrackSongFail() {
  const LevelController* level = LevelController::ins.get();
  AnalyticsTrackers::Instance().gameplayTracker->Fail(kAnalyticsKey + std::to_string(level ? level->currentSongId : 0),
                                                      score);
}

void GlimberGameController::TrackSongStart() {
  const LevelController* level = LevelController::ins.get();
  AnalyticsTrackers::Instance().gameplayTracker->Start(kAnalyticsKey +
                                                       std::to_string(level ? level->currentSongId : 0));
}

engine::Routine GlimberGameController::LoadTapArea() {
  const std::string id = platform::Prefs().GetString(kNoteSkinKey, kDefaultNoteSkin);
  // The default skin needs no loading: the scene's own note templates already serve.
  if (id.empty() || id == kDefaultNoteSkin) co_return;
  const std::string path = "notes/" + id;
  auto load = engine::StartAsyncLoad<engine::ObjectTemplatePtr>([path] { return engine::LoadResourceTemplate(path); });
  engine::Until loaded([load] { return load->isDone(); });
  // The routine waits here until the load is done; the result is read only after that.
  co_await loaded;
  if (!load->result()) {
    engine::Log().warn("Ball: note theme '{}' is missing; the scene's note templates stay", id);
    co_return;
  }
  // The theme is read from a copy under a hidden holder (its parts never wake).
  engine::GameObject& holder = gameObject().scene().Create("NoteTheme", &gameObject());
  // The holder is switched off before the copy is made under it; the other way round the copy's
  // parts would wake.
  holder.SetActive(false);
  engine::GameObject* skin = load->result()->Instantiate(&holder);
  if (const NoteThemeData* theme = skin ? skin->GetComponent<NoteThemeData>() : nullptr) {
    const engine::Color colour = ClampedColour(ProgressPrefs::GetNoteColor(id));
    boxSquarePrefab = TintedNoteTemplate(theme->shortNote, colour);
    boxSquareLongPrefab = TintedNoteTemplate(theme->longNote, colour);
  } else {
    engine::Log().warn("Ball: note theme '{}' has no theme record; the scene's note templates stay", id);
  }
  // The holder goes whether or not a theme record was found.
  engine::Destroy(&holder);
}

void GlimberGameController::Update() {
  // The keys are handled before the state check, so they also work while no song is playing.
  HandleNavigationDevKeys();
  if (gameState != GameState::PLAYING) return;
  // The clocks and the music's lead-in (the feed and the lanes are the ball's here); the
  // base ends the song when the music reaches its end.
  StepPlaying(engine::GameTime().deltaTime);
  // The state is read again because StepPlaying can end the song. The opponent then plays nothing
  // in this frame, and the next Update returns at the first check, so OnSongEnded is not repeated.
  if (gameState != GameState::PLAYING) {
    OnSongEnded();
    return;
  }
  PlayOpponentNote(MusicTime());
}

void GlimberGameController::OnSongEnded() {
  if (Player* p = player.get()) p->StopMoving();
}

void GlimberGameController::PlayOpponentNote(double musicTime) {
  GlimberMusicController* music = glimberMusic();
  // One call plays one note at most.
  GlimberNoteData* note = music ? music->GetOpNoteByTime(musicTime, isMustHit) : nullptr;
  if (!note) return;
  const int lane = note->noteId;
  // Up to two pieces long counts as a short note: with a piece length of 0.1, a length of 0.2 is
  // sung at once and 0.3 is held. Of a held note the first piece starts the singing and the end
  // piece closes it; the pieces between match no branch.
  if (note->length <= 2 * DnbGameConfig::longNotePieceLength) {
    PlayCharacterSing(lane, false);
  } else if (!note->isContinuation) {
    PlayCharacterSingLongStart(lane, false);
  } else if (note->isEnd) {
    PlayCharacterSingLongEnd(lane, false);
  }
  // Runs for every kind of piece; for the middle pieces of a held note it is the only singing
  // call.
  PlayCharacterSingTrigger(lane, false);
  TruePressButton(true);
  OnBoxTriggerPrefectLine(*note);
}

void GlimberGameController::SkipTime(float seconds) {
  // The target is worked out once, before the music moves, so that all steps use the same time: at
  // 30 s a skip of 10 sends the music, the notes and the clocks to 40 s.
  const double target = MusicTime() + seconds;
  if (MusicController* music = musicController.get()) {
    music->SetTimePlayMusic(target);
    music->SkipNoteToTime(target);
  }
  // Outside the check, so the clocks move even without a music controller.
  ReplayTimeTo(target);
}

void GlimberGameController::PreGameOver() {
  GameController::PreGameOver();
  if (Player* p = player.get()) p->StopMoving();
}

void GlimberGameController::ApplyDifficultyConfig(DifficultMode difficulty) {
  GameController::ApplyDifficultyConfig(difficulty);
  // Set after the base has applied the difficulty, so that this mode's damage is the one that
  // stays.
  SetDamageReceivedWhenMissNote(static_cast<float>(GameConfig::missDamage));
}

engine::Routine GlimberGameController::GoToHomeCor() {
  engine::Seconds wait{1.0};
  co_await wait;
  // The callbacks below can run after the controller is gone, so they hold a handle and check it
  // instead of keeping a bare pointer.
  engine::Handle<GameController> self = this;
  auto load = [self] {
    if (GameController* c = self.get()) c->LoadScene(std::string(scenes::SCENE_LEVEL_SELECT_GLIMBER));
  };
  // When the first callback reports that no ad was shown it loads the scene itself; otherwise the
  // loading is left to the second callback.
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

void GlimberGameController::Revival(bool half) {
  GameController::Revival(half);
  if (Player* p = player.get()) p->Revive();
}

void GlimberGameController::onSizeChange(float oldSize, float newSize) {
  engine::GameObject* stage = background.get();
  // A zero old size would divide by zero below, and a zero new size would shrink the stage to
  // nothing for good.
  if (!stage || oldSize <= 0 || newSize <= 0) return;
  // Scale and position change by the same ratio, so the stage grows about its parent's origin:
  // from size 5 to 10, scale 1 becomes 2 and position (3, 1) becomes (6, 2).
  const float ratio = newSize / oldSize;
  engine::Transform& t = stage->transform();
  t.SetLocalScale(t.localScale() * ratio);
  t.SetLocalPosition(t.localPosition() * ratio);
}

void GlimberGameController::Start() {
  // Set before the base starts, so that its start already runs under this mode.
  if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::GlimberFreePlay;
  GameController::Start();
}

void GlimberGameController::OnGameReady() {
  GameController::OnGameReady();
  IgnoreEventTouchNote();
}

void GlimberGameController::ResumeGame() { GameController::ResumeGame(); }

engine::Routine GlimberGameController::LoadSongRoutine(SongPtr song) {
  engine::Routine base = GameController::LoadSongRoutine(song);
  // The map and the chart are read only after the base routine has finished.
  co_await std::move(base);
  MapData* map = mapData.get();
  if (!map || !song) co_return;
  // Multiplies the scale the map came with, so a map's own proportions stay.
  map->transform().SetLocalScale(map->transform().localScale() * kStageScale);
  MaskStage();
  GlimberMusicController* music = glimberMusic();
  if (Player* p = player.get()) p->ChangeSpeed(music && music->glimberData ? music->glimberData->offsetSpeed : 0, *song);
  isMustHit = true;
  const LevelController* level = LevelController::ins.get();
  // The two flags cancel each other: the sides are swapped when exactly one of them is set and
  // left alone when both or neither are.
  if (level && level->isSwapCharacter != isDataSwap && music && music->glimberData) music->glimberData->SwapData();
  engine::Log().info("Ball: '{}' loaded, {} notes", song->id, music && music->notes() ? music->notes()->size() : 0);
}

void GlimberGameController::MaskStage() {
  MapData* map = mapData.get();
  if (!map) return;
  // Every drawing part of the stage shows only inside the window and only to the stage's
  // camera; its videos go on their own layer.
  // The direct children of a video player go with it.
  std::vector<std::pair<engine::GameObject*, bool>> walk{{&map->gameObject(), false}};
  while (!walk.empty()) {
    auto [o, videoChild] = walk.back();
    walk.pop_back();
    const bool video = o->GetComponent<engine::VideoPlayerComponent>() != nullptr;
    o->layer = video || videoChild ? kLuckyStarLayer : kStageLayer;
    for (engine::Renderer* r : o->GetComponents<engine::Renderer>())
      r->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    // Passes on this object's own flag only, not the inherited one: a video's child shares its
    // layer, but a grandchild is back on the stage layer.
    for (engine::GameObject* child : o->children()) walk.emplace_back(child, video);
  }
}

TextScoreBonusEffect* GlimberGameController::TakeRatingTextEffect() {
  TextScoreBonusEffect* effect = GameController::TakeRatingTextEffect();
  // The ratings show in the stage's window, over the stage.
  if (effect) {
    // The layer is set per object, so the whole tree below the effect is walked.
    std::vector<engine::GameObject*> walk{&effect->gameObject()};
    while (!walk.empty()) {
      engine::GameObject* o = walk.back();
      walk.pop_back();
      o->layer = kStageLayer;
      for (engine::GameObject* child : o->children()) walk.push_back(child);
    }
  }
  return effect;
}

void GlimberGameController::ApplyAnimationSettings() { ClearMapAnimations(); }

void GlimberGameController::PauseGame() {
  GameController::PauseGame();
  // A pause sends the ball through the same Revive as a revival does.
  if (Player* p = player.get()) p->Revive();
}

void GlimberGameController::FocusCharacter(Character* character) {
  // While locked nothing changes, neither the focused character nor the timer.
  if (isFocusLocked) return;
  focusedCharacter = engine::Handle<Character>(character);
  focusTimer = 0;
  engine::GameObject* stage = background.get();
  if (!stage) return;
  engine::Transform& t = stage->transform();
  // An earlier move still under way would pull against the new one.
  engine::tween::Kill(t);
  // With no character, or with focusing disabled, the stage glides back to x = 0, y = 0.
  float x = 0, y = 0;
  const MapData* map = mapData.get();
  if (character && !isFocusDisabled) {
    const Character* hero = map ? map->myPlayer.get() : nullptr;
    const Character* op = map ? map->opPlayer.get() : nullptr;
    const Character* other = character == hero ? op : hero;
    // The character on the right is framed by its left point and the one on the left by its right
    // point, so the view leans towards the other singer. Without another character the right point
    // is used.
    const bool onRight = other && character->GetCenterPosition().x > other->GetCenterPosition().x;
    engine::Vec3 reference = onRight ? character->GetLeftPosition() : character->GetRightPosition();
    // A focus transform of the character's own overrides both coordinates; otherwise the height
    // comes from the feet.
    if (const engine::Transform* focus = character->GetFocusTransform()) reference = focus->position();
    else reference.y = character->GetFootPosition().y;
    const engine::Vec3 now = t.position();
    // The stage moves, not the camera. With the stage at x = 2 and the reference at x = 5 the goal
    // is -3: a shift of -5, which brings a reference that moves with the stage to 0.
    x = now.x - reference.x;
    y = now.y - reference.y;
  }
  // Only x and y are moved; the stage keeps its depth.
  engine::tween::MoveX(t, x, 0.5f).SetTarget(*stage);
  engine::tween::MoveY(t, y, 0.5f).SetTarget(*stage);
}

std::string GlimberGameController::ReportDetails() const {
  return fmt::format("ball hits {}, ball misses {}", ballHits, ballMisses);
}

// ---- Added operations ---------------------------------------------------------------------------

GlimberNoteData* GlimberGameController::GetNextNote(bool mustHit) {
  GlimberMusicController* m = glimberMusic();
  return m ? m->GetNextNote(mustHit) : nullptr;
}

GlimberNoteData* GlimberGameController::GetNextNoteTemp(bool mustHit) {
  GlimberMusicController* m = glimberMusic();
  return m ? m->GetNextNoteTemp(mustHit) : nullptr;
}

GlimberNoteData* GlimberGameController::GetOpNoteByTime(double time, bool mustHit) {
  GlimberMusicController* m = glimberMusic();
  return m ? m->GetOpNoteByTime(time, mustHit) : nullptr;
}

Character* GlimberGameController::CharacterOf(bool isPlayer) const {
  const MapData* map = mapData.get();
  // Null without a map or without a character on that side; the singing methods below then do
  // nothing.
  if (!map) return nullptr;
  return isPlayer ? map->myPlayer.get() : map->opPlayer.get();
}

void GlimberGameController::PlayCharacterSing(int lane, bool isPlayer) {
  if (Character* c = CharacterOf(isPlayer)) c->Sing(lane);
}

void GlimberGameController::PlayCharacterSingLongStart(int lane, bool isPlayer) {
  if (Character* c = CharacterOf(isPlayer)) c->SingLongStart(lane);
}

void GlimberGameController::PlayCharacterSingLongEnd(int lane, bool isPlayer) {
  if (Character* c = CharacterOf(isPlayer)) c->SingLongEnd(lane);
}

void GlimberGameController::PlayCharacterMiss(int lane, bool isPlayer) {
  if (Character* c = CharacterOf(isPlayer)) c->MissNote(lane);
}

void GlimberGameController::PlayCharacterSingTrigger(int lane, bool isPlayer) { PlayCharacterSing(lane, isPlayer); }

void GlimberGameController::OnBoxTriggerPrefectLine(GlimberNoteData& note) {
  // A note turns the view once at most, however often it is reported.
  if (note.processed) return;
  const GlimberMusicController* music = glimberMusic();
  const GlimberLevelData* chart = music ? music->glimberData.get() : nullptr;
  const GlimberNoteData* next = chart ? chart->ByIndex(note.next) : nullptr;
  const float now = engine::GameTime().timeSinceLevelLoad;
  // Keeps the view from swinging back and forth when the sides change quickly; the first note
  // below ignores it.
  const bool waited = now - lastFocusChangeTime > GameConfig::minFocusChangeTime;
  // A negative index means no note comes before this one. The view then goes straight to the side
  // of the next note, or of this one if it is also the last.
  if (note.previous < 0) {
    FocusOnSide(next ? *next : note, note);
  } else if (next && next->mustHit != note.mustHit && waited) {
    // The next note belongs to the other side, so the view turns early, while this one is being
    // handled.
    FocusOnSide(*next, note);
  } else if (isFocusOnOpponent == note.mustHit && waited) {
    // Equal flags mean the view is on the wrong side, for example on the opponent during a
    // player's note. This catches up on a turn that the waiting time held back earlier.
    FocusOnSide(note, note);
  }
  // Marked even when the view did not turn; a later note has to bring the turn.
  note.processed = true;
}

void GlimberGameController::FocusOnSide(const GlimberNoteData& chosen, const GlimberNoteData& processing) {
  isFocusOnOpponent = !chosen.mustHit;
  // The side comes from the chosen note but the tag from the one being handled, which matters when
  // the two differ at a change of sides.
  const std::vector<Character*> side = chosen.mustHit ? GetMyPlayer(processing.tag) : GetOpPlayer(processing.tag);
  // An empty side passes null, which sends the stage back to the origin.
  FocusCharacter(side.empty() ? nullptr : side.front());
  // The time is stamped even when a focus lock kept the stage still, so the wait starts again in
  // that case too.
  lastFocusChangeTime = engine::GameTime().timeSinceLevelLoad;
}

}  // namespace game::Glimber

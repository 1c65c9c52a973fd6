/*
 * Turns a finger or mouse button kept down into shots: HandleTouch runs FireAtSight while it is
 * down and ReleaseHeldNotes when it goes up. FireAtSight gathers the live player notes from the
 * pools, and the two sight tests decide which go to BattleTouch as a touch, a hold or a release.
 * handled_ carries what the strict passes did over to the lenient ones. Loading has an order:
 * ApplySpeedSettings gives the line's height, LoadTapArea places the line, and PlaceGun then sets
 * the sight on it.
 */
#include "modes/action/shooting/ShottingGameController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/hud/GameUI.h"
#include "battle/input/BattleTouch.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "battle/skins/NoteThemeData.h"
#include "battle/taparea/TapAreaSkin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/AsyncLoad.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "modes/action/shooting/guns/GunBuilder.h"
#include "modes/action/shooting/guns/GunController.h"
#include "platform/prefs/Prefs.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

// `found` tells a missing gun or sight from a sight that really stands at the origin; callers must
// check it before using the position.
engine::Vec3 SightPosition(bool& found) {
  const GunController* gun = GunController::ins.get();
  const engine::GameObject* sight = gun ? gun->gunSightTrans.get() : nullptr;
  found = sight != nullptr;
  return sight ? sight->transform().position() : engine::Vec3{};
}

}  // namespace

// Start, analytics, the way home ------------------------------------------------------------------

void ShottingGameController::Start() {
  GameController::Start();
  if (LevelController* level = LevelController::ins.get()) level->SetGameMode(GameMode::FreePlayShottingGame);
}

// Start, complete and fail share this key, so they count for the same song: song 12 gives
// "shooting_song_index_12", and a missing level state gives index 0.
std::string ShottingGameController::AnalyticsKey() {
  const LevelController* level = LevelController::ins.get();
  return kAnalyticsPrefix + std::to_string(level ? level->currentSongId : 0);
}

void ShottingGameController::TrackSongStart() { AnalyticsTrackers::Instance().gameplayTracker->Start(AnalyticsKey()); }
void ShottingGameController::TrackSongComplete() {
  AnalyticsTrackers::Instance().gameplayTracker->Complete(AnalyticsKey(), score);
}
void ShottingGameController::TrackSongFail() { AnalyticsTrackers::Instance().gameplayTracker->Fail(AnalyticsKey(), score); }

engine::Routine ShottingGameController::GoToHomeCor() {
  engine::Seconds wait{1.0};
  co_await wait;
  if (LevelController* level = LevelController::ins.get()) level->eventId.clear();
  // The callbacks may run after this controller is destroyed, so they hold a handle and not
  // `this`; with the controller gone, the load does nothing.
  engine::Handle<GameController> self = this;
  auto load = [self] {
    if (GameController* c = self.get()) c->LoadScene(std::string(scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME));
  };
  // The first callback loads only when told that no ad was shown; otherwise the load is left to
  // the last callback.
  AdsManager::ShowAdsAndLoading(true, [load](bool shown) { if (!shown) load(); }, load);
}

void ShottingGameController::ApplySpeedSettings() {
  tapAreaPosY = GameConfig::shootingBottomLineY;
  tapArea2PosY = GameConfig::perfectLineY;
  baseBoxSpeed = GameConfig::defaultNoteSpeed;
}

std::string ShottingGameController::ReportDetails() const {
  const GunController* g = gun.get();
  return fmt::format("gun {}, shots {}", g ? g->gunID : std::string("none"), shotsFired);
}

// Touches -----------------------------------------------------------------------------------------

void ShottingGameController::HandleTouch() {
  if (!engine::HasInput()) return;
  const engine::InputSystem& input = engine::Input();
  if (const engine::Touch* touch = GunController::FirstFinger(input)) {
    if (touch->down()) FireAtSight();
    else ReleaseHeldNotes();
    // A finger takes precedence: the mouse is not read while there is one, so a single input
    // cannot fire twice in a call.
    return;
  }
  if (input.GetMouseButton(0)) FireAtSight();
  if (input.GetMouseButtonUp(0)) ReleaseHeldNotes();
}

void ShottingGameController::ReleaseHeldNotes() {
  // Gathered afresh, since longNotes_ still holds the list of the last firing, and its notes may
  // have gone back to the pool since then.
  CollectNotes(boxSquareLongPool, longNotes_);
  BattleTouch& touch = BattleTouch::For(*this);
  for (BoxBase* note : longNotes_) {
    if (!note->isTouched || note->isTouchEnded) continue;
    touch.ReleaseBox(*note, 0);
    if (GunController* g = GunController::ins.get()) g->StopShotEffLoop();
  }
}

// Sight tests -------------------------------------------------------------------------------------

float ShottingGameController::SightMargin() const {
  const float speed = GameConfig::defaultNoteSpeed > 0 ? GameConfig::defaultNoteSpeed : 1.0f;
  // The margin grows with the note speed. With the factor 0.3, default speed gives 0.3 and double
  // speed 0.6; four times the speed would give 1.2 and is cut to 1. The fallback speed above keeps
  // the division away from zero.
  return std::clamp(sightMarginFactor * boxSpeed / speed, 0.0f, 1.0f);
}

bool ShottingGameController::IsUnderSight(const BoxBase& note) const {
  bool found = false;
  const engine::Vec3 sight = SightPosition(found);
  if (!found) return false;
  const engine::Vec3 at = note.transform().position();
  // The reach upwards is measured from the note's own position, so a long note stays under the
  // sight along its length. Were the default note size 1, a note at y 2 with length 3 would be met
  // by a sight from y 1.5 to 5.
  const float half = 0.5f * GameConfig::defaultNoteSize;
  return sight.x >= at.x - kSightHalfWidth && sight.x <= at.x + kSightHalfWidth && sight.y >= at.y - half &&
         sight.y <= at.y + std::max(half, note.sizeY);
}

bool ShottingGameController::IsUnderSightLenient(const BoxBase& note) const {
  bool found = false;
  const engine::Vec3 sight = SightPosition(found);
  if (!found) return false;
  const engine::Vec3 at = note.transform().position();
  // Sideways m is added to the half width: 0.3 reaches 0.79 + 0.3 = 1.09. Vertically m takes the
  // place of half a note size, so while m is the smaller of the two, a coming note meets this test
  // later than the strict one.
  const float m = SightMargin();
  return sight.x >= at.x - kSightHalfWidth - m && sight.x <= at.x + kSightHalfWidth + m && sight.y >= at.y - m &&
         sight.y <= at.y + std::max(m, note.sizeY);
}

// Firing ------------------------------------------------------------------------------------------

void ShottingGameController::CollectNotes(const ObjectPool& pool, std::vector<BoxBase*>& out) {
  // The output is replaced, not added to; a caller that joins several pools needs a list of its
  // own in between.
  out.clear();
  pool.ForEachInUse([&out](engine::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    BoxBase* note = o.GetComponent<BoxBase>();
    if (note && !note->isOpponent && note->isShowNote) out.push_back(note);
  });
}

bool ShottingGameController::Handled(const BoxBase& note) const {
  return std::find(handled_.begin(), handled_.end(), &note) != handled_.end();
}

void ShottingGameController::FireShortNotes(const std::vector<BoxBase*>& notes, bool lenient) {
  BattleTouch& touch = BattleTouch::For(*this);
  for (BoxBase* note : notes) {
    // The strict pass has already shot or released this note in the same firing; going on would
    // treat it twice.
    if (lenient && Handled(*note)) continue;
    const bool under = lenient ? IsUnderSightLenient(*note) : IsUnderSight(*note);
    if (under) {
      // Already shot and still under the sight: no second shot is counted. The note is not marked
      // as handled either, so the lenient pass tests it again.
      if (note->isTouched) continue;
      touch.TouchBox(*note, 0, {}, {});
      ++shotsFired;
      if (GunController* g = GunController::ins.get()) g->PlayShotEff();
      // Only strict passes mark notes, because the lenient pass over a list is the last one to see
      // it in a firing.
      if (!lenient) handled_.push_back(note);
    } else if (note->isTouched) {
      touch.ReleaseBox(*note, 0);
      // Marked so that the lenient pass cannot shoot the note again right after this release.
      if (!lenient) handled_.push_back(note);
    }
  }
}

void ShottingGameController::FireLongNotes(const std::vector<BoxBase*>& notes, bool lenient, bool& loop) {
  BattleTouch& touch = BattleTouch::For(*this);
  for (BoxBase* note : notes) {
    if (lenient && Handled(*note)) continue;
    const bool under = lenient ? IsUnderSightLenient(*note) : IsUnderSight(*note);
    GunController* g = GunController::ins.get();
    if (under) {
      if (note->isTouched) {
        touch.HoldBox(*note, 0, {});
      } else {
        touch.TouchBox(*note, 0, {}, {});
        ++shotsFired;
        // A strict hit always starts the looping shot, while a lenient one starts it only if no
        // long note has done so in this firing.
        if (g && (!lenient || !loop)) g->PlayShotEffLoop();
        loop = true;
      }
      if (!lenient) handled_.push_back(note);
      continue;
    }
    // The strict pass releases no long note: one that has just left the strict sight may still be
    // within the lenient one, which then goes on holding it.
    if (!lenient || !note->isTouched || note->isTouchEnded) continue;
    touch.ReleaseBox(*note, 0);
    // When the sight slides from one long note to the next, the strict pass may shoot the new one
    // and set `loop` before the old one is released here; stopping the effect then would silence
    // the new note's shot.
    if (g && !loop) g->StopShotEffLoop();
  }
}

void ShottingGameController::FireAtSight() {
  // Marks last for one firing. Kept longer, they would shut a held note, or a pooled object used
  // again at the same address, out of the lenient passes.
  handled_.clear();
  bool loop = false;
  CollectNotes(boxSquarePool, shortNotes_);
  specialNotes_.clear();
  std::vector<BoxBase*> one;
  for (auto& [tag, pool] : specialBoxPoolHash) {
    CollectNotes(pool, one);
    specialNotes_.insert(specialNotes_.end(), one.begin(), one.end());
  }
  CollectNotes(boxSquareLongPool, longNotes_);
  // All strict passes come before the first lenient one, so notes squarely under the sight are
  // dealt with before those near it. `loop` runs from the strict long pass into the lenient one.
  FireShortNotes(shortNotes_, false);
  FireShortNotes(specialNotes_, false);
  FireLongNotes(longNotes_, false, loop);
  FireShortNotes(shortNotes_, true);
  FireShortNotes(specialNotes_, true);
  FireLongNotes(longNotes_, true, loop);
}

// The tap line ------------------------------------------------------------------------------------

engine::Routine ShottingGameController::LoadTapArea() {
  const std::string id = platform::Prefs().GetString(kNoteSkinKey, kDefaultNoteSkin);
  const bool chosen = !id.empty() && id != kDefaultNoteSkin;
  bool skinLoaded = false;
  if (chosen) {
    const std::string path = "notes/" + id;
    auto load = engine::StartAsyncLoad<engine::ObjectTemplatePtr>([path] { return engine::LoadResourceTemplate(path); });
    engine::Until loaded([load] { return load->isDone(); });
    co_await loaded;
    engine::GameObject& holder = gameObject().scene().Create("NoteSkin", &gameObject());
    // The skin is instantiated under an inactive holder because only its theme data is wanted; the
    // holder is destroyed once the two note prefabs have been taken.
    holder.SetActive(false);
    engine::GameObject* skin = load->result() ? load->result()->Instantiate(&holder) : nullptr;
    const NoteThemeData* theme = skin ? skin->GetComponent<NoteThemeData>() : nullptr;
    if (theme && theme->Problem().empty()) {
      boxSquarePrefab = theme->shortNote;
      boxSquareLongPrefab = theme->longNote;
      skinLoaded = true;
    } else {
      engine::Log().error(kMissingSkinError);
    }
    engine::Destroy(&holder);
  }
  MapData* map = mapData.get();
  // Without a loaded skin the map's notes are used, each only if the map names one; an empty name
  // leaves the prefab as it was.
  if (!skinLoaded) {
    if (map && !map->shortNote.empty()) boxSquarePrefab = map->shortNote;
    if (map && !map->longNote.empty()) boxSquareLongPrefab = map->longNote;
  }
  // Depends on the choice and not on skinLoaded, so the map's notes get the chosen colour too when
  // they stand in for a skin that failed to load.
  if (chosen) {
    const engine::Color colour = ClampedColour(ProgressPrefs::GetNoteColor(id));
    boxSquarePrefab = TintedNoteTemplate(boxSquarePrefab, colour);
    boxSquareLongPrefab = TintedNoteTemplate(boxSquareLongPrefab, colour);
  }
  // The map's own line is not drawn: the template of the mode's line is the default one.
  if (engine::GameObject* placed = map ? map->tapArea.get() : nullptr; placed && placed->parent())
    placed->SetActive(false);
  gDefaultTapArea = nullptr;
  engine::GameObject* line = engine::Engine::Get().templates().Instantiate(defaultTapAreaTemplate, &gameObject());
  if (!line) {
    engine::Log().error("Shooting: no tap-line template \"{}\"", defaultTapAreaTemplate);
    OnTapAreaChanged();
    co_return;
  }
  line->transform().SetPosition({0, tapAreaPosY, 0});
  line->transform().SetEulerAngles({0, 0, 0});
  tTapArea = line;
  // Inactive, the line still serves as a position: PlaceGun and the autoplayer read its height
  // through tTapArea.
  line->SetActive(false);
  tapLineRenderer = line->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (engine::SpriteRenderer* sprite = tapLineRenderer.get())
    engine::tween::NewSequence()
        .Append(engine::tween::Fade(*sprite, kLineLowAlpha, kLineFadeSeconds))
        .Append(engine::tween::Fade(*sprite, 1.0f, kLineFadeSeconds))
        .SetLoops(-1)
        .SetTarget(*line);
  if (MusicController* music = musicController.get()) music->Add(line);
  OnTapAreaChanged();
}

// The gun -----------------------------------------------------------------------------------------

GunController* ShottingGameController::PlaceGun(const std::string& gunId) {
  const GunTemplate* found = gunsConfig.GetGunByID(gunId);
  engine::GameObject* container = gunContainerTrans.get();
  if (!found || !container) {
    engine::Log().error("Shooting: no gun '{}' (the guns are: {}); the song plays without one", gunId,
                        gunsConfig.KnownIds());
    return nullptr;
  }
  GunController& placed = BuildGun(*container, *found);
  placed.transform().SetPosition({0, 0, 0});
  placed.transform().SetLocalScale({1, 1, 1});
  // The sight moves before the firing of the same frame.
  placed.SetUpdateOrder(kUpdateOrder - 1);
  gun = &placed;
  GunController::ins = &placed;  // the sight tests read it before the gun's first frame
  // Only the sight's height changes, and only if the line exists by now; x and z stay as the gun
  // was built.
  if (engine::GameObject* sight = placed.gunSightTrans.get(); sight && tTapArea.get()) {
    const engine::Vec3 p = sight->transform().position();
    sight->transform().SetPosition({p.x, tTapArea->transform().position().y, p.z});
  }
  const float size = mainCamera.get() ? mainCamera->orthographicSize : 0.0f;
  // A camera size of 9.6 gives limits of ±4.8. Without a camera, or with size 0, the gun keeps the
  // limits it was built with.
  if (size > 0) placed.SetGunPosXConfig(-0.5f * size, 0.5f * size);
  if (GameUI* hud = GetGameUI()) hud->gun = &placed.gameObject();
  return &placed;
}

void ShottingGameController::ShowGun(bool shown) {
  if (GunController* g = gun.get()) g->gameObject().SetActive(shown);
}

engine::Routine ShottingGameController::LoadSongRoutine(SongPtr song) {
  engine::Routine base = GameController::LoadSongRoutine(song);
  // The base loading has to finish first, since the map is read below and PlaceGun uses the tap
  // line and the camera.
  co_await std::move(base);
  // Whoever fills gunsConfig beforehand must also set gunsConfigLoaded, or the loaded
  // configuration replaces it here.
  if (!gunsConfigLoaded) {
    gunsConfig = GunsConfig::Load();
    gunsConfigLoaded = true;
  }
  if (!PlaceGun(ProgressPrefs::currentGunId())) co_return;
  const MapData* map = mapData.get();
  const bool intro = map && !map->listStartAnimation.empty();
  ShowGun(false);
  engine::Handle<ShottingGameController> self = this;
  // The gun is hidden at once and decided on one frame time later: shown without an intro, kept
  // hidden with one until OnIntroFinished. The handle covers a controller destroyed in the
  // meantime.
  engine::tween::DelayedCall(engine::GameTime().deltaTime, [self, intro] {
    if (ShottingGameController* c = self.get()) c->ShowGun(!intro);
  }).SetTarget(*this);
}

void ShottingGameController::OnIntroFinished() {
  // Shown before the base step, so the gun is already active when the base class goes on from the
  // intro.
  ShowGun(true);
  GameController::OnIntroFinished();
}

}  // namespace game

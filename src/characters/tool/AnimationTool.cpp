/*
 * Carries out the operations that animation clips and scripts ask for by name. OnMessage hands
 * each message to Dispatch, which matches the name, reads the argument as the type that operation
 * takes and calls the method. Operations look up the controller, stage or service they need during
 * the call itself and return quietly when it is absent, so a clip may run outside a battle.
 * Arguments that can't be used are reported through Warn, once per tool for the same message and
 * reason. Health changes meet in ApplyHealth and costume changes in ChangeCostumeOf, which keep
 * the shared rules in one place.
 */
#include "characters/tool/AnimationTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "battle/camera/CameraRules.h"
#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "battle/health/PlayerHealth2.h"
#include "battle/lose/PreGameOverController.h"
#include "battle/score/ScoreRules.h"
#include "characters/tool/TextGameLink.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/views/Activities.h"
#include "frame/views/GameActivityCenter.h"
#include "frame/views/LevelController.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/HiddenArt.h"
#include "songdata/maps/MapData.h"

namespace game {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Reads the whole text as one finite number, or gives nothing. " +1.5 " gives 1.5, while "1.5x",
// an empty text, "inf" and "nan" are refused.
std::optional<float> ParseFloat(std::string_view s) {
  s = Trim(s);
  // std::from_chars accepts a minus sign but no leading plus, so the plus is taken off first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The limits of int are exact in a double, so the cast after the clamp stays in range. An infinity
// clamps to a limit, but a NaN would pass through the clamp, so callers must rule it out.
int ClampToInt(double v) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(v, lo, hi));
}

GameController* Controller() { return GameController::THIS.get(); }

MapData* Stage() {
  GameController* gc = Controller();
  MapData* map = gc ? gc->mapData.get() : nullptr;
  // A map already marked for destruction counts as no stage, so operations don't change something
  // that is about to go.
  return map && !map->gameObject().destroyPending() ? map : nullptr;
}

bool Swapped() {
  const LevelController* level = LevelController::ins.get();
  // Without a level controller the sides count as not swapped.
  return level && level->isSwapCharacter;
}

// Gives null both for a missing character and for one whose object is being destroyed, so callers
// need one test only.
Character* Live(Character* c) { return c && !c->gameObject().destroyPending() ? c : nullptr; }

/// The character art named "<folder>/<id>", or "<id>" in "chars"; none when it is missing or
/// broken.
std::optional<CharacterArt> ArtNamed(const std::string& name) {
  // Loading needs the render system's texture cache, so without a render system no art can be
  // found.
  if (name.empty() || !engine::RenderSystem::Exists()) return std::nullopt;
  // The last slash divides folder from id: "a/b/c" gives folder "a/b" and id "c", and a plain "c"
  // is looked for in "chars".
  const auto slash = name.rfind('/');
  const std::string folder = slash == std::string::npos ? "chars" : name.substr(0, slash);
  const std::string id = slash == std::string::npos ? name : name.substr(slash + 1);
  CharacterArt art = LoadCharacterArt(engine::RenderSystem::Get().textures(), id, folder);
  if (art.missing || !art.controller) return std::nullopt;
  return art;
}

/// A costume change: the character wears `art`, the health bar shows its icons at once, and the
/// pixels of what it wore before go unless something shown still draws with them (the old sheet
/// would otherwise stay for the rest of the song). Nothing without a controller.
void ChangeCostumeOf(Character* character, const CharacterArt& art) {
  if (!art.controller) return;
  Character* c = Live(character);
  if (!c) return;
  // Must be collected before the change; afterwards the object no longer draws with the old art
  // and it could not be found from here.
  const std::vector<engine::TexturePtr> worn = ArtDrawnBy(c->gameObject());
  ChangeCostume(*c, art);
  if (GameController* gc = Controller()) gc->RedrawHealthBar();
  // Comes last, after the character and the health bar have both been updated, since art still
  // being drawn at this moment is kept.
  LetArtGoUnlessShown(worn);
}

/// An art of a bare controller (the icons and clips the character has stay where it has none).
CharacterArt ArtOf(const engine::AnimatorControllerPtr& controller) {
  CharacterArt art;
  art.controller = controller;
  return art;
}

/// The health rule shared by the tool's three health operations: nothing in the modes that
/// ignore the tool, for a non-finite amount or without a battle; else DecreaseHP(-amount)
/// with the stage's floor.
void ApplyHealth(float amount) {
  // The mode test is not made here: the three health operations call HealthIgnored before they
  // come to this point.
  GameController* gc = Controller();
  if (!gc) return;
  if (!std::isfinite(amount)) {
    engine::Log().warn("Animation tool: ignored a non-finite health amount ({})", amount);
    return;
  }
  const MapData* map = Stage();
  // The sign turns because the controller counts damage as positive: a gain of 5 goes in as -5 and
  // a loss of 5 as 5. Without a stage the floor is 0.
  gc->DecreaseHP(-amount, map ? static_cast<float>(map->minHPRemainWhenEnemyDamage) : 0.0f);
}

// Without a level controller nothing is ignored.
bool HealthIgnored() {
  const LevelController* level = LevelController::ins.get();
  return level && level->IsIgnoreHealthChangeFromTool();
}

MapDataConfig::Values DifficultyValues(const GameController& gc, const MapData* map) {
  // Without a stage a default config stands in, so the reset operations still have values to work
  // from.
  const MapDataConfig config = map ? map->mapDataConfig : MapDataConfig{};
  return config.For(static_cast<DifficultMode>(gc.gameDifficultMode()));
}

}  // namespace

// Splits at the one colon the text must have: "1:2" gives "1" and "2", while "12" and "1:2:3" give
// nothing. Either half may be empty, as in ":2". The halves are views into `text` and must not
// outlive it.
std::optional<std::pair<std::string_view, std::string_view>> SplitTwo(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) return std::nullopt;
  return std::pair{text.substr(0, colon), text.substr(colon + 1)};
}

// Both halves must be numbers; one bad half refuses the whole text, so no operation runs with half
// its values.
std::optional<std::pair<float, float>> ParseTwoFloats(std::string_view text) {
  const auto parts = SplitTwo(text);
  if (!parts) return std::nullopt;
  const auto a = ParseFloat(parts->first), b = ParseFloat(parts->second);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// The fraction is dropped towards zero: 7 x 0.5 = 3.5 gives 3, and -7 x 0.5 gives -3. The product
// is made in double and then clamped, so a large score can't wrap round. The ratio must not be
// NaN.
int ScaledScore(int score, float ratio) { return ClampToInt(std::trunc(static_cast<double>(score) * ratio)); }

// Adding in double avoids int overflow: 2147483647 + 1 clamps back to 2147483647.
int AddedScore(int score, int n) { return ClampToInt(static_cast<double>(score) + n); }

// ---- Characters and stage ---------------------------------------------------------------

Character* AnimationTool::PlayerSide() {
  MapData* map = Stage();
  if (!map) return nullptr;
  // "My" side follows the swap: with swapped characters the player's side is the map's opPlayer.
  // OpponentSide mirrors this, so the two must be changed together.
  return Live(Swapped() ? map->opPlayer.get() : map->myPlayer.get());
}

Character* AnimationTool::OpponentSide() {
  MapData* map = Stage();
  if (!map) return nullptr;
  return Live(Swapped() ? map->myPlayer.get() : map->opPlayer.get());
}

// The partner is the same character whether or not the sides are swapped.
Character* AnimationTool::Partner() {
  MapData* map = Stage();
  return map ? Live(map->partnerPlayer.get()) : nullptr;
}

void AnimationTool::ChangeMyPlayer(const CharacterArt& art) { ChangeCostumeOf(PlayerSide(), art); }
void AnimationTool::ChangeOpponentPlayer(const CharacterArt& art) { ChangeCostumeOf(OpponentSide(), art); }
void AnimationTool::ChangePartnerPlayer(const CharacterArt& art) { ChangeCostumeOf(Partner(), art); }
// The bare controller forms wrap it in an art without icons and go the same way as a full costume;
// a null controller is dropped in ChangeCostumeOf.
void AnimationTool::ChangeMyPlayer(const engine::AnimatorControllerPtr& c) { ChangeMyPlayer(ArtOf(c)); }
void AnimationTool::ChangeOpponentPlayer(const engine::AnimatorControllerPtr& c) { ChangeOpponentPlayer(ArtOf(c)); }
void AnimationTool::ChangePartnerPlayer(const engine::AnimatorControllerPtr& c) { ChangePartnerPlayer(ArtOf(c)); }

// Hands the object to the map, which makes the change; null objects and those being destroyed are
// ignored.
void AnimationTool::ChangeMyPlayerInMap(engine::GameObject* object) {
  if (MapData* map = Stage(); map && object && !object->destroyPending()) map->ChangeMyPlayerInMap(object);
}

void AnimationTool::ChangeMyPlayerInMap(std::string_view childName) {
  // The name is looked up under the stage's own object, and the result goes through the object
  // form, so a null result is ignored there.
  if (MapData* map = Stage(); map && !childName.empty()) ChangeMyPlayerInMap(map->gameObject().Find(childName));
}

void AnimationTool::ChangeOpPlayerInMap(engine::GameObject* object) {
  if (MapData* map = Stage(); map && object && !object->destroyPending()) map->ChangeOpPlayerInMap(object);
}

void AnimationTool::ChangeOpPlayerInMap(std::string_view childName) {
  if (MapData* map = Stage(); map && !childName.empty()) ChangeOpPlayerInMap(map->gameObject().Find(childName));
}

void AnimationTool::ChangePartnerInMap(engine::GameObject* object) {
  if (MapData* map = Stage(); map && object && !object->destroyPending()) map->ChangePartnerInMap(object);
}

void AnimationTool::FocusCharacter(int who) {
  GameController* gc = Controller();
  if (!gc) return;
  // 0 is the partner, 1 the player's side and any other number the opponent's side. When the
  // chosen character is missing the camera is not told anything and its focus stays as it was.
  Character* target = who == 0 ? Partner() : who == 1 ? PlayerSide() : OpponentSide();
  if (target) gc->FocusCharacter(target);
}

void AnimationTool::LockFocusCharacter() {
  if (GameController* gc = Controller()) gc->LockFocusCharacter();
}

void AnimationTool::UnlockFocusCharacter() {
  if (GameController* gc = Controller()) gc->UnlockFocusCharacter();
}

void AnimationTool::FocusSceneObject(engine::GameObject* object) {
  if (GameController* gc = Controller(); gc && object && !object->destroyPending()) gc->FocusObject(object);
}

void AnimationTool::UnFocusSceneObjectIn(float seconds) {
  // The time must be finite; infinity can't be used to hold the focus for good.
  if (GameController* gc = Controller(); gc && std::isfinite(seconds)) gc->SetTimeCameraFocusObject(seconds);
}

void AnimationTool::ChangeTapArea(const std::string& templateName) {
  if (GameController* gc = Controller(); gc && !templateName.empty()) gc->ChangeTapArea(templateName);
}

void AnimationTool::MappingNote(const NoteMappingData* mapping) {
  MapData* map = Stage();
  // Adds the rules to the mapping the stage already has; a stage without one ignores the call.
  if (map && mapping && map->noteMappingData) map->noteMappingData->AddRuntimeRules(*mapping);
}

// ---- Camera and screen ------------------------------------------------------------------

void AnimationTool::SetMapZoom(std::string_view text) {
  GameController* gc = Controller();
  if (!gc) return;
  const auto v = ParseTwoFloats(text);
  if (!v) return Warn("SetMapZoom", "\"" + std::string(text) + "\" is not zoom:seconds");
  // A zoom of -1 would shrink the stage to nothing; the stage keeps its scale instead.
  if (const auto scale = MapZoomScale(gc->baseMapScale, v->first); scale && *scale <= 0)
    return Warn("SetMapZoom", "\"" + std::string(text) + "\" would shrink the stage to nothing");
  // A negative time is taken as 0, so "0.5:-2" asks for a zoom of 0.5 in 0 seconds.
  gc->SetMapZoom(v->first, std::max(0.0f, v->second));
}

void AnimationTool::SetCameraZoom(std::string_view text) {
  GameController* gc = Controller();
  if (!gc) return;
  const auto v = ParseTwoFloats(text);
  if (!v) return Warn("SetCameraZoom", "\"" + std::string(text) + "\" is not zoom:seconds");
  gc->SetCameraZoom(v->first, std::max(0.0f, v->second));
}

// The shared path of the three shakes: checks that the text has two halves and passes them on as
// text to the controller method given in `shake`. `op` serves only to name the operation in the
// warning.
void AnimationTool::Shake(std::string_view op, std::string_view text,
                          void (GameController::*shake)(std::string_view, std::string_view)) {
  GameController* gc = Controller();
  if (!gc) return;
  const auto parts = SplitTwo(text);
  if (!parts) return Warn(op, "\"" + std::string(text) + "\" is not stage:camera");
  (gc->*shake)(parts->first, parts->second);
}

void AnimationTool::ScreenShakePosition(std::string_view text) {
  Shake("ScreenShakePosition", text, &GameController::ScreenShakePosition);
}
void AnimationTool::ScreenShakeRotation(std::string_view text) {
  Shake("ScreenShakeRotation", text, &GameController::ScreenShakeRotation);
}
void AnimationTool::ScreenShakeScale(std::string_view text) { Shake("ScreenShakeScale", text, &GameController::ScreenShakeScale); }

// ---- Health, score and rules ------------------------------------------------------------

void AnimationTool::ChangeMainPlayerHealth(int amount) {
  GameController* gc = Controller();
  if (!gc || HealthIgnored()) return;
  // Only damage is scaled, and the result loses its fraction to stay a whole amount: -5 at a ratio
  // of 0.5 is -2.5, applied as -2. A gain of 5 stays 5.
  const float value = amount < 0 ? std::trunc(static_cast<float>(amount) * gc->heroDamageReceivedRatio)
                                 : static_cast<float>(amount);
  ApplyHealth(value);
}

void AnimationTool::ChangeMainPlayerHealth(float amount) {
  GameController* gc = Controller();
  if (!gc || HealthIgnored()) return;
  // Unlike the int form this keeps the fraction: -5 at a ratio of 0.5 takes 2.5.
  ApplyHealth(amount < 0 ? amount * gc->heroDamageReceivedRatio : amount);
}

void AnimationTool::ChangeHeroHealth(float amount) {
  GameController* gc = Controller();
  if (!gc || HealthIgnored()) return;
  const bool swapped = Swapped();
  // The ratio applies to whatever ends up as damage once the sides are taken into account, so this
  // test must come before the sign is turned below. Swapped, with a ratio of 0.5, an amount of 4
  // becomes 2, then -2, and takes 2 health; an amount of -4 is not scaled and gives 4 back.
  if ((!swapped && amount < 0) || (swapped && amount > 0)) amount *= gc->heroDamageReceivedRatio;
  if (swapped) amount = -amount;
  ApplyHealth(amount);
  // Done after the health change, so a reason recorded by then is cleared as well.
  if (PreGameOverController* pre = PreGameOverController::Instance.get()) pre->gameOverReason = GameOverReason::NONE;
}

void AnimationTool::SetPlayerHealth2(int value) {
  if (!Controller()) return;
  // SetHP takes the new value itself, while ChangePlayerHealth2 passes on a difference.
  if (PlayerHealth2* health = PlayerHealth2::ins.get()) health->SetHP(value);
}

void AnimationTool::ChangePlayerHealth2(int delta) {
  if (!Controller()) return;
  if (PlayerHealth2* health = PlayerHealth2::ins.get()) health->Change(delta);
}

void AnimationTool::AddGameScore(int n) {
  // The controller is given the new total, not the points added.
  if (GameController* gc = Controller()) gc->updateScore(AddedScore(gc->score, n));
}

// The float form multiplies where the int form adds: from a score of 1000, a ratio of 1.5 gives
// 1500 and an int of 2 gives 1002.
void AnimationTool::AddGameScore(float ratio) {
  GameController* gc = Controller();
  if (!gc) return;
  // Stops NaN and infinity here, because ScaledScore can't turn a NaN into an int.
  if (!std::isfinite(ratio)) {
    engine::Log().warn("Animation tool: ignored a non-finite score ratio ({})", ratio);
    return;
  }
  // Worked out only to tell whether to warn; ScaledScore truncates the same way and does the
  // clamping itself.
  const double product = std::trunc(static_cast<double>(gc->score) * ratio);
  if (product > std::numeric_limits<int>::max() || product < std::numeric_limits<int>::min())
    engine::Log().warn("Animation tool: score {} x {} is out of range; clamped", gc->score, ratio);
  gc->updateScore(ScaledScore(gc->score, ratio));
}

void AnimationTool::ChangeHPReduceWhenMissNote(float damage) {
  if (GameController* gc = Controller(); gc && std::isfinite(damage)) gc->SetDamageReceivedWhenMissNote(damage);
}

void AnimationTool::ResetHPReduceWhenMissNote() {
  GameController* gc = Controller();
  if (!gc) return;
  // The value is worked out again from the stage's config for the current difficulty and the
  // global miss damage, so no earlier value has to be remembered when a clip changes it.
  const auto v = DifficultyValues(*gc, Stage());
  gc->SetDamageReceivedWhenMissNote(MissDamage(v.damageReceivedWhenMissNote, static_cast<float>(GameConfig::missDamage)));
}

void AnimationTool::ChangeHPReduceWhenPressWrongNote(float damage) {
  if (GameController* gc = Controller(); gc && std::isfinite(damage)) gc->SetDamageReceivedWhenPressWrongNote(damage);
}

void AnimationTool::ResetHPReduceWhenPressWrongNote() {
  GameController* gc = Controller();
  if (!gc) return;
  // The stage is fetched once because it serves twice: for the difficulty values and for its own
  // wrong-press amount, passed as -1 when there is no stage.
  const MapData* map = Stage();
  const auto v = DifficultyValues(*gc, map);
  gc->SetDamageReceivedWhenPressWrongNote(
      WrongPressDamage(v.damageReceivedWhenPressWrongNote, map ? static_cast<float>(map->hpReduceWhenPressWrong) : -1.0f,
                       static_cast<float>(GameConfig::missDamage)));
}

void AnimationTool::ChangeHpBonusByLongNoteRatio(float ratio) {
  if (GameController* gc = Controller(); gc && std::isfinite(ratio)) gc->SetHpBonusByLongNoteRatio(ratio);
}

void AnimationTool::ResetHpBonusByLongNoteRatio() {
  // Goes back to the global config value; neither stage nor difficulty has a say here, unlike the
  // two damage resets.
  if (GameController* gc = Controller()) gc->SetHpBonusByLongNoteRatio(GameConfig::longNoteHealthBonusRatio);
}

void AnimationTool::ChangeHealthIncreaseRatio(float ratio) {
  GameController* gc = Controller();
  // The health bar belongs to the controller and may be absent even during a battle, so both are
  // tested.
  if (HealthBar* bar = gc ? gc->healthBar.get() : nullptr; bar && std::isfinite(ratio)) bar->ChangeHealthIncreaseRatio(ratio);
}

void AnimationTool::ResetHealthIncreaseRatio() {
  GameController* gc = Controller();
  if (HealthBar* bar = gc ? gc->healthBar.get() : nullptr) bar->ResetHealthIncreaseRatio();
}

void AnimationTool::ChangeMinHPRemainWhenEnemyDamage(int minimum) {
  // Stored on the stage, where ApplyHealth reads it at each change, so it counts from the tool's
  // next health operation and is gone with the stage.
  if (MapData* map = Stage()) map->minHPRemainWhenEnemyDamage = minimum;
}

// ---- Flow, sound and others -------------------------------------------------------------

void AnimationTool::NextLevel() {
  if (GameController* gc = Controller()) gc->NextLevel();
}

void AnimationTool::GoToHome() {
  if (GameController* gc = Controller()) gc->GoToHome();
}

void AnimationTool::PlaySound(const std::string& name) {
  AudioManager2* audio = AudioManager2::Instance();
  // Sound needs only the audio manager, so this works without a battle.
  if (!audio || name.empty()) return;
  engine::AudioClipPtr clip = audio->LoadClip(AudioChannel::SFX, name, "");
  if (!clip) return Warn("PlaySound", "no clip \"" + name + "\"");
  audio->PlaySFX(clip);
}

void AnimationTool::PlayBGMusic(const std::string& name) {
  AudioManager2* audio = AudioManager2::Instance();
  if (!audio) return;
  // An empty name is the way to stop the music, not a mistake, so it gives no warning.
  if (name.empty()) return audio->StopBGM();
  // A bare name is looked up under "Audio/": "boss" becomes "Audio/boss", while "Music/boss"
  // already has a folder and is used as it stands.
  engine::AudioClipPtr clip = audio->LoadClipAt(name.find('/') == std::string::npos ? "Audio/" + name : name);
  if (!clip) return Warn("PlayBGMusic", "no clip \"" + name + "\"");
  audio->PlayBGMusic(clip, true);
}

void AnimationTool::FireActionEvent(const ActionEvent& event) {
  // Events are pushed only while there is a battle, although the activity centre itself doesn't
  // depend on the controller here.
  if (!Controller()) return;
  if (GameActivityCenter* center = GameActivityCenter::Instance()) {
    engine::Log().info("Animation tool: action event \"{}\" pushed", event.eventId);
    center->PushActivity(std::make_shared<ActionEventActivity>(event));
  }
}

void AnimationTool::ChangeListSongWeekStoryMode(std::string_view text) {
  LevelController* level = LevelController::ins.get();
  if (!level || !level->IsStoryMode()) return;
  level->ChangeListSongWeek(text);
  // Set after the list has been changed, so whoever acts on the flag finds the new list.
  level->needUpdateListSong = true;
}

void AnimationTool::ShowTextGameController(int seconds) {
  if (!Controller()) return;
  if (TextGameLink* wordGame = TextGameLink::Current()) wordGame->Play(seconds);
}

// ---- Messages ---------------------------------------------------------------------------

void AnimationTool::Warn(std::string_view message, std::string_view why) {
  // The key joins message and reason, so a clip that loops over the same bad call logs it once,
  // while another bad text for the same operation still gets its own line.
  std::string key(message);
  key += '|';
  key += why;
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(std::move(key));
  engine::Log().warn("Animation tool on '{}': {}: {}", gameObject().name(), message, why);
}

namespace {

/// What a call carries, read the same from a frame event and from a written call.
struct Argument {
  // Null for a written call. `raw` is only a reference, so an Argument must not outlive the value
  // it was made from.
  const engine::AnimationEvent* event = nullptr;
  const std::any& raw;

  // A frame event has an int field in any case, so this comes back empty only for a written call
  // of another type.
  std::optional<int> Int() const {
    if (event) return event->intParameter;
    if (auto* v = std::any_cast<int>(&raw)) return *v;
    return std::nullopt;
  }
  std::optional<float> Float() const {
    if (event) return event->floatParameter;
    // std::any_cast needs the exact type and converts nothing: a written 2 is an int and is
    // refused where a float is needed, while 2.0 and 2.0f both work.
    if (auto* v = std::any_cast<float>(&raw)) return *v;
    if (auto* v = std::any_cast<double>(&raw)) return static_cast<float>(*v);
    return std::nullopt;
  }
  /// A float form wins: a written float, or a frame event with its float set.
  bool IsFloat() const { return event ? event->floatParameter != 0 : raw.type() == typeid(float) || raw.type() == typeid(double); }
  std::optional<std::string> Text() const {
    if (event) return event->stringParameter;
    if (auto* v = std::any_cast<std::string>(&raw)) return *v;
    if (auto* v = std::any_cast<engine::AssetName>(&raw)) return v->name;
    // A string literal put into a std::any is held as const char*, so that type is tried as well
    // as std::string.
    if (auto* v = std::any_cast<const char*>(&raw)) return std::string(*v);
    return std::nullopt;
  }
  engine::GameObject* Object() const {
    if (auto* v = std::any_cast<engine::GameObject*>(&raw)) return *v;
    return nullptr;
  }
  // Tests the type, not the pointer: a null object still counts as an object and is not retried as
  // a name. A frame event never counts, so it always goes by its text.
  bool HasObject() const { return raw.type() == typeid(engine::GameObject*); }
};

}  // namespace

bool AnimationTool::OnMessage(std::string_view message, const std::any& raw) {
  const bool handled = Dispatch(message, raw);
  // The script's moments, with the song time they came at (scripts are sparse).
  if (const GameController* gc = Controller(); handled && gc)
    engine::Log().info("Animation tool: {} at {:.2f} s of the song", message, gc->MusicTime());
  return handled;
}

bool AnimationTool::Dispatch(std::string_view message, const std::any& raw) {
  // The pointer form of any_cast gives null rather than throwing when the value isn't a frame
  // event; that null marks a written call throughout.
  const Argument a{std::any_cast<engine::AnimationEvent>(&raw), raw};
  auto wrong = [&](const char* kind) {
    Warn(message, std::string("needs ") + kind);
    // A bad argument still counts as handled, because the name did belong to the tool.
    return true;
  };
  auto withInt = [&](auto&& op) { return a.Int() ? (op(*a.Int()), true) : wrong("an int"); };
  auto withFloat = [&](auto&& op) { return a.Float() ? (op(*a.Float()), true) : wrong("a float"); };
  auto withText = [&](auto&& op) { return a.Text() ? (op(*a.Text()), true) : wrong("a text"); };
  auto none = [&](auto&& op) { return op(), true; };
  // Loads the art by name before calling the operation, so a missing or broken one leaves the
  // character dressed as it was.
  auto controller = [&](auto&& op) {
    return withText([&](const std::string& name) {
      if (std::optional<CharacterArt> art = ArtNamed(name)) op(*art);
      else Warn(message, "no animation controller \"" + name + "\"");
    });
  };
  auto objectOrText = [&](auto&& byObject, auto&& byName) {
    // The object is tried first; only a call that carries none is read as the name of one.
    if (a.HasObject()) return byObject(a.Object()), true;
    return withText(byName);
  };

  if (message == "ChangeMyPlayer") return controller([&](auto& c) { ChangeMyPlayer(c); });
  if (message == "ChangeOpponentPlayer") return controller([&](auto& c) { ChangeOpponentPlayer(c); });
  if (message == "ChangePartnerPlayer") return controller([&](auto& c) { ChangePartnerPlayer(c); });
  if (message == "ChangeMyPlayerInMap")
    return objectOrText([&](engine::GameObject* o) { ChangeMyPlayerInMap(o); },
                        [&](const std::string& n) { ChangeMyPlayerInMap(std::string_view(n)); });
  if (message == "ChangeOpPlayerInMap")
    return objectOrText([&](engine::GameObject* o) { ChangeOpPlayerInMap(o); },
                        [&](const std::string& n) { ChangeOpPlayerInMap(std::string_view(n)); });
  if (message == "ChangePartnerInMap")
    return objectOrText([&](engine::GameObject* o) { ChangePartnerInMap(o); }, [&](const std::string& n) {
      // This operation has no form that takes a name, so the child is looked up here and passed on
      // as an object.
      if (MapData* map = Stage(); map && !n.empty()) ChangePartnerInMap(map->gameObject().Find(n));
    });
  if (message == "FocusCharacter") return withInt([&](int v) { FocusCharacter(v); });
  if (message == "LockFocusCharacter") return none([&] { LockFocusCharacter(); });
  if (message == "UnlockFocusCharacter") return none([&] { UnlockFocusCharacter(); });
  if (message == "FocusSceneObject")
    return objectOrText([&](engine::GameObject* o) { FocusSceneObject(o); }, [&](const std::string& n) {
      if (MapData* map = Stage(); map && !n.empty()) FocusSceneObject(map->gameObject().Find(n));
    });
  if (message == "UnFocusSceneObjectIn") return withFloat([&](float v) { UnFocusSceneObjectIn(v); });
  if (message == "ChangeTapArea") return withText([&](const std::string& n) { ChangeTapArea(n); });
  if (message == "MappingNote") {
    // A mapping comes in a written call, shared or as a plain pointer. A text can't be turned into
    // one, so it ends in the warning below.
    if (auto* m = std::any_cast<std::shared_ptr<const NoteMappingData>>(&raw)) return MappingNote(m->get()), true;
    if (auto* m = std::any_cast<const NoteMappingData*>(&raw)) return MappingNote(*m), true;
    return withText([&](const std::string& n) { Warn(message, "no note mapping \"" + n + "\""); });
  }
  if (message == "SetMapZoom") return withText([&](const std::string& t) { SetMapZoom(t); });
  if (message == "SetCameraZoom") return withText([&](const std::string& t) { SetCameraZoom(t); });
  if (message == "ScreenShakePosition") return withText([&](const std::string& t) { ScreenShakePosition(t); });
  if (message == "ScreenShakeRotation") return withText([&](const std::string& t) { ScreenShakeRotation(t); });
  if (message == "ScreenShakeScale") return withText([&](const std::string& t) { ScreenShakeScale(t); });
  if (message == "ChangeMainPlayerHealth") {
    // The type picks the rounding: a frame event with float -2.5 takes the float form, and one
    // with float 0 and int -10 takes the int form.
    if (a.IsFloat()) return withFloat([&](float v) { ChangeMainPlayerHealth(v); });
    return withInt([&](int v) { ChangeMainPlayerHealth(v); });
  }
  if (message == "ChangeHeroHealth") {
    // There is only a float operation here, so an int is widened instead of being refused by
    // withFloat. For a frame event this is the case when its float is 0.
    if (!a.IsFloat() && a.Int()) return ChangeHeroHealth(static_cast<float>(*a.Int())), true;
    return withFloat([&](float v) { ChangeHeroHealth(v); });
  }
  if (message == "SetPlayerHealth2") return withInt([&](int v) { SetPlayerHealth2(v); });
  if (message == "ChangePlayerHealth2") return withInt([&](int v) { ChangePlayerHealth2(v); });
  if (message == "AddGameScore") {
    // Here the type changes the meaning, not just the precision: a frame event with float 0 and
    // int 50 adds 50, so a frame event can't multiply the score by 0.
    if (a.IsFloat()) return withFloat([&](float v) { AddGameScore(v); });
    return withInt([&](int v) { AddGameScore(v); });
  }
  if (message == "ChangeHPReduceWhenMissNote") return withFloat([&](float v) { ChangeHPReduceWhenMissNote(v); });
  if (message == "ResetHPReduceWhenMissNote") return none([&] { ResetHPReduceWhenMissNote(); });
  if (message == "ChangeHPReduceWhenPressWrongNote")
    return withFloat([&](float v) { ChangeHPReduceWhenPressWrongNote(v); });
  if (message == "ResetHPReduceWhenPressWrongNote") return none([&] { ResetHPReduceWhenPressWrongNote(); });
  if (message == "ChangeHpBonusByLongNoteRatio") return withFloat([&](float v) { ChangeHpBonusByLongNoteRatio(v); });
  if (message == "ResetHpBonusByLongNoteRatio") return none([&] { ResetHpBonusByLongNoteRatio(); });
  if (message == "ChangeHealthIncreaseRatio") return withFloat([&](float v) { ChangeHealthIncreaseRatio(v); });
  if (message == "ResetHealthIncreaseRatio") return none([&] { ResetHealthIncreaseRatio(); });
  if (message == "ChangeMinHPRemainWhenEnemyDamage") return withInt([&](int v) { ChangeMinHPRemainWhenEnemyDamage(v); });
  if (message == "NextLevel") return none([&] { NextLevel(); });
  if (message == "GoToHome") return none([&] { GoToHome(); });
  if (message == "PlaySound") return withText([&](const std::string& n) { PlaySound(n); });
  if (message == "PlayBGMusic") {
    // A written call without a value stops the music. This must be tested before withText, which
    // would warn that a text is needed.
    if (!raw.has_value()) return PlayBGMusic(""), true;
    return withText([&](const std::string& n) { PlayBGMusic(n); });
  }
  if (message == "FireActionEvent") {
    // A complete event is passed on as it is; a text becomes an event that has just this id.
    if (auto* e = std::any_cast<ActionEvent>(&raw)) return FireActionEvent(*e), true;
    return withText([&](const std::string& id) {
      if (id.empty()) Warn(message, "no action event");
      else FireActionEvent(ActionEvent{id});
    });
  }
  if (message == "ChangeListSongWeekStoryMode") return withText([&](const std::string& t) { ChangeListSongWeekStoryMode(t); });
  if (message == "ShowTextGameController") return withInt([&](int v) { ShowTextGameController(v); });
  // A frame event nobody answers is a fault of the clip; other messages may be another
  // component's.
  if (a.event) Warn(message, "is not an operation of the tool");
  // Tells OnMessage that the name isn't one of the tool's, so nothing is logged as done.
  return false;
}

}  // namespace game

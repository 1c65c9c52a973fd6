// The battle camera: the stage `background` slides so the singer (or a followed object) comes
// to the centre, the camera and the map zoom, and the map and the camera shake. Values from
// chart events and map animations are checked in battle/camera/CameraRules before they touch
// a transform.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/camera/CameraRules.h"
#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/config/GameConfig.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

// Two drivers compete for the stage: character focus, which slides it to a singer or back to the
// middle, and object focus, which slides it once and then sets its position on each update. While
// isFocusingObject is set, FocusCharacter returns at once, until UpdateFollowObject clears the
// flag. CheckFocusCharacterChange picks a singer from the note boxes and UpdateFocusSwitch picks
// one by elapsed time. Both go through FocusCharacter, so the lock held during StartZoomRoutine
// binds both. Zooms are worked out from stored base values, and shakes put back the pose recorded
// at their start.
constexpr float kStageMoveSeconds = 0.5f;

bool Lists(const std::vector<engine::Handle<Character>>& list, const Character* c) {
  return std::any_of(list.begin(), list.end(), [c](const auto& h) { return h.get() == c; });
}

// lastFocusChangeTime is stored from this clock, so it may only be compared with values from here.
float SceneClock() { return static_cast<float>(engine::GameTime().timeSinceLevelLoad); }

}  // namespace

void GameController::FocusCharacter(Character* character) {
  if (isFocusingObject) return;
  // Restarts the switch interval for every accepted request, including one that only recentres the
  // stage, so UpdateFocusSwitch counts from the latest move.
  focusTimer = 0;
  engine::GameObject* stage = background.get();
  if (!stage) return;
  engine::Transform& t = stage->transform();
  // The previous slide has to go first, or two tweens would write the same transform.
  engine::tween::Kill(t);
  // With no character, or under the lock, only x returns to 0 and y stays where it is.
  // focusedCharacter is left alone, so it still names the last singer focused.
  if (!character || isFocusLocked) {
    engine::tween::MoveX(t, 0, kStageMoveSeconds).SetTarget(*stage);
    return;
  }
  focusedCharacter = engine::Handle<Character>(character);
  const MapData* map = mapData.get();
  // Stays null when the character is neither of the map's two main players; the right position is
  // then used.
  const Character* other = nullptr;
  if (map && character == map->myPlayer.get()) other = map->opPlayer.get();
  else if (map && character == map->opPlayer.get()) other = map->myPlayer.get();
  const float centreX = character->GetCenterPosition().x;
  const bool left = other && FocusUsesLeftPosition(centreX, other->GetCenterPosition().x);
  engine::Vec3 point = left ? character->GetLeftPosition() : character->GetRightPosition();
  // The side positions count only horizontally. A focus transform, if the character has one,
  // replaces the whole point, y included.
  point.y = 0;
  if (const engine::Transform* focus = character->GetFocusTransform()) point = focus->position();
  const engine::Vec3 now = t.position();
  const StageTarget target = StageTargetFor(now.x, now.y, point.x, point.y);
  engine::tween::Move(t, {target.x, target.y, 0}, kStageMoveSeconds).SetTarget(*stage);
}

void GameController::LockFocusCharacter() {
  isFocusLocked = true;
  FocusCharacter(nullptr);
}

// Moves nothing by itself: the stage stays put until the next focus request.
void GameController::UnlockFocusCharacter() { isFocusLocked = false; }

void GameController::UpdateFocusSwitch() {
  // An interval of 0 or less turns automatic switching off.
  if (focusSwitchInterval <= 0 || focusTimer <= focusSwitchInterval) return;
  const MapData* map = mapData.get();
  if (!map) {
    focusTimer = 0;
    return;
  }
  // Anyone other than myPlayer, including nobody, leads to myPlayer, so the first switch with no
  // focus goes to the player's side.
  const bool onPlayer = focusedCharacter.get() && focusedCharacter.get() == map->myPlayer.get();
  FocusCharacter(onPlayer ? map->opPlayer.get() : map->myPlayer.get());
}

void GameController::CheckFocusCharacterChange(BoxBase& box) {
  const MapData* map = mapData.get();
  if (!map) return;
  const Character* focused = focusedCharacter.get();
  // Recomputed on every call, because other paths such as UpdateFocusSwitch change
  // focusedCharacter without touching this flag.
  isFocusOnOpponent = focused && (focused == map->opPlayer.get() || Lists(map->opPlayers, focused));
  const float now = SceneClock();
  auto firstOf = [map](bool opponent, std::string_view tag) -> Character* {
    const std::vector<Character*> list = opponent ? map->GetOpPlayer(tag) : map->GetMyPlayer(tag);
    // A tag with no character gives null, which makes FocusCharacter bring the stage back to the
    // middle.
    return list.empty() ? nullptr : list.front();
  };
  const BoxBase* next = box.nextBox.get();
  const bool noPrevious = !box.previousBox;
  // The look-ahead matters only when the next box changes side or singer.
  const bool nextDiffers = next && (next->isOpponent != box.isOpponent || next->noteTag != box.noteTag);
  const float nextHeight = next ? next->transform().localPosition().y : 0;
  // The first box of a chain skips the timing test, so the opening focus is immediate. Later boxes
  // may move the focus early, towards the next box, if LookAheadAllowed accepts both the time
  // since the last change and the heights of the two boxes.
  if (noPrevious || (nextDiffers && LookAheadAllowed(now, lastFocusChangeTime, GameConfig::minFocusChangeTime,
                                                     nextHeight, box.transform().localPosition().y,
                                                     GameConfig::minFocusChangeGap))) {
    const bool side = next ? next->isOpponent : box.isOpponent;
    const std::string_view tag = next ? std::string_view(next->noteTag) : std::string_view(box.noteTag);
    isFocusOnOpponent = side;
    FocusCharacter(firstOf(side, tag));
    lastFocusChangeTime = now;
    return;
  }
  // From here the current box decides. No move is needed if the focused character shares its tag
  // with the first character found for the box and the side matches too.
  if (focused) {
    const std::vector<Character*> tagged = map->GetPlayer(box.noteTag);
    // Tags are compared rather than pointers, so the side check is what separates a player and an
    // opponent with the same tag.
    if (!tagged.empty() && focused->tag == tagged.front()->tag && isFocusOnOpponent == box.isOpponent) return;
  } else if (isFocusOnOpponent == box.isOpponent) {
    return;
  }
  // Keeps quick exchanges from jerking the stage. If the minimum were 1 second and the last change
  // came at 10.0, a box at 10.8 would be ignored and one at 11.2 would move the focus.
  if (now - lastFocusChangeTime > GameConfig::minFocusChangeTime) {
    FocusCharacter(firstOf(box.isOpponent, box.noteTag));
    lastFocusChangeTime = now;
    isFocusOnOpponent = box.isOpponent;
  }
}

void GameController::FocusObject(engine::GameObject* object) {
  engine::GameObject* stage = background.get();
  if (!object || !stage) {
    FocusCharacter(nullptr);
    return;
  }
  isFocusingObject = true;
  // Keeps UpdateFollowObject off the stage until the slide ends, also when a new object is chosen
  // in the middle of following another.
  isFollowingObject = false;
  focusObject = engine::Handle<engine::GameObject>(object);
  focusObjectTimer = 0;
  engine::Transform& t = stage->transform();
  engine::tween::Kill(t);
  const engine::Vec3 at = t.position();
  const engine::Vec3 obj = object->transform().position();
  // The stage shifts by the object's position negated: with the stage at x 2 and the object at x
  // 5, the target is -3, a shift of -5. An object that moves along with the stage therefore ends
  // at x 0.
  engine::tween::Move(t, {at.x - obj.x, at.y - obj.y, 0}, kStageMoveSeconds)
      .SetTarget(*stage)
      .OnComplete([this] {
        engine::GameObject* followed = focusObject.get();
        engine::GameObject* s = background.get();
        if (!isFocusingObject || !followed || !s) return;
        isFollowingObject = true;
        // Measured after the slide, so following starts without a jump. With the stage at x -3 and
        // the object at x 1 the offset is -4; when the object reaches x 2, the stage is set to -2.
        focusObjectOffset = s->transform().position() - followed->transform().position();
      });
}

// May be called before or after FocusObject, which resets the timer but not this limit. The limit
// returns to -1 when following ends, so it applies to one follow only.
void GameController::SetTimeCameraFocusObject(float seconds) {
  // NaN would fail the timer comparison and end the follow at once, while positive infinity would
  // never let it run out.
  if (!std::isfinite(seconds)) {
    engine::Log().warn("Camera focus time {} is not a number; ignored", seconds);
    return;
  }
  focusObjectTime = seconds;
}

void GameController::UpdateFollowObject(float dt) {
  if (!isFocusingObject || !isFollowingObject) return;
  engine::GameObject* followed = focusObject.get();
  engine::GameObject* stage = background.get();
  // Exactly -1 means no time limit. The timer advances only while following, so the opening slide
  // does not use up any of the time.
  const bool running = focusObjectTime == -1 || focusObjectTimer < focusObjectTime;
  if (followed && stage && running) {
    focusObjectTimer += dt;
    stage->transform().SetPosition(followed->transform().position() + focusObjectOffset);
    return;
  }
  // Reached when time runs out or when the object or the stage is gone. Clearing the flags hands
  // the stage back to FocusCharacter.
  isFocusingObject = isFollowingObject = false;
  focusObjectOffset = {};
  focusObjectTime = -1;
  focusObject = {};
  if (stage) {
    engine::tween::Kill(stage->transform());
    engine::tween::Move(stage->transform(), {0, 0, 0}, kStageMoveSeconds).SetTarget(*stage);
  }
}

void GameController::SetCameraZoom(float zoom, float seconds) {
  engine::Camera* camera = mainCamera.get();
  if (!camera) return;
  // Comes before the check, so even a refused request ends a zoom in progress.
  engine::tween::Kill(*camera);
  // Based on baseCameraSize rather than the current size, so repeated zooms do not compound.
  const std::optional<float> size = CameraZoomSize(baseCameraSize, zoom);
  if (!size || !std::isfinite(seconds)) {
    engine::Log().warn("Camera zoom {} over {} s refused; the camera keeps its size", zoom, seconds);
    return;
  }
  engine::tween::OrthoSize(*camera, *size, std::max(0.0f, seconds));
}

void GameController::SetMapZoom(float zoom, float seconds) {
  MapData* map = mapData.get();
  if (!map) return;
  engine::Transform& t = map->transform();
  const std::optional<float> scale = MapZoomScale(baseMapScale, zoom);
  if (!scale || !std::isfinite(seconds)) {
    engine::Log().warn("Map zoom {} over {} s refused; the map keeps its scale", zoom, seconds);
    return;
  }
  // Unlike the camera zoom, this kill follows the check, so a refused request leaves a running map
  // zoom alone.
  engine::tween::Kill(t);
  engine::tween::Scale(t, *scale, std::max(0.0f, seconds)).SetTarget(t.gameObject());
}

void GameController::ScreenShake(std::string_view mapSpec, std::string_view cameraSpec, bool position, bool rotation,
                                 bool scale) {
  MapData* map = mapData.get();
  engine::Camera* camera = mainCamera.get();
  // The index, 0 for the map and 1 for the camera, also goes into the tween id, so the two shake
  // and are stopped independently.
  engine::Transform* targets[2] = {map ? &map->transform() : nullptr, camera ? &camera->transform() : nullptr};
  const std::string_view specs[2] = {mapSpec, cameraSpec};
  for (int i = 0; i < 2; ++i) {
    engine::Transform* t = targets[i];
    const ShakeSpec spec = ParseShakeSpec(specs[i]);
    // Skips this target only: without a map, the camera can still shake.
    if (!t || !spec.Shakes()) continue;
    // A running shake of the same kind completes first (putting its target back), so the
    // values remembered below are the resting ones, not a point mid-shake.
    if (position) engine::tween::Kill(ShakeTweenId(i, ShakeKind::Position), true);
    if (rotation) engine::tween::Kill(ShakeTweenId(i, ShakeKind::Rotation), true);
    if (scale) engine::tween::Kill(ShakeTweenId(i, ShakeKind::Scale), true);
    const engine::Vec3 pos = t->localPosition(), rot = t->eulerAngles(), sc = t->localScale();
    // The callbacks hold a handle instead of the transform pointer, because the object may be
    // destroyed before the shake completes.
    engine::Handle<engine::GameObject> owner(&t->gameObject());
    if (position) {
      const std::string id = ShakeTweenId(i, ShakeKind::Position);
      engine::tween::ShakePosition(*t, spec.duration, spec.strength, 10, 90, true).SetId(id).OnComplete([owner, pos] {
        if (engine::GameObject* o = owner.get()) o->transform().SetLocalPosition(pos);
      });
    }
    if (rotation) {
      const std::string id = ShakeTweenId(i, ShakeKind::Rotation);
      engine::tween::ShakeRotation(*t, spec.duration, ShakeRotationDegrees(spec.strength), 10, 90, true)
          .SetId(id)
          .OnComplete([owner, rot] {
            if (engine::GameObject* o = owner.get()) o->transform().SetEulerAngles(rot);
          });
    }
    if (scale) {
      const std::string id = ShakeTweenId(i, ShakeKind::Scale);
      engine::tween::ShakeScale(*t, spec.duration, spec.strength, 10, 90, true).SetId(id).OnComplete([owner, sc] {
        if (engine::GameObject* o = owner.get()) o->transform().SetLocalScale(sc);
      });
    }
  }
}

void GameController::ScreenShakePosition(std::string_view m, std::string_view c) { ScreenShake(m, c, true, false, false); }
void GameController::ScreenShakeRotation(std::string_view m, std::string_view c) { ScreenShake(m, c, false, true, false); }
void GameController::ScreenShakeScale(std::string_view m, std::string_view c) { ScreenShake(m, c, false, false, true); }

engine::Routine GameController::StartZoomRoutine() {
  if (isStartZoomDone) co_return;
  // Set before the first suspension, so a second start finds it and leaves, even while the first
  // is still waiting.
  isStartZoomDone = true;
  LockFocusCharacter();
  SetCameraZoom(0.4f, 0);
  // Gives the 0.4 zoom a frame of its own before the next SetCameraZoom call kills its tween.
  co_await engine::NextFrame{};
  const MusicController* music = musicController.get();
  // A missing music controller passes a bpm of 0, so OpeningZoomSeconds must cope with that value.
  const float seconds = static_cast<float>(OpeningZoomSeconds(music ? music->bpm : 0));
  SetCameraZoom(0, seconds);
  auto wait = engine::Seconds(seconds);
  // The lock lasts as long as the zoom back, keeping the stage centred whatever focus requests
  // arrive meanwhile.
  co_await wait;
  UnlockFocusCharacter();
}

}  // namespace game

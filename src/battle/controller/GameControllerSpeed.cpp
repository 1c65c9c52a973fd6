// Note speed and geometry: the speed from the tuning table, the chart and the song, the
// container's position on the clock, and the re-placement of notes after a speed change.
//
// The container is set from the clock every frame (direction × boxSpeed × timeBoxMoving)
// rather than moved by boxSpeed × dt: every speed change re-syncs to exactly that position
// anyway, and summing float steps would drift by milliseconds over a long song.
#include <algorithm>
#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/Boosts.h"
#include "frame/views/LevelController.h"

namespace game {

void GameController::ApplySpeedSettings() {
  tapAreaPosY = GameConfig::bottomLineY;
  tapArea2PosY = GameConfig::perfectLineY;
  baseBoxSpeed = GameConfig::defaultNoteSpeed;
}

void GameController::CalculateDistanceMoving() {
  const auto& anchors = GetDefaultBoxPos(isNoteDownToUp);
  const engine::Transform* line = GetPerfectArea(isNoteDownToUp);
  const engine::GameObject* anchor = anchors.empty() ? nullptr : anchors[0].get();
  if (!anchor || !line) {
    engine::Log().warn("distanceMoving: no lane anchor or perfect line in the scene; notes start on the line");
    distanceMoving = 0;
    return;
  }
  distanceMoving = std::abs(anchor->transform().position().y - line->position().y);
  engine::Log().info("distanceMoving :: {}", distanceMoving);
}

bool GameController::IsSpeedUsable(float speed) const { return std::isfinite(speed) && speed > 0; }

void GameController::resetSpeed() {
  const LevelController* level = LevelController::ins.get();
  const SongPtr song = level ? level->GetCurrentSong() : nullptr;
  const float multiple = song ? song->GetSpeedMultiple(level->gameDifficultMode) : 1.f;
  const MusicController* mc = musicController.get();
  const float offset = mc && mc->levelData ? mc->levelData->offsetSpeed : 0.f;
  const float speed = (baseBoxSpeed + offset) * multiple * ActiveBoosts::SpeedMultiplier();
  ChangeSpeed(speed);
  engine::Log().info("resetSpeed :: {} - timeMoving :: {} - distanceMoving :: {}--- speed multiple : {}", boxSpeed,
                     timeMoving, distanceMoving, multiple);
}

void GameController::ChangeSpeed(float speed) {
  if (!IsSpeedUsable(speed)) {
    engine::Log().warn("note speed {} is not usable; using the base speed {}", speed, GameConfig::defaultNoteSpeed);
    speed = GameConfig::defaultNoteSpeed;
  }
  const float before = timeMoving;
  boxSpeed = speed;
  timeMoving = distanceMoving / speed;
  // Once the music plays the feed's horizon is music time + timeMoving; it must follow the
  // new travel time before the notes are re-placed, or every note placed by the sync would
  // meet the line off by the change of timeMoving.
  if (musicStarted) timeGenerateNote += timeMoving - before;
  SyncBoxesWithMusicTime();
}

float GameController::GetSpeedRate() const { return baseBoxSpeed > 0 ? boxSpeed / baseBoxSpeed : 1.f; }

float GameController::GetBoxSpeedRatio() const { return std::min(GameConfig::maxTouchAreaScale, GetSpeedRate()); }

bool GameController::changeGameSpeed(float speed) {
  if (!std::isfinite(speed) || speed <= 0 || speed == gameSpeed) return false;
  engine::GameTime().timeScale = speed;
  gameSpeed = speed;
  const MusicController* mc = musicController.get();
  if (MusicPlayer* player = mc ? mc->musicPlayer.get() : nullptr) player->ChangePlaybackSpeed(speed);
  return true;
}

double GameController::GetNoteTimeOffset() {
  return (timeBoxMoving - timeGenerateNote) + GameConfig::musicDelay + GameConfig::touchTimingOffset +
         SettingOptions::timeNoteDelay() / 1000.0;
}

double GameController::ContainerYForClock(bool downToUp) const {
  return (downToUp ? 1.0 : -1.0) * boxSpeed * timeBoxMoving;
}

double GameController::NoteLocalY(double start, double offset, bool downToUp) {
  const auto& anchors = GetDefaultBoxPos(downToUp);
  const engine::GameObject* anchor = anchors.empty() ? nullptr : anchors[0].get();
  const double a = anchor ? anchor->transform().localPosition().y : 0.0;
  const double travel = (offset + start) * boxSpeed;
  // A note's position is its head in both directions (a rising note's body hangs below it),
  // so the head alone meets the line at the note's time, whatever the note's length.
  return downToUp ? a - travel : a + travel;
}

void GameController::MoveBoxes() {
  engine::Transform* container = GetBoxsContainer(isNoteDownToUp);
  if (!container) return;
  engine::Vec3 p = container->localPosition();
  p.y = static_cast<float>(ContainerYForClock(isNoteDownToUp));
  container->SetLocalPosition(p);
}

void GameController::SyncBoxesWithMusicTime() {
  engine::Transform* container = GetBoxsContainer(isNoteDownToUp);
  float moved = 0;
  if (container) {
    engine::Vec3 p = container->localPosition();
    const float y = static_cast<float>(ContainerYForClock(isNoteDownToUp));
    moved = y - p.y;
    p.y = y;
    container->SetLocalPosition(p);
  }
  const double offset = GetNoteTimeOffset();
  ForEachNotePool([&](ObjectPool& pool) {
    pool.ForEachInUse([&](engine::GameObject& o) {
      BoxBase* note = o.GetComponent<BoxBase>();
      if (!note) return;
      engine::Vec3 p = o.transform().localPosition();
      if (note->isTouched) {
        p.y -= moved;  // a held or ended note stays where it is on screen
      } else {
        p.y = static_cast<float>(NoteLocalY(note->noteStartTime, offset, note->isNoteDownToUp));
      }
      o.transform().SetLocalPosition(p);
    });
  });
}

const std::vector<engine::Handle<engine::GameObject>>& GameController::GetDefaultBoxPos(bool) { return defaulBoxPos; }

engine::Transform* GameController::GetBoxsContainer(bool) {
  engine::GameObject* o = boxsContainer.get();
  return o ? &o->transform() : nullptr;
}

engine::Transform* GameController::GetPerfectArea(bool) {
  engine::GameObject* o = tTapArea.get();
  return o ? &o->transform() : nullptr;
}

}  // namespace game

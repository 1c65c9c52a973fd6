// The line tests every note asks each frame, and what happens when a note reaches the
// perfect line. Heights are world heights; the perfect line is GetPerfectArea of the note's
// direction.
#include <algorithm>

#include "battle/controller/GameController.h"
#include "battle/music/MusicController.h"
#include "battle/notes/BoxBase.h"
#include "frame/config/GameConfig.h"

namespace game {
namespace {

// Compares a note's height with the playfield's lines, mostly as plain questions that change
// nothing. isTriggerPerfect is the exception: once the note is at or below its perfect line, it
// also runs OnBoxTriggerPrefectLine, whose guard keeps the effects to one time per note. Missing
// anchors make the touch, top and bottom tests answer false, while a missing perfect line counts
// as height 0.
float NoteY(const BoxBase& box) { return box.transform().position().y; }

// The flag tells a missing object from one that really stands at height 0.
float LocalY(const engine::Handle<engine::GameObject>& h, bool& found) {
  const engine::GameObject* o = h.get();
  found = o != nullptr;
  return o ? o->transform().localPosition().y : 0.f;
}

float PerfectY(GameController& gc, const BoxBase& box) {
  const engine::Transform* line = gc.GetPerfectArea(box.isNoteDownToUp);
  return line ? line->position().y : 0.f;
}

}  // namespace


bool GameController::isTriggerPerfect(BoxBase& box) {
  if (PerfectY(*this, box) < NoteY(box)) return false;
  OnBoxTriggerPrefectLine(box);
  return true;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase& box) {
  if (box.isTriggerPerfect) return;  // once per note
  const MusicController* mc = musicController.get();
  MusicPlayer* player = mc ? mc->musicPlayer.get() : nullptr;
  const BoxBase* previous = box.previousBox.get();
  // Needs two untouched notes in a row, so the first note of the chain, which has no previous one,
  // never triggers it.
  if (!box.isTouched && previous && !previous->isTouched && player) player->SetVolume(true, 0);
  CheckFocusCharacterChange(box);
  box.OnTriggerPerfect();
  // A tempo of 0 or less in the record means no change.
  if (box.boxBaseData && box.boxBaseData->bpm > 0)
    if (MusicController* music = musicController.get()) music->ChangeBPM(box.boxBaseData->bpm);
}

bool GameController::IsBoxPassTouchArea(BoxBase& box) {
  const engine::GameObject* line = tTapArea.get();
  if (!line) return false;
  const float half = GameConfig::defaultNoteSize / 2;
  // Finds the note's upper end and adds the touch range. With a default size of 1 and a sizeY of
  // 4, the end is 3.5 above the note's position; for a sizeY of 1 it is 0.5 above.
  const float top = NoteY(box) + std::max(half, box.sizeY - half) + GameConfig::touchRange * GetBoxSpeedRatio();
  return top < line->transform().position().y;
}

bool GameController::IsBoxTouchLine(BoxBase& box) {
  const float p = PerfectY(*this, box);
  const float y = NoteY(box);
  return p - GameConfig::touchRange <= y && y <= p + GameConfig::touchRange;
}

// A positive margin asks the note to be that much further below the line.
bool GameController::IsBoxOverLine(BoxBase& box, float margin) { return NoteY(box) <= PerfectY(*this, box) - margin; }

bool GameController::isTriggerEnterBottom1(BoxBase& box) {
  bool found = false;
  const float bottom = LocalY(bottom1Transform, found);
  return found && bottom >= NoteY(box);
}

bool GameController::isTriggerEnterTop(BoxBase& box) {
  bool found = false;
  const float top = LocalY(topTransform, found);
  return found && top >= NoteY(box);
}

bool GameController::isTriggerExitBottom1(BoxBase& box) {
  bool found = false;
  const float bottom = LocalY(bottom1Transform, found);
  return found && box.sizeY <= bottom - NoteY(box);
}

}  // namespace game

#include "battle/input/AutoTouch.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/input/BattleTouch.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void AutoTouch::Awake() { SetUpdateOrder(GameController::kAutoPlayOrder); }

void AutoTouch::Update() {
  GameController* c = battle.get();
  if (!c || !c->isPlaying()) return;
  engine::Transform* line = c->GetPerfectArea(c->isNoteDownToUp);
  engine::Transform* container = c->GetBoxsContainer(c->isNoteDownToUp);
  if (!line || !container) return;
  const float lineY = line->position().y;
  touches_.clear();

  // Fingers already down: lift those whose note has ended (or gone), keep the others down.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    BoxBase* note = it->note.get();
    const engine::Vec2 at{note ? note->transform().position().x : 0.0f, lineY};
    if (!note || note->IsTouchEnd() || !note->isTouched) {
      touches_.push_back({it->id, engine::TouchPhase::Ended, at});
      it = fingers_.erase(it);
    } else {
      touches_.push_back({it->id, engine::TouchPhase::Stationary, at});
      ++it;
    }
  }
  // Notes that reached the line this frame get a finger each. The battle's own lists of the
  // player's notes in play (a note's side is set for its whole use, and so is its list), not
  // the container's children (every pooled note, in use or not, each asked for its component);
  // the cheap tests first, the note's world height only for those left. A lane's list is in
  // spawn order, which is the chart's time order: its head holds the pressed notes still on
  // their way off the screen, which Unpressed passes over without a look, and untouched notes
  // travel together: past the first one of the battle's direction that has not reached the
  // line, none of that direction has, so the walk of a lane ends there whatever the chart's
  // density.
  for (int list = 0; list < NotesInPlay::kListsPerSide; ++list)
    for (const NotesInPlay::Entry& e : c->notesInPlay.Unpressed(false, list)) {
      BoxBase* note = e.note.get();
      if (!note || note->isOpponent || note->isTouched || !note->IsMustTouch()) continue;
      if (note->transform().parent() != container || !note->gameObject().activeInHierarchy()) continue;
      const float y = note->transform().position().y;
      const bool reached = note->isNoteDownToUp ? y >= lineY : y <= lineY;
      if (!reached && note->isNoteDownToUp == c->isNoteDownToUp) break;
      if (!reached || HasFinger(e.note)) continue;
      const Finger finger{e.note, NextId()};
      fingers_.push_back(finger);
      touches_.push_back({finger.id, engine::TouchPhase::Began, {note->transform().position().x, lineY}});
      worstDistance_ = std::max(worstDistance_, std::fabs(y - lineY));
      ++pressed_;
    }
  if (!touches_.empty()) BattleTouch::For(*c).InjectTouches(touches_);
}

bool AutoTouch::HasFinger(const NoteRef& note) const {
  // Fingers are the held long notes and the presses of this frame: a few, whatever the chart.
  return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.note == note; });
}

}  // namespace game

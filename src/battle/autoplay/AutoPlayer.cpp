/*
 * Update asks the battle for its lines, walks the active notes under each one and either presses,
 * holds or samples them. A note not yet pressed leaves its height and music time in last_, and
 * Press uses that sample to work out when the note met the line.
 */
#include "battle/autoplay/AutoPlayer.h"

#include <cmath>

#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void AutoPlayer::Update() {
  auto* host = dynamic_cast<NoteHost*>(battle.get());
  if (!host || !host->isPlaying()) return;
  host->AutoPlayLines(lines_);
  const double now = musicTime ? musicTime() : 0;
  for (const NoteHost::AutoPlayLine& side : lines_) {
    if (!side.container || !side.line) continue;
    const float lineY = side.line->position().y;
    for (engine::GameObject* child : side.container->gameObject().children()) {
      if (!child->activeInHierarchy()) continue;
      auto* note = child->GetComponent<BoxBase>();
      if (!note || (note->isOpponent && !side.withOpponent) || note->isNoteDownToUp != side.upwards) continue;
      if (!note->isTouched) {
        // A sample is stored only on frames without a press, so in Press it always dates from an
        // earlier Update.
        if (note->IsMustTouch() && host->isTriggerPerfect(*note)) Press(*note, *side.container, lineY);
        else last_[note] = {note->useNumber(), note->transform().position().y, now};
      } else if (note->IsLongNote() && !note->isTouchEnded) {
        note->longTouchedBox(std::fabs(note->startTouchPositionY - note->transform().position().y));
        ++held_;
      }
    }
  }
}

void AutoPlayer::Press(BoxBase& note, engine::Transform& container, float lineY) {
  const float y = note.transform().position().y;
  const double now = musicTime ? musicTime() : 0;
  double crossed = now;
  auto it = last_.find(&note);
  // A note object can be used again, so a sample from another use is ignored; equal heights would
  // divide by zero. In both cases the crossing time stays at now.
  if (it != last_.end() && it->second.use == note.useNumber() && it->second.y != y) {
    // The note moved from the previous sample to y this frame; where between did it cross?
    const double f = (it->second.y - lineY) / (it->second.y - y);
    // With the line at 0, a note at 0.3 at 10.00 s and at -0.1 at 10.02 s gives f = 0.75 and a
    // crossing at 10.015 s.
    crossed = it->second.music + f * (now - it->second.music);
  }
  const double expected = note.noteStartTime + (lineLatency ? lineLatency() : 0);
  worstOffset_ = std::max(worstOffset_, std::fabs(crossed - expected));
  note.touchedBox(0, container.position().y);
  ++pressed_;
}

}  // namespace game

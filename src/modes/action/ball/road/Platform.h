// Platform: one platform of the bouncing-ball road (and, on its own object, a back plane):
// the note it stands for, the music time the ball should land on it and its lane. Its look
// and the ball's landing come with the ball's scene; here it keeps the data the road sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "modes/action/ball/chart/GlimberNoteData.h"

namespace game {

class Platform : public engine::Component {
 public:
  static constexpr std::string_view kMovingTag = "Moving";

  std::optional<GlimberNoteData> noteData;  // none: a platform without a note
  float timePlay = 0;                       // music time of its note
  int currentLane = 2;
  int spriteNoteId = -1;  // arrow shown on it; -1 for none
  std::string spriteName;
  engine::Color spriteColor{1, 1, 1, 1};
  std::string lastTrigger;  // the last animation trigger fired

  /// The note id the lane rule compares (-1 without a note).
  int NoteId() const { return noteData ? noteData->noteId : -1; }
  void SetSprite(int noteId, std::string_view sprite);
  void SetSpriteColor(engine::Color color) { spriteColor = color; }
  /// Fires an animation trigger (on the object's animator, when it has one).
  void SetTrigger(std::string_view name);
  /// Back to a fresh platform: no note, no arrow, white.
  void Reset();
};

}  // namespace game

// Platform: one platform of the bouncing-ball road (and, on its own object, a back plane):
// the note it stands for, the music time the ball should land on it and its lane, and its
// look: the note's arrow (`sprite`, tinted by the note colour), the animation triggers
// "Spawn", "Hit" and "Perfect" (played by the object's Animator or PlatformFrames), and on
// back planes the fading quad (`meshRenderer`) that flashes when the ball lands beside its
// platform. Tweens of a platform are tied to its object, so they end with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "modes/action/ball/chart/GlimberNoteData.h"

namespace engine {
class QuadRenderer;
}

namespace game {

class Platform : public engine::Component {
 public:
  static constexpr std::string_view kMovingTag = "Moving";
  static constexpr float kFailFlashSeconds = 0.1f;  // each way
  static constexpr int kFailFlashes = 3;

  std::optional<GlimberNoteData> noteData;  // none: a platform without a note
  float timePlay = 0;                       // music time of its note
  int currentLane = 2;
  int spriteNoteId = -1;  // arrow shown on it; -1 for none
  std::string spriteName;
  engine::Color spriteColor{1, 1, 1, 1};
  std::string lastTrigger;  // the last animation trigger fired
  /// The arrow's renderer (its object is shown by SetSprite, hidden by Reset).
  engine::Handle<engine::QuadRenderer> sprite;
  /// Arrows by note id, for SetSprite(id).
  std::vector<engine::SpritePtr> noteSprites;
  /// The quad whose alpha fades on a miss (back planes).
  engine::Handle<engine::QuadRenderer> meshRenderer;

  /// The note id the lane rule compares (-1 without a note).
  int NoteId() const { return noteData ? noteData->noteId : -1; }
  /// Shows the arrow named `sprite` (of the ball sheet) for the note id.
  void SetSprite(int noteId, std::string_view sprite);
  /// Shows noteSprites[noteId mod 4].
  void SetSprite(int noteId);
  /// The arrow takes the colour's red, green and blue and keeps its own alpha.
  void SetSpriteColor(engine::Color color);
  /// Fires an animation trigger (on the object's Animator or PlatformFrames).
  void SetTrigger(std::string_view name);
  /// "Hit", and "Perfect" as well when perfect.
  void Hit(bool perfect);
  /// The back plane's alpha goes up and down in 0.1 s each way, three times.
  void PlayFailEff();
  /// Back to a fresh platform: no note, no arrow, white, the fade stopped at alpha 0.
  void Reset();

 private:
  void ShowArrow(engine::SpritePtr picture);
};

}  // namespace game

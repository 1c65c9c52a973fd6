#include "modes/action/ball/road/Platform.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void Platform::SetSprite(int noteId, std::string_view sprite) {
  spriteNoteId = noteId;
  spriteName = std::string(sprite);
}

void Platform::SetTrigger(std::string_view name) {
  lastTrigger = std::string(name);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(name);
}

void Platform::Reset() {
  noteData.reset();
  timePlay = 0;
  currentLane = 2;
  spriteNoteId = -1;
  spriteName.clear();
  spriteColor = {1, 1, 1, 1};
  lastTrigger.clear();
}

}  // namespace game

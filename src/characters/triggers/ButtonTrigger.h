// ButtonTrigger: fires its triggers, in order, in every frame in which `key` goes down. A
// keyboard aid of the editor: it listens only in developer runs (`--dev`). Main thread only.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <vector>

#include "frame/views/characters/Triggers.h"

namespace game {

class ButtonTrigger : public engine::Component {
 public:
  std::vector<engine::Handle<DoTrigger>> listTrigger;
  SDL_Keycode key = SDLK_a;

  void Update() override;
};

}  // namespace game

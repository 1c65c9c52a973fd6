// The step values of every object-loader routine: a load that worked carries the loaded
// object (the one holding the wanted component), a load that failed says why. Any other step
// value of such a routine is a wait for the engine.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

struct LoadSucceeded {
  /// The loaded object; a character loader's object is the character.
  engine::Handle<engine::GameObject> character;
  /// The wanted component on it (empty when the loader does not say).
  engine::Handle<engine::Component> LoadedObject{};
};
struct LoadFailed {
  std::string reason;
};

}  // namespace game

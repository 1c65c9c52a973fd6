// Where a toast object goes back when its showing ends (the toast manager's pool).
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class IToastCache {
 public:
  virtual ~IToastCache() = default;
  /// Takes back a toast object that has finished showing (it is already inactive).
  virtual void backToCache(engine::GameObject& object) = 0;
};

}  // namespace game

// MapBattleHooks: what a map asks of the battle when it replaces a character during play: the
// new character joins the beat list and the health bar redraws with the map's current player
// and opponent. The battle's game controller implements it; MapData finds it through
// GameStatic's gameController.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MapBattleHooks {
 public:
  virtual ~MapBattleHooks() = default;
  /// Adds the object to the music controller's beat objects.
  virtual void AddBeatObject(engine::GameObject& object) = 0;
  /// Redraws the health bar (icons and colours of the map's current characters).
  virtual void RedrawHealthBar() = 0;
};

}  // namespace game

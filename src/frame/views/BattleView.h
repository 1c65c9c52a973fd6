// BattleView: what the frame asks of a running battle. The battle's controller implements it
// and registers itself on GameStatic (`gameController`); Running() finds it there.
//  - the touch blockers: UI over the playfield (a tappable sprite, a dialog) pushes its object
//    on a press so that the press does not reach the notes behind it, and again on its
//    release so that the lift does not either; the battle tests the touch against the objects'
//    2D boxes. Blockers update before the battle's controller in the frame
//    (kTouchBlockerOrder), so a press is blocked in the frame it begins.
//  - the developers' character swap of a running song;
//  - the no-death switch of developer runs (`notDie`, read by the battle's damage step).
// Main thread only.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class BattleView {
 public:
  /// While set no health is ever lost (misses still count). Kept across songs.
  static inline bool notDie = false;
  /// Update order of components that push touch blockers: before the battle's controller.
  static constexpr int kTouchBlockerOrder = -200;

  virtual ~BattleView() = default;

  /// Presses and holds over `object`'s 2D box are ignored (listed once).
  virtual void PushObjectPreventTouchDown(engine::GameObject& object) = 0;
  /// Lifts over `object`'s 2D box are ignored (listed once).
  virtual void PushObjectPreventTouchUp(engine::GameObject& object) = 0;
  /// Flips the level state's character swap and swaps the map's player and opponent.
  virtual void DebugSwapCharacter() = 0;

  /// The battle of the current scene, or null when none runs.
  static BattleView* Running();
};

}  // namespace game

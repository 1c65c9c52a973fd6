// TextGameLink: how the animation tool reaches the timed word game. The game lives in a module
// above this one, so it implements this interface and registers itself while it exists; the
// tool's ShowTextGameController asks Current() and does nothing when no game is registered.
// One game at a time: a later registration replaces an earlier one, and Unregister only clears
// the link when it is still the game's. Main thread only.
#pragma once

namespace game {

class TextGameLink {
 public:
  /// Starts a word with at most `seconds` of countdown.
  virtual void Play(int seconds) = 0;

  /// The registered game; null when none is.
  static TextGameLink* Current();
  static void Register(TextGameLink* game);
  /// Clears the link when `game` is the registered one.
  static void Unregister(const TextGameLink* game);

 protected:
  ~TextGameLink() = default;
};

}  // namespace game

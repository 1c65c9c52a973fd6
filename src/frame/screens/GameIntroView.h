// What the home screen asks of its intro video (GameIntroController, in the song-selection
// layer): the intro is prepared while the home screen loads and played when it is ready. The
// controller registers itself in `ins` when it exists; without one the home screen skips both
// steps. While the intro covers the home screen, Enter skips it instead of entering the game. IsPreloaded turns true within a bounded time whatever the video does. Main thread
// only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class GameIntroView : public engine::Component {
 public:
  static inline engine::Handle<GameIntroView> ins{};

  virtual void PreloadGameIntro() = 0;
  /// The preload has ended (with or without an intro).
  virtual bool IsPreloaded() const = 0;
  /// An intro was prepared and can be played.
  virtual bool HasIntro() const = 0;
  virtual void PlayGameIntro() = 0;
  /// The intro covers the home screen (prepared or playing): the home screen's own keys wait.
  virtual bool IsShowing() const { return false; }
  /// What the intro's Skip button does: the intro ends and the home screen comes back.
  virtual void Skip() {}
};

}  // namespace game

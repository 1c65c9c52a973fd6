// NoteFieldClip: keeps the notes and their long-note trails out of the HUD's top bar (the
// time bar and the health bar with its faces). Every frame, after the layout, each renderer
// under the battle's note containers is clipped to the screen below the lowest edge of the
// top bar's pieces, so a note coming in at the top of the field appears from under the bar
// instead of running across it. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;

class NoteFieldClip final : public engine::Component {
 public:
  engine::Handle<GameController> controller;
  /// The top bar's pieces besides the battle's health bar (which is followed through the
  /// controller, as a map may swap in its own).
  std::vector<engine::Handle<engine::GameObject>> topBar;

  void LateUpdate() override;
  /// The rectangle the notes draw in now (screen pixels); none when nothing is laid out.
  std::optional<SDL_Rect> Clip() const;
  /// Applies Clip to every note renderer now (lays the UI out first).
  void Apply();
};

/// The screen below `bottom` (pixels from the top), `screen` wide and high.
SDL_Rect BelowTopBar(float bottom, engine::Vec2 screen);

}  // namespace game

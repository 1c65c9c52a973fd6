// Starts the services the frame keeps for the whole run, on objects that survive scene loads:
// the remote configuration (tuning values) and the level state (the frame's own until the
// song-data subsystem registers its own), and registers the stage characters' templates, the
// loading overlays' templates and a placeholder screen for every scene name not registered
// yet (a screen registered afterwards replaces its placeholder).
#pragma once

namespace engine { class Engine; }

namespace game {

void StartFrameServices(engine::Engine& engine);

}  // namespace game

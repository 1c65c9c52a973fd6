// What every challenge game scene adds after its controller, in the order the activity bus
// offers them each progress of the play: the judge (ChallengeEventHandler), then the goal's
// live text (ChallengeGameLiveUpdate) on the controller's HUD, styled as the HUD's info line.
// Main thread only.
#pragma once

namespace engine {
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class GameController;

/// The judge and the live text, `fromTop` pixels below the top of the screen. Returns the
/// text; none without a HUD (the judge still runs).
engine::ui::Text* AddChallengeWatchers(engine::Scene& scene, GameController& controller, float fromTop);

}  // namespace game

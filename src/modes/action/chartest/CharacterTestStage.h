// The bare stage of the second character test: the object "DefaultMapObject" under the
// battle's stage ("Background", so it follows the camera fit as a map does), holding the back
// layers (sky and floor) of the default stage and nothing else. The tested character is moved
// onto it and the song's map is hidden, so the character stands alone. A missing stage or
// picture leaves the layers empty (logged by the stage reader); the stage itself is always
// made. Main thread only.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GameController;

/// The bare stage of `controller`'s scene (under its `background` when it has one).
engine::GameObject& BuildBareStage(engine::Scene& scene, GameController& controller);

}  // namespace game

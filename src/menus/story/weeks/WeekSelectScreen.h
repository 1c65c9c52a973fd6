// The story week panel of "ModeSelect2": added to the scene by the menus (a scene extension),
// over the whole canvas and hidden until a story sub-screen opens it. The panel holds the
// title with previous and next week, the week item (built from its template "weekselect/" +
// weekId, or "weekselect/Default": the art, the track names and the week's character, see
// WeekItemTemplate.h) with the beat ticker its character bops to, the banner slot of banner
// weeks (picture over text), the week strip, the best week score, the boost offers and start,
// or the lock with the try-with-ad offer, and close. Main thread only.
#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class WeekSelect;

/// Builds the panel into a mode-select scene; null (logged) for any other scene.
WeekSelect* AddWeekSelect(engine::Scene& scene);
/// Adds the panel to every "ModeSelect2" built from now on.
void RegisterWeekSelect(engine::SceneManager& scenes);

}  // namespace game

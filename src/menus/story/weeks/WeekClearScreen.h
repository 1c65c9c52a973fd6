// The result screen's week-clear panel, dressed for the story weeks: the card grows to hold
// the reveal of ZorbWeekClear (the result and score lines, the unlocked next week) and the
// week strip, above its Continue button. Added to "GameResult" by the menus. Main thread only.
#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class ZorbWeekClear;

/// Dresses the week-clear panel of a result scene; null (logged) when the scene has none.
ZorbWeekClear* AddWeekClear(engine::Scene& scene);
void RegisterWeekClear(engine::SceneManager& scenes);

}  // namespace game

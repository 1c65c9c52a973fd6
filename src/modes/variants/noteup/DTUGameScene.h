// The scene "GameDownToUp": the lane battle's scene (GameScene.h) with the note-up controller
// and `isNoteDownToUp` set, its world turned upside down:
//   Lane0..Lane3   the lane anchors below the view, as far below its bottom as the battle's
//                  are above its top; notes rise from them to the top line ("PLINEPOSY")
//   Bottom1        the exit line, above the view: a note whose tail has risen past it leaves
//   Top            the mirror of the battle's, below the view
//   the tap areas  built by the song loading: the lower one at "LINEPOSY" (where the lanes are
//                  tapped), the top line at "PLINEPOSY"
// A subclass of the note-up controller (the challenge's) gets the same scene through
// BuildDTUGameSceneAs. Main thread only.
#pragma once

#include <functional>
#include <type_traits>

#include "battle/controller/GameScene.h"
#include "battle/health/HealthBar.h"
#include "modes/variants/noteup/DTUGameController.h"

namespace game {

DTUGameController& BuildDTUGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
/// The same with the scene base `makeBase` builds (its controller a DTUGameController).
DTUGameController& BuildDTUGameScene(engine::Scene& scene, const GameSceneOptions& options,
                                     const std::function<scenes::SceneBase(engine::Scene&)>& makeBase);
template <typename Controller>
Controller& BuildDTUGameSceneAs(engine::Scene& scene, const GameSceneOptions& options = {}) {
  static_assert(std::is_base_of_v<DTUGameController, Controller>);
  return static_cast<Controller&>(BuildDTUGameScene(scene, options, GameScenePartsOf<Controller, HealthBar>().base));
}

}  // namespace game

// The scene "GameDownToUp": the lane battle's scene (GameScene.h) with the note-up controller
// and `isNoteDownToUp` set, its world turned upside down:
//   Lane0..Lane3   the lane anchors below the view, as far below its bottom as the battle's
//                  are above its top; notes rise from them to the top line ("PLINEPOSY")
//   Bottom1        the exit line, above the view: a note whose tail has risen past it leaves
//   Top            the mirror of the battle's, below the view
//   the tap areas  built by the song loading: the lower one at "LINEPOSY" (where the lanes are
//                  tapped), the top line at "PLINEPOSY"
// Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace game {

class DTUGameController;

DTUGameController& BuildDTUGameScene(engine::Scene& scene, const GameSceneOptions& options = {});

}  // namespace game

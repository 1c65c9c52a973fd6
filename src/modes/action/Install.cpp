#include "modes/action/Install.h"

#include "engine/core/Engine.h"
#include "frame/devtools/DebugList.h"
#include "modes/action/ball/devtools/BallBench.h"
#include "modes/action/ball/road/RoadPreview.h"

namespace game {

void InstallActionModes(engine::Engine& engine) {
  if (!engine.platform().isEditor) return;
  RegisterRoadPreviewTemplates(engine);
  RegisterBallBench(engine);
  if (DebugList* debug = DebugList::Instance())
    debug->AddCommand("road", "Ball road of a song", DevCommands::TextHandler(&DescribeRoadOfSong));
}

}  // namespace game

// The scenes of a live event: the event's own scene (named by its id, an EventController
// screen: the list screen's header with Quit as its back button and the event's name as the
// title, the scrolling list of week and reward rows, Play at the foot and the receive panel
// over everything), and "GameEventMode", the lane battle its weeks are played in.
// Main thread only.
#pragma once

#include <string>

#include "battle/controller/GameScene.h"

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class WeekEventItem;

/// Builds the event screen in `scene`.
void BuildEventScene(engine::Scene& scene);

/// One week row and one reward row under `parent` (the list's templates).
WeekEventItem& MakeEventWeekRow(engine::GameObject& parent);
WeekEventItem& MakeEventRewardRow(engine::GameObject& parent);

/// Registers "GameEventMode" as the lane battle with `battleOptions`, and the event screen
/// under `eventId` when it is given and names no scene of the game already (logged).
void RegisterEventScenes(engine::SceneManager& scenes, const std::string& eventId,
                         const GameSceneOptions& battleOptions);

}  // namespace game

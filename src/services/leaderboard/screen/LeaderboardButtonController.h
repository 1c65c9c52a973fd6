// LeaderboardButtonController: a menu's button that opens the leaderboard scene on one
// mode's board. It is shown only while the online services are on (remote "ISCLLAPI" above
// 0). A press hands the mode and tint to the scene, reports the screen view
// ("Leaderboard_" + the mode's name) and changes scene through the screen's controller
// ("confirmMenu", the loading overlay, the interstitial gate); it works once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/views/GameModes.h"

namespace engine {
class Scene;
}

namespace game {

class LeaderboardButtonController : public engine::Component {
 public:
  engine::Color leaderboardBackgroundColor{0, 0, 0, 0};
  game::GameMode gameMode = game::GameMode::StoryMode;
  bool started = false;

  void Start() override;
  void OnClicked();
};

/// The scene extension of mode select: a round story-board button left of the settings gear.
void AddModeSelectLeaderboardButton(engine::Scene& scene);

}  // namespace game

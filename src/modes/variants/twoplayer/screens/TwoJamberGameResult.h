// The scene "TwoJamberGameResult": the outcome of a two-player song, read from the match the
// battle handed over (DataTransaction::twoJamberGamePlay). It names the winner ("Draw" or
// "Win: " + name) and shows each player's tag, score and counts; "Back" returns to the
// two-player song list. No activity is pushed here: the battle pushed the song-cleared one.
// Without a match (the scene opened on its own) it says so and offers Back.
// Main thread only.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"

namespace engine {
class Scene;
class SceneManager;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class ITwoPlayerMatch;
class IPlayerScoreCounter;

/// The counts a player's panel shows.
std::string PlayerResultText(const IPlayerScoreCounter& counter);
/// "Draw", or "Win: " + the winner's name.
std::string MatchResultTitle(const ITwoPlayerMatch& match);

class TwoJamberGameResultController : public SceneController {
 public:
  engine::Handle<engine::ui::Text> gameResult{};
  engine::Handle<engine::ui::Text> firstPlayerGameInformation{};
  engine::Handle<engine::ui::Text> secondPlayerGameInformation{};

  /// Ends the loading overlay and shows the handed-over match.
  void Start() override;
  void Show(const ITwoPlayerMatch& match);
  void OnClickBack();
};

void BuildTwoJamberGameResult(engine::Scene& scene);

}  // namespace game

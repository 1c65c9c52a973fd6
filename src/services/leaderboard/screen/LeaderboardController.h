// LeaderboardController: the controller of the leaderboard scene ("Leaderboard"). It shows
// the board of the mode a leaderboard button chose (static gameMode, story until one does)
// over the button's tint (static backgroundColor): rows of rank, name and score in a scroll
// view, this device's row green.
//
// At start, with a stored name it loads the board; without one it ends the loading overlay
// and opens the name popup, whose closing (saved or not) loads the board once. A load ends
// the overlay and shows the rows, or the error panel with kLoadFailed. On the story board
// the shown rows are followed by a post of the story best ("mode-story"), whose reply is
// shown in turn. Back and Escape go to "ModeSelect2". Main thread only.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/OnlineViews.h"

namespace engine {
class Scene;
class GameObject;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace game {

class PlayerNamePopup;
class SomethingWentWrong;

class LeaderboardController : public SceneController {
 public:
  static inline game::GameMode gameMode = game::GameMode::StoryMode;
  static inline engine::Color backgroundColor{0, 0, 0, 0};

  static constexpr const char* kLoadFailed = "Could not load the leaderboard, please try again later!";
  /// The story total the story board's post sends.
  static constexpr const char* kStoryTotalKey = "mode-story";
  static constexpr const char* kEmptyBoard = "No scores yet. Play a song and be the first!";

  engine::Handle<engine::ui::Image> background;
  engine::Handle<engine::GameObject> leaderboardContainer;
  engine::Handle<SomethingWentWrong> somethingWentWrong;
  engine::Handle<PlayerNamePopup> playerNamePopup;
  /// The line shown over an empty board.
  engine::Handle<engine::GameObject> emptyNote;

  void Awake() override;
  void Start() override;
  void OnBackButtonClicked();
  /// A row for `row` at `rank` under the container.
  void BindToUI(const LeaderboardPlayer& row, int rank);
  /// The rows on screen (those not being removed).
  std::size_t shownRows() const;

 private:
  void LoadBoard();
  void ShowRows(const LeaderboardRows& rows);
  void ShowFailure();

  engine::Connection back_;
};

/// Builds the leaderboard scene.
void BuildLeaderboardScene(engine::Scene& scene);

}  // namespace game

// The challenge road map as the game shows it, in the menus' art kit:
//   - a node card (a kit cell, "Stage N" on top, one goal per row: the opponent's face with
//     its mark, the goal's title), the lock over a locked card, and the gold connector lines:
//     down to the next row, and along the top of a fork between its branches;
//   - the map view in a scroll view, the cards of each row side by side and centred over
//     what follows them (LayOutChallengeMap places them after every build and numbers the
//     stages row by row, left to right, one number a card);
//   - the goal detail popup (title, face, difficulty, conditions, mode tabs, Play, close);
//   - the "Challenge" screen: the list-screen frame with its back button, the map, the
//     popup, and a line for an empty map.
// Main thread only.
#pragma once

namespace engine {
class GameObject;
class Scene;
class SceneManager;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class ChallengeAchievementDetail;
class ChallengeAchievementItemController;
class ChallengeItemController;
class ChallengeMapView;

namespace screens {
class ScreenArt;
}

namespace challengemap {

/// One node card under `parent`.
ChallengeItemController& MakeNodeCard(engine::GameObject& parent, const screens::ScreenArt& art);
/// One goal row of a card under `parent`.
ChallengeAchievementItemController& MakeGoalIcon(engine::GameObject& parent, const screens::ScreenArt& art);
/// The object that holds the branches of a fork.
engine::GameObject& MakeFork(engine::GameObject& parent);
/// Places every card of the last build and sizes the scroll content to the tree.
void LayOutChallengeMap(ChallengeMapView& view);

/// The goal detail popup over `canvas`, closed.
ChallengeAchievementDetail& BuildGoalDetail(engine::GameObject& canvas, const screens::ScreenArt& art);

struct ChallengeMap {
  ChallengeMapView* view = nullptr;
  ChallengeAchievementDetail* detail = nullptr;
  engine::ui::Button* back = nullptr;
  /// The whole screen of the map (the view's object).
  engine::GameObject* root = nullptr;
};
/// The map screen (frame, back button, map, detail popup) over `canvas`.
ChallengeMap BuildChallengeMap(engine::GameObject& canvas, const screens::ScreenArt& art);

/// The "Challenge" scene.
void BuildChallengeScene(engine::Scene& scene);
void RegisterChallengeScene(engine::SceneManager& scenes);

}  // namespace challengemap
}  // namespace game

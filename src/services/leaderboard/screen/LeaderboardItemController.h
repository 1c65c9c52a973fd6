// LeaderboardItemController: one row of the leaderboard screen: rank, name and score on a
// white plate, this device's row on green. The name is shown as plain text (markup a player
// typed shows as typed), cut to the name length; the score with thousands separators.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/views/OnlineViews.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class LeaderboardItemController : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> txtPlayerName;
  engine::Handle<engine::ui::Text> txtOrder;
  engine::Handle<engine::ui::Text> textPlayerScore;
  engine::Handle<engine::ui::Image> background;

  static constexpr engine::Color kMainPlayerColor{0, 1, 0, 1};
  static constexpr engine::Color kOtherPlayerColor{1, 1, 1, 1};
  static constexpr float kRowHeight = 64;

  void Show(const LeaderboardPlayer& row, int rank);
};

/// A row object under `parent` (its layout height set), not yet shown.
LeaderboardItemController& MakeLeaderboardRow(engine::GameObject& parent, const std::string& name);

}  // namespace game

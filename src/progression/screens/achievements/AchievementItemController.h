// AchievementItemController: one row of the achievement list. Show fills it from an
// achievement: title and description, the badge (the default one when the icon is missing),
// the character face while the achievement uses one, the lock and the blur over an
// uncollected one, the progress bar ("{0} / {1}", filled to the share done, never past full)
// while it is uncollected and counting, and the reward text ("Reward:" and one line per
// reward's description; empty while the tuning switch "ISRAE" is below 1 or there are no
// rewards). OnClick follows the row's shortcut (AchievementShortcut). The row's pieces are set
// by whoever builds it (AchievementScreen); any may be missing. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/achievements/IAchievement.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class AchievementItemController : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Image> secondaryIcon;
  engine::Handle<engine::ui::Text> txtContent;
  engine::Handle<engine::GameObject> locked;
  engine::Handle<engine::GameObject> blur;
  engine::Handle<engine::GameObject> progressContainer;
  engine::Handle<engine::ui::Image> progress;
  engine::Handle<engine::ui::Text> txtProgressDetail;
  engine::Handle<engine::ui::Text> txtReward;
  /// Runs after Show has filled the texts (the builder lays the row out to them).
  std::function<void(AchievementItemController&)> onShown;

  void Show(AchievementPtr shown);
  void OnClick();
  const AchievementPtr& achievement() const { return achievement_; }

  /// The reward text of `a` under the current tuning.
  static std::string RewardText(const IAchievement& a);

 private:
  AchievementPtr achievement_;
};

}  // namespace game

// WeekEventItem: one row of a live event's list, of one of two kinds set by its template:
//  - a week row: the week's name (or "WEEK " + its number when the event gives it no
//    setting), its difficulty ("EASY", "NORMAL", "HARD"), up to one line per song of the
//    week, glowing while it is the current week and marked finished once it is behind;
//  - a reward row: one icon per reward of a week (its picture, or a plain one for a kind or
//    item the game does not know, labelled "HERO", "PARTNER", "OPPONENT" or "ARROW"),
//    glowing while it can be claimed (its week is behind and not claimed) - then a click
//    hands the rewards out through the event scene's controller - and marked finished once
//    claimed.
// `gNext` is the link down to the next row: always on a week row; on a reward row unless its
// week is the event's last. The same component, filled with a reward list, is the panel that
// announces received rewards. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "frame/views/EventData.h"
#include "frame/views/Song.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class EventController;
class RewardGrant;

/// Where the player stands in an event, for the rows.
struct EventView {
  std::string eventId;
  int currentWeek = 0;
  int highestWeek = 0;  // the event's last week
  /// Answers whether a reward's item exists; null: every item does.
  const RewardGrant* items = nullptr;
};

class WeekEventItem : public engine::Component {
 public:
  enum class Type { week = 0, reward = 1 };

  Type type = Type::week;
  engine::Handle<engine::ui::Text> txtName, txtHardMode;
  engine::Handle<engine::GameObject> gGlow, gFinished, gNext;
  std::vector<engine::Handle<engine::ui::Text>> listTxtTrackName;
  engine::Handle<engine::GameObject> tRewardHolder;
  /// Makes one reward icon under the holder: an image with a child text.
  std::function<engine::GameObject&(engine::GameObject& holder)> gPrefabRewardItem;
  /// The picture of a reward whose own cannot be shown; may be null.
  engine::SpritePtr plainRewardIcon;
  /// The reward row's button; its click claims while the row is claimable.
  engine::Handle<engine::ui::Button> button;
  engine::Handle<EventController> controller;

  /// The week row of `week`.
  void SetData(int week, const std::optional<EventWeekSetting>& setting, const std::vector<SongPtr>& songs,
               const EventView& view);
  /// The reward row of `rewards` (one week's, not empty: the first decides the state).
  void SetData(std::vector<EventReward> rewards, const EventView& view);

  const std::optional<EventWeekSetting>& weekSetting() const { return setting_; }
  const std::vector<EventReward>& rewards() const { return rewards_; }
  bool claimable() const { return claimable_; }

  /// The week name shown: the setting's, else "WEEK " + the number, in upper case.
  static std::string WeekTitle(int week, const std::optional<EventWeekSetting>& setting);

 private:
  void ShowIcons(const EventView& view);

  std::optional<EventWeekSetting> setting_;
  std::vector<EventReward> rewards_;
  bool claimable_ = false;
};

}  // namespace game

// EventController: the controller of a live event's scene (registered under the event id).
// When it starts, the level state enters the event mode (the event's songs, its id, the
// current week = the event's unlocked week), the title shows the event's name and the list
// gets a week row per week from 0 to the event's last, each followed by a reward row when
// the week grants rewards; the list then scrolls over 2 s to the current week.
//
// Play hands out the rewards of the week just finished when they are not claimed yet;
// otherwise it plays the current week (after the last week the event starts again at week
// 0) at the week's difficulty in the event game mode. A claimable reward row hands out its
// own week. Handing out: "confirmMenu", the receive panel with the rewards for 3 s while the
// claim is saved (EventRewards.h), then the scene reloads with the claim shown. Quit leaves
// the event mode for mode select.
//
// Once a claim, a song or Quit is under way the buttons do nothing more, so one press never
// leads to two scene changes. Without an event catalogue the scene logs "Event data null
// error" and goes to mode select with the story week panel open, where a toast says the event
// is not available (kNoEvent). Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/scenes/SceneController.h"
#include "frame/views/EventData.h"
#include "progression/events/WeekEventItem.h"
#include "progression/rewards/RewardSources.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class EventController : public SceneController {
 public:
  static constexpr double kReceiveSeconds = 3;
  static constexpr float kScrollSeconds = 2;
  /// The toast on the story weeks when the event could not open (no event catalogue).
  static constexpr const char* kNoEvent = "The event is not available right now, please try again later!";

  engine::Handle<engine::GameObject> tListHolder;
  /// Make a week row and a reward row under the given parent.
  std::function<WeekEventItem&(engine::GameObject&)> gWeekItem, gRewardItem;
  engine::Handle<engine::ui::Text> txtName;
  engine::Handle<engine::ui::Button> btnNext, btnQuit;
  /// The panel announcing received rewards (a reward row; hidden until a claim).
  engine::Handle<WeekEventItem> gRewardReceive;
  engine::Handle<engine::ui::ScrollRect> scrollbar;

  /// Where claims look the reward items up; null: the installed content. Tests replace it.
  static inline std::function<RewardSources()> itemSources;

  void Start() override;
  void OnDestroy() override;
  void OnClickPlay();
  void OnClickQuit();
  /// Hands out `rewards` (the rewards of `week`); ignored while something is under way.
  void ReceiveReward(const std::vector<EventReward>& rewards, int week);

  /// A claim, a song start or Quit is under way: the buttons do nothing.
  bool busy() const { return busy_; }
  /// The list's scroll target for the current week: 1 (the top) at week 0 down to 0 at the
  /// last week; the top when the event has a single week.
  static float ScrollTarget(int currentWeek, int highestWeek);

 private:
  void BuildList();
  EventView View() const;
  engine::Routine ReloadAfterReceive();

  std::optional<EventData> event_;  // the level state's event when the scene started
  bool busy_ = false;
  bool noEvent_ = false;  // started without an event: mode select is told when it replaces this
};

}  // namespace game

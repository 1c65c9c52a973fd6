// WeekProgressionUI: the week strip, a horizontal scroll view with one WeekProgressionItem
// per story week of the level state's list (its opponent icon and name, a lock and a clear
// mark) over a progress slider. The unlocked week is drawn larger; the weeks before it carry
// the clear mark. Tapping an item selects its week on the week panel when there is one.
// The strip builds its items once, when it starts (`itemFactory` makes each one under
// `weekContainer`), and refreshes them whenever it is enabled. The result screen's week-clear
// panel animates it: the scroll to a week, the clear pulse and the unlock of the next week.
//
// Positions are the unlocked (or given) week over the highest week, clamped to 0..1; a list
// whose highest week is 0 or less sits at 1. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class WeekProgressionItem final : public engine::Component {
 public:
  /// The object scaled by SetScale.
  engine::Handle<engine::GameObject> container;
  engine::Handle<engine::ui::Image> weekIcon;
  engine::Handle<engine::ui::Text> weekName;
  engine::Handle<engine::ui::Image> lockIcon;
  engine::Handle<engine::ui::Image> clearIcon;
  int week = 0;
  /// The name shown (the label may show it shortened).
  std::string name;
  /// Called with the week when the item is tapped.
  std::function<void(int)> onClick;

  void SetInfo(int week, engine::SpritePtr icon, const std::string& name, bool unlocked, bool cleared);
  void SetScale(float s);
};

class WeekProgressionUI final : public engine::Component {
 public:
  static inline engine::Handle<WeekProgressionUI> ins{};
  static constexpr float kUnlockedScale = 1.1f;

  /// Makes one item under the container (the strip's item template).
  std::function<WeekProgressionItem&(engine::GameObject& container)> itemFactory;
  engine::Handle<engine::GameObject> weekContainer;
  engine::Handle<engine::ui::Slider> progressSlider;
  engine::Handle<engine::ui::ScrollRect> scrollRect;
  bool loaded = false;
  std::vector<engine::Handle<WeekProgressionItem>> weekItems;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void LoadWeekProgression();
  void UpdateState();
  void ScrollToWeek(int week, float seconds);
  void ScrollToCurrent(float seconds);
  void PlayAnimUnlockNextWeek();
  void PlayAnimClearWeek(int week);

  /// week ÷ highest, clamped to 0..1; 1 when the highest week is 0 or less.
  static float Position(int week, int highest);
  /// The item of `week`, or null.
  WeekProgressionItem* ItemOf(int week) const;

 private:
  int HighestWeek() const;
  void StopTweens();
};

}  // namespace game

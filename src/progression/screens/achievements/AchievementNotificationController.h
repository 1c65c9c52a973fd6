// The notification stack: the achievements the last activity completed, one row each, at the
// top of the screen. Every screen has one (CreateAchievementNotificationPanel, made by
// AchievementsHook), hidden until something is collected.
//
// AchievementNotificationController::Show logs each title, then replaces the rows with the new
// ones and shows the panel; an empty Show changes nothing. Hide (its close button) hides it.
// A screen whose own panel must be read first sets `holdRows` (the song result, while its
// lines are written): meanwhile the newest shown achievements wait, the panel active but its
// rows hidden, and they come in the first frame after the hold lifts, with their full time.
// AchievementNotificationItemController::Show fills a row and shrinks it to nothing over
// kShrinkSeconds after kShowSeconds; the shrunk row stays until the next non-empty Show.
// Main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "progression/achievements/IAchievement.h"
#include "progression/achievements/IAchievementNotificationPanel.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class AchievementNotificationItemController : public engine::Component {
 public:
  static constexpr float kShowSeconds = 6.0f;
  static constexpr float kShrinkSeconds = 0.5f;

  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Image> secondaryIcon;
  engine::Handle<engine::ui::Text> txtContent;

  void Show(AchievementPtr shown);
  const AchievementPtr& achievement() const { return achievement_; }

 private:
  AchievementPtr achievement_;
};

class AchievementNotificationController : public engine::Component, public IAchievementNotificationPanel {
 public:
  engine::Handle<engine::GameObject> collectedAchievementContainer;
  /// Makes one row under the given parent (BindToUI gives it the container).
  std::function<AchievementNotificationItemController&(engine::GameObject&)> rowTemplate;
  /// True while the rows must wait (see above); unset holds nothing.
  std::function<bool()> holdRows;

  void Show(const AchievementList& achievements) override;
  void Update() override;
  /// Some row is in view (not yet shrunk to nothing, nor hidden) or waits to come.
  bool RowsInView() const;
  /// Achievements shown while held, not yet in rows.
  const AchievementList& waiting() const { return waiting_; }
  /// A row for `achievement` under the container; null without a template or container.
  AchievementNotificationItemController* BindToUI(const AchievementPtr& achievement);
  void Hide();

 private:
  void Fill(const AchievementList& shown);

  AchievementList waiting_;
};

}  // namespace game

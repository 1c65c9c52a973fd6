/*
 * Reports collected achievements in the log and as a single toast, and makes the component that
 * does so on a new object.
 */
#include "progression/achievements/AchievementNotificationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/ui/popups/ToastHolder.h"
#include "frame/ui/popups/ToastManager.h"

namespace game {

void AchievementNotificationLog::Show(const AchievementList& achievements) {
  std::string titles;
  for (const AchievementPtr& a : achievements) {
    if (!a) continue;
    // Title replaces keywords on every read, so it is read once for both the log and the toast.
    const std::string title = a->Title();
    engine::Log().info("Achievement collected: {} ({})", title, a->Id());
    // The line break goes in only between titles, giving "A\nB" for two.
    titles += (titles.empty() ? "" : "\n") + title;
  }
  // One toast for the lot: toasts do not queue, so several would rise over each other.
  if (!titles.empty() && ToastHolder::Instance.get())
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(titles);
}

engine::Handle<engine::Component> CreateAchievementNotificationPanel() {
  auto& panel = engine::CreateObject("AchievementNotification").AddComponent<AchievementNotificationLog>();
  return engine::Handle<engine::Component>(&panel);
}

}  // namespace game

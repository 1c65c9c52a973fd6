// AchievementListController: the scrolling list of the achievement screen. Show rebuilds it
// in a one-step routine: the catalogue is loaded from `collectionResourcePath`
// (AchievementCatalogues), the rows under `achievementContainer` go, and every listed
// achievement (Show true) gets a row from `rowTemplate`, parented with unit scale - the
// collected ones first, then the others, each in catalogue order. The scroll view starts at
// the top on every Show. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "progression/achievements/AchievementCollection.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace game {

class AchievementItemController;

class AchievementListController : public engine::Component {
 public:
  /// Makes one row under the given parent (BindToUI gives it the container).
  std::function<AchievementItemController&(engine::GameObject&)> rowTemplate;
  engine::Handle<engine::GameObject> achievementContainer;
  std::shared_ptr<const AchievementCollection> achievementCollection;
  std::string collectionResourcePath;
  /// The scroll view the container moves in; none: nothing to scroll back.
  engine::Handle<engine::ui::ScrollRect> scroll;

  void Show();
  /// A row for `achievement` under the container; null without a template or container.
  AchievementItemController* BindToUI(const AchievementPtr& achievement);

 private:
  engine::Routine ListRoutine();
};

}  // namespace game

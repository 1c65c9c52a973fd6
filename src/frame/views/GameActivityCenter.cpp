#include "frame/views/GameActivityCenter.h"

#include <algorithm>

namespace game {

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivity> activity) {
  if (!activity) return;
  const bool pending = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const auto& a) { return a->Id() == activity->Id(); });
  if (!pending) pending_.push_back(std::move(activity));
}

void GameActivityCenter::LateUpdate() { pending_.clear(); }

}  // namespace game

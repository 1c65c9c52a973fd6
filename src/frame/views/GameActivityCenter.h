// GameActivityCenter: the activity bus. This stand-in queues pushed activities (a push whose
// id is already pending is ignored) and drops them at the end of the frame; the progression
// subsystem replaces it with the dispatching bus, callers unchanged.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frame/core/Singleton.h"
#include "frame/views/Activities.h"

namespace game {

class GameActivityCenter : public Singleton<GameActivityCenter> {
 public:
  static constexpr std::string_view kTypeName = "GameActivityCenter";

  /// Queues `activity` unless one with its id is pending.
  void PushActivity(std::shared_ptr<GameActivity> activity);
  const std::vector<std::shared_ptr<GameActivity>>& pending() const { return pending_; }

  void LateUpdate() override;

 private:
  std::vector<std::shared_ptr<GameActivity>> pending_;
};

}  // namespace game

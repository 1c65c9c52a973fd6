// LogicTrigger: a DoTrigger whose firing, start, enable, disable and destroy each run a
// callback list set in its template (written calls and code callbacks). Trigger runs
// `OnFired`; each other list runs at its lifecycle moment. Main thread only.
#pragma once

#include "engine/core/CallbackList.h"
#include "frame/views/characters/Triggers.h"

namespace game {

class LogicTrigger : public DoTrigger {
 public:
  engine::CallbackList OnFired;
  engine::CallbackList OnStart;
  engine::CallbackList OnEnableEvent;
  engine::CallbackList OnDisableEvent;
  engine::CallbackList OnDestroyEvent;

  void Trigger() override;
  /// The sheets of the costumes `OnFired` changes a singer into (ChangeMyPlayer,
  /// ChangeOpponentPlayer, ChangePartnerPlayer with the character's name).
  void AddPicturesItShows(std::vector<std::string>& pictures) const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace game

// PrefsAutoSave: saves a preferences store whenever the active scene is about to be torn
// down (SceneManager::sceneUnloading) and when the application quits
// (AppEvents::applicationQuit). Hold one for as long as the engine runs; dropping it
// unhooks both. Failed saves are logged by the store and retried at the next one.
#pragma once

#include "engine/core/AppEvents.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "platform/prefs/IPreferences.h"

namespace platform {

class PrefsAutoSave {
 public:
  PrefsAutoSave(IPreferences& store, engine::SceneManager& scenes, engine::AppEvents& app);

 private:
  engine::Connection sceneUnloading_;
  engine::Connection applicationQuit_;
};

}  // namespace platform

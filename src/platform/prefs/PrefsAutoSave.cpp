/*
 * Saves the store when a scene unload or the application's quit is signalled; the handlers hold it
 * by reference, so it must outlive both subscriptions.
 */
#include "platform/prefs/PrefsAutoSave.h"

namespace platform {

PrefsAutoSave::PrefsAutoSave(IPreferences& store, engine::SceneManager& scenes, engine::AppEvents& app)
    : sceneUnloading_(scenes.sceneUnloading.Subscribe([&store](const std::string&) { (void)store.Save(); })),
      applicationQuit_(app.applicationQuit.Subscribe([&store] { (void)store.Save(); })) {}

}  // namespace platform

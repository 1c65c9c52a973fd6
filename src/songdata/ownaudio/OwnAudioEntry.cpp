/*
 * Carries a chosen audio file across a scene change and tidies up once the next scene has started.
 * Two engine events drive it: a drop either goes straight to the open converter or is parked in
 * pending_ before the converter's scene is loaded, and a scene start ends a requested fade and
 * drops the custom clip in the menus. The object has to outlive scenes, because both the parked
 * file and the subscriptions live in it.
 */
#include "songdata/ownaudio/OwnAudioEntry.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/scenes/SceneController.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/LevelController.h"
#include "songdata/ownaudio/OwnAudioScreen.h"
#include "songdata/ownaudio/RhythmDataConverter.h"

namespace game {
namespace {

/// The screens a drop opens the converter from.
bool IsDropEntryScene(std::string_view scene) {
  return scene == scenes::SCENE_HOME || scene == scenes::SCENE_MODE_SELECT;
}

}  // namespace

void OwnAudioEntry::OnSingletonCreated() {
  engine::Engine& eng = engine::Engine::Get();
  eng.world().DontDestroyOnLoad(gameObject());
  // Both handlers capture this, which is why the object is first kept from being destroyed with
  // its scene.
  dropped_ = eng.app().fileDropped.Subscribe([this](const std::string& path) { OnFileDropped(path); });
  loaded_ = eng.scenes().sceneLoaded.Subscribe([this](const std::string& scene) { OnSceneLoaded(scene); });
}

std::string OwnAudioEntry::TakePendingFile() { return std::exchange(pending_, std::string()); }

void OwnAudioEntry::OnFileDropped(const std::string& path) {
  const std::string& active = engine::Engine::Get().scenes().activeSceneName();
  SceneController* screen = SceneController::ins.get();
  if (active == kOwnAudioScene) {
    // The cast gives null for a null screen or another controller type, and the drop is then
    // ignored.
    if (auto* converter = dynamic_cast<RhythmDataConverter*>(screen)) converter->OpenFile(path);
    return;
  }
  if (!IsDropEntryScene(active) || !screen) {
    engine::Log().info("a file dropped on '{}' is not opened: '{}'", active, path);
    return;
  }
  // Checked before pending_ is written, so a refused drop leaves no file behind for a later visit
  // to the screen.
  if (screen->isChangingScene) {
    engine::Log().info("a file dropped during a scene change is not opened: '{}'", path);
    return;
  }
  // Stored before the load starts, so the file is already there when the new screen asks for it.
  pending_ = path;
  screen->LoadScene(kOwnAudioScene);
}

bool OwnAudioEntry::IsMenuScene(std::string_view scene) {
  static constexpr std::array kMenus{
      scenes::SCENE_HOME,          scenes::SCENE_MODE_SELECT,           scenes::SCENE_LEVEL_SELECT,
      scenes::SCENE_LEVEL_SELECT_TWO_JAMBER, scenes::SCENE_LEVEL_SELECT_GLIMBER, scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME,
      scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST, scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2, scenes::SCENE_CHALLENGE};
  for (std::string_view menu : kMenus)
    if (scene == menu) return true;
  return false;
}

void OwnAudioEntry::OnSceneLoaded(const std::string& scene) {
  // Runs ahead of the menu check because the fade must end in whichever scene starts. The exchange
  // clears the request even when no overlay exists, so it serves one scene start.
  if (std::exchange(endFade_, false))
    if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(0.5f);
  if (!IsMenuScene(scene)) return;
  LevelController* level = LevelController::ins.get();
  // Stopping when no clip is set keeps the log line to the times a clip is really dropped.
  if (!level || !level->customAudioClip) return;
  engine::Log().info("back in the menus ('{}'): songs play their own audio again", scene);
  level->customAudioClip = nullptr;
}

void InstallOwnAudio(engine::Engine& engine) {
  RegisterOwnAudioScene(engine.scenes());
  OwnAudioEntry::Instance();
}

std::string OpenOwnAudioAtStart(const std::string& file) {
  if (OwnAudioEntry* entry = OwnAudioEntry::Instance()) entry->SetPendingFile(file);
  return kOwnAudioScene;
}

}  // namespace game

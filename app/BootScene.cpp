#include "BootScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

// Marks the boot screen; the app's renderer draws the title while it is active.
class BootScreen final : public engine::Component {};

}  // namespace

void RegisterBootScene(engine::SceneManager& scenes) {
  scenes.Register(kBootScene, [](engine::Scene& scene) { scene.Create("BootScreen").AddComponent<BootScreen>(); });
}

}  // namespace app

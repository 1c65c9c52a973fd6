#include "BootScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"

namespace app {
namespace {

// The boot screen: the app's renderer draws the title card while it is active; the number
// keys open the engine's showcase scenes.
class BootScreen final : public engine::Component {
 public:
  void Update() override {
    if (!engine::HasInput()) return;
    for (std::size_t i = 0; i < kShowcaseScenes.size(); ++i)
      if (engine::Input().GetKeyDown(static_cast<SDL_Keycode>(SDLK_1 + static_cast<int>(i)))) {
        engine::Engine::Get().scenes().LoadScene(std::string(kShowcaseScenes[i].scene));
        return;
      }
  }
};

}  // namespace

void RegisterBootScene(engine::SceneManager& scenes) {
  scenes.Register(kBootScene, [](engine::Scene& scene) { scene.Create("BootScreen").AddComponent<BootScreen>(); });
}

}  // namespace app

/*
 * Registers scene builders behind a failure guard and supplies the canvas, the popups and the
 * fallback screen they share. RegisterScene wraps a builder so that an exception ends in
 * GiveScreenBack, which clears the scene and either loads the previous one or builds the
 * placeholder. RegisterPlaceholderScenes walks AllSceneNames and registers the placeholder,
 * through the same guard, for names that have no builder.
 */
#include "frame/scenes/SceneBuilder.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneNames.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/popups/PopupViews.h"

namespace game::scenes {

engine::GameObject& MakeScreenCanvas(engine::Scene& scene) {
  engine::GameObject& go = scene.Create("Canvas");
  engine::ui::MakeCanvas(go);
  layout::FitScreenCanvas(go);  // safe area, and width or height match as the window changes
  return go;
}

// The base is not read; asking for it makes callers build the common part of the screen first.
CommonPopup& AddCommonPopup(const SceneBase&) { return CreateCommonPopup(); }

SomethingWentWrong& AddSomethingWentWrong(const SceneBase&) { return CreateSomethingWentWrong(); }

std::vector<std::string> AllSceneNames() {
  std::vector<std::string> names;
  for (std::string_view n :
       {SCENE_HOME, SCENE_MODE_SELECT, SCENE_LEVEL_SELECT, SCENE_LEVEL_SELECT_TWO_JAMBER, SCENE_GAME, SCENE_GAME_NOTE_UP,
        SCENE_GAME_TWO_JAMBER, SCENE_GAME_CHALLENGE, SCENE_GAME_GLIMBER, SCENE_LEVEL_SELECT_GLIMBER,
        SCENE_LEVEL_SELECT_SHOTTING_GAME, SCENE_GAME_SHOTTING_GAME, SCENE_CHALLENGE, SCENE_LEVEL_SELECT_CHARACTER_TEST,
        SCENE_GAME_CHARACTER_TEST, SCENE_GAME_RESULT, SCENE_CHALLENGE_GAME_RESULT, SCENE_LEADERBOARD,
        SCENE_TWO_JAMBER_GAME_RESULT, SCENE_GAME_CHALLENGE_NOTE_UP, SCENE_GAME_CHALLENGE_GLIMBER,
        SCENE_GAME_CHALLENGE_SHOOTING_GAME, SCENE_FOOD_GAME_RESULT, SCENE_LEVEL_SELECT_CHARACTER_TEST_V2,
        SCENE_GAME_CHARACTER_TEST_V2})
    names.emplace_back(n);
  // The casts need the GameMode values to run from 0 to kGameModeCount - 1. Every pair of modes is
  // asked for, so many names repeat and are filtered below.
  for (int m = 0; m < kGameModeCount; ++m)
    for (int c = 0; c < kGameModeCount; ++c)
      names.push_back(GetSceneGameName(static_cast<GameMode>(m), static_cast<GameMode>(c)));
  // Keeps the first occurrence of each name, so the constants stay in front in their listed order.
  // A name is moved out only after it has been compared.
  std::vector<std::string> unique;
  for (auto& n : names)
    if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(std::move(n));
  return unique;
}

// The base Start restores the sub-screen but leaves the loading overlay alone, so it is ended
// here; otherwise it could stay over the placeholder.
void PlaceholderScreen::Start() {
  SceneController::Start();
  EndSceneLoading();
}

void BuildPlaceholderScene(engine::Scene& scene, const std::string& name) {
  SceneBase base = BuildSceneBase<PlaceholderScreen>(scene);
  engine::ui::Image& bg = engine::ui::CreatePanel(base.canvas, "Background", engine::ui::theme::kPanel, 0);
  bg.rectTransform().Stretch();
  engine::ui::Text& title =
      engine::ui::CreateText(base.canvas, "Title", name, 44, engine::ui::TextAnchor::MiddleCenter);
  title.rectTransform().Place({0.5f, 0.5f}, {600, 80}, {0, 80});  // y grows upwards
  engine::ui::Button& back = engine::ui::CreateButton(base.canvas, "Back", "Back");
  engine::ui::RectOf(back.gameObject()).Place({0.5f, 0.5f}, {240, 72}, {0, -60});
  // The button holds a handle instead of a pointer, so a click after the controller is gone does
  // nothing.
  engine::Handle<SceneController> controller(&base.controller);
  back.onClick.AddListener([controller] {
    if (SceneController* c = controller.get()) c->LoadScene(std::string(SCENE_MODE_SELECT));
  });
}

namespace {

/// A builder threw: nothing it made stays, and the player gets a working screen back.
void GiveScreenBack(engine::SceneManager& scenes, engine::Scene& scene, const std::string& name) {
  if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
  auto& world = engine::Engine::Get().world();
  // Loops over a copy of the root list, because destroying objects may change the scene's own
  // list.
  for (engine::GameObject* root : std::vector<engine::GameObject*>(scene.roots())) world.Destroy(root);
  const std::string& previous = scenes.previousSceneName();
  // Going back waits for the end of the frame; outside a frame (the first scene of a run) a
  // load would replace the scene still being built, so the placeholder stands in.
  if (scenes.inFrame() && !previous.empty() && previous != name && scenes.IsRegistered(previous)) {
    // The name comparison above matters when a scene fails while being reloaded: going "back" to
    // it would run the same failing builder again, so it gets the placeholder instead.
    scenes.LoadScene(previous);
    return;
  }
  // This runs inside a catch block of RegisterScene, whose other handlers would not catch a new
  // exception, so a failure here is logged and goes no further.
  try {
    BuildPlaceholderScene(scene, name);
  } catch (const std::exception& e) {
    engine::Log().error("scene '{}': the placeholder screen failed too: {}", name, e.what());
  }
}

}  // namespace

void RegisterScene(engine::SceneManager& scenes, const std::string& name,
                   std::function<void(engine::Scene&)> builder) {
  // The lambda outlives this call, so it owns the name and the builder. The manager is held by
  // reference and must still exist when the scene is built.
  scenes.Register(name, [&scenes, name, builder = std::move(builder)](engine::Scene& scene) {
    try {
      builder(scene);
    } catch (const std::exception& e) {
      engine::Log().error("scene '{}' could not be built: {}", name, e.what());
      GiveScreenBack(scenes, scene, name);
    } catch (...) {
      engine::Log().error("scene '{}' could not be built", name);
      GiveScreenBack(scenes, scene, name);
    }
  });
}

int RegisterPlaceholderScenes(engine::SceneManager& scenes) {
  int added = 0;
  // Existing builders are skipped and not counted, so a second call in a row returns 0.
  for (const std::string& name : AllSceneNames()) {
    if (scenes.IsRegistered(name)) continue;
    RegisterScene(scenes, name, [name](engine::Scene& scene) { BuildPlaceholderScene(scene, name); });
    ++added;
  }
  return added;
}

}  // namespace game::scenes

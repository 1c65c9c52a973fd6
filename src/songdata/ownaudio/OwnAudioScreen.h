// The "OwnAudio" screen: a header with the back button, the drop zone with the file in use
// and what is happening, a path field with its "Open" button, and the stage picker (hidden
// until the analysis is done). Main thread only.
#pragma once

#include <type_traits>

#include "frame/scenes/SceneBuilder.h"
#include "songdata/ownaudio/RhythmDataConverter.h"

namespace engine {
class SceneManager;
}

namespace game {

/// Dresses a converter screen whose base (canvas, controller) is built.
void DressOwnAudio(scenes::SceneBase& base);

/// The screen with a RhythmDataConverter subclass (tests record what it plays and shows).
template <typename Controller>
void BuildOwnAudioSceneAs(engine::Scene& scene) {
  static_assert(std::is_base_of_v<RhythmDataConverter, Controller>);
  scenes::SceneBase base = scenes::BuildSceneBase<Controller>(scene);
  DressOwnAudio(base);
}

void BuildOwnAudioScene(engine::Scene& scene);
/// Registers the screen under kOwnAudioScene.
void RegisterOwnAudioScene(engine::SceneManager& scenes);

}  // namespace game

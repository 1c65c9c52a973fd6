// The developer scenes of `--dev` runs and the console they share:
//  - "CharacterBench": a generated character on a plain stage, driven by the arrow keys
//    (TestCharacterController), with the frame-rate counter and the key help.
//  - "ContentCheck": runs the character and song checkers over the generated content and
//    shows how many problems they logged.
// Main thread only.
#pragma once
#include <string_view>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

inline constexpr std::string_view kCharacterBenchScene = "CharacterBench";
inline constexpr std::string_view kContentCheckScene = "ContentCheck";

/// In developer runs (the engine's isEditor): registers both scenes and creates the console
/// and the cheat list. Elsewhere it does nothing.
void RegisterDevTools(engine::SceneManager& scenes);

void BuildCharacterBench(engine::Scene& scene);
void BuildContentCheck(engine::Scene& scene);

}  // namespace game

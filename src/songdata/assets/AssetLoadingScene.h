// The asset loading scene "AssetLoading": the game's first scene. It shows the loading picture,
// a header and a progress bar while LoadingSceneTransition brings the interface-art bundles of
// the streaming-assets folder (<assets>/StreamingAssets/) into the registry, then opens "Home". The
// registry (the persistent object "GameAssetManager") is created here when the run has none,
// with the pack lists of the generated bundles. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace game {

inline constexpr const char* kAssetLoadingScene = "AssetLoading";

class GameAssetManager;

/// The registry of the run: the persistent "GameAssetManager", made with the pack lists of our
/// interface-art bundles when there is none.
GameAssetManager& EnsureGameAssetManager();

/// The pictures the scene shows first (the loading picture, the spinner's ring cut from the kit)
/// and those its bundles carry or the next screen needs at once (the kit, copies of the home
/// screen's backdrops), for decoding on workers before the window opens.
std::vector<std::string> AssetLoadingPictures();

/// Registers "AssetLoading"; it opens `next` when it has finished. Registers the developer
/// scene "AssetDev" (AssetDevScene.h) beside it.
void RegisterAssetLoadingScene(engine::SceneManager& scenes, std::string next = "Home");

}  // namespace game

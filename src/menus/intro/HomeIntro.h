// The home screen's intro parts, added to "Home" as a scene extension (the frame's own home is
// built first): a GameIntroController, and over everything of the home screen but its quit
// popup the intro container: a black full-screen backing, the video view (the clip fitted
// inside the window at its own shape) and a "Skip" button at the clip's bottom right, bound to
// SkipGameIntro. The controller hides the title, "Tap to start" and the home buttons, found by
// name, while an intro plays.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class GameIntroController;
class YoutubeVideoPlayer;

/// The names of the home objects hidden while an intro plays.
inline constexpr const char* kHomeIntroHiddenObjects[] = {"TapToStart", "Title", "Prompt", "Settings", "PrivacyPolicy"};

struct HomeIntroDef {
  /// The intro list (empty: the config under the installed assets).
  std::filesystem::path configPath;
  /// Puts the video player on the view's object (empty: the game's streaming player, drawn
  /// into the view). Tests put a scripted one there.
  std::function<YoutubeVideoPlayer&(engine::GameObject&)> makePlayer;
};

/// Adds the intro parts to a home scene being built (after its own builder); null, with a
/// line in the log, when the scene has no screen canvas.
GameIntroController* BuildHomeIntro(engine::Scene& scene, const HomeIntroDef& def = {});

/// Extends "Home" with BuildHomeIntro.
void InstallHomeIntro(engine::SceneManager& scenes);

}  // namespace game

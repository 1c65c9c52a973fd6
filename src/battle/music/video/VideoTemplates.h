// The video objects that maps and sequences name, for each clip "Video/<name>.mp4|webm" of the
// assets:
//   "StageVideo/<name>"   a YoutubeVideoPlayer shown as a sprite over the stage's backdrop,
//                         behind the characters and the notes, filling the screen's height;
//                         a map's "videoPlayer" names it and the song plays with it
// BuildStreamVideo makes the same player for other uses (sequences show it over the camera).
#pragma once

#include <filesystem>
#include <string>

#include "engine/video/VideoPlayerComponent.h"

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

namespace game {

/// Sorting order of a stage video: above the stage's back layers, below the cast.
inline constexpr int kStageVideoOrder = -70;
/// World units the stage video's height fills (the battle camera's view).
inline constexpr float kStageVideoHeight = 19.2f;

/// A VideoPlayerComponent, the video package's player on `address` and a YoutubeVideoPlayer on
/// `root`, nothing started.
void BuildStreamVideo(engine::GameObject& root, const std::string& address, engine::VideoRenderMode mode);

void RegisterVideoTemplates(engine::Templates& templates, const std::filesystem::path& assetsFolder);

}  // namespace game

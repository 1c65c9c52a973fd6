// A text preview of a song's bouncing-ball road, for the developer console: the chart is
// loaded as the mode loads it, a road is built on stand-in platforms at the base ball speed
// and listed one platform a line (lane, z, time, moving, note). Main thread only.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class Song;

/// Registers the stand-in platform templates the preview builds with (once).
void RegisterRoadPreviewTemplates(engine::Engine& engine);

/// The road of `song` at the level state's difficulty: up to `platforms` lines after a heading.
std::string DescribeRoad(const Song& song, int platforms = 7);

/// The same for a song of the level state's lists by id; a message for an unknown id.
std::string DescribeRoadOfSong(const std::string& songId);

}  // namespace game

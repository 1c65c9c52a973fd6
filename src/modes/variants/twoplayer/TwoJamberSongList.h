// The two-player song list "LevelSelectTwoJamber": the free-play screen (src/menus/freeplay) in
// mode TwoJamber, titled "Two Players", with the mode's song cell (TwoJamberSongUI) and the song
// panel (TwoJamberSongUIDetail) over the list. A cell's Play takes its difficulty into the
// level state and opens the panel, which counts that chart; the two people choose sides there
// and start the song. Escape closes an open panel before it leaves the screen. Main thread only.
#pragma once

namespace engine {
class Scene;
}

namespace game {

/// Builds the list into `scene`.
void BuildTwoJamberSongList(engine::Scene& scene);

}  // namespace game

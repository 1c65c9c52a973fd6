// InstallMenus: puts the song-selection layer's screens into the running game: the home
// screen's intro video (an extension of "Home"), the free-play song list ("LevelSelect2"), the
// story dialogue box template ("DialogueBox"), and the tutorial (its templates, and the
// battle's hook that puts it on the first song of a story run). Call once at start-up, after
// the frame's and the map services (the tutorial's closing boxes are named like maps, "maps/...").
#pragma once

namespace engine {
class Engine;
}

namespace game {

void InstallMenus(engine::Engine& engine);

}  // namespace game

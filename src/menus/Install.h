// InstallMenus: puts the song-selection layer's screens into the running game: the home
// screen's intro video (an extension of "Home"), the free-play song list ("LevelSelect2") and
// the story dialogue box template ("DialogueBox"). Call once at start-up, after the frame's services.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void InstallMenus(engine::Engine& engine);

}  // namespace game

#include "modes/action/ball/songs/GlimberSongUI.h"

#include "engine/core/GameObject.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/SongCells.h"

namespace game {

void BuildGlimberSongList(engine::Scene& scene) {
  freeplay::FreePlayScreenSetup setup;
  setup.mode = GameMode::GlimberFreePlay;
  setup.title = "Bounce";
  setup.songCell = [](engine::GameObject& content, const screens::ScreenArt& art) -> freeplay::SongUI& {
    return freeplay::MakeSongCell(content, art,
                                  [](engine::GameObject& slot) -> freeplay::SongUI& { return slot.AddComponent<GlimberSongUI>(); });
  };
  freeplay::BuildFreePlayScene(scene, setup);
}

}  // namespace game

/*
 * Describes the shooting song list as a free-play screen setup, has the shared builder make the
 * scene from it, then adds the picker buttons to that scene.
 */
#include "modes/action/shooting/songs/ShottingGameSongUI.h"

#include "engine/core/GameObject.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/SongCells.h"
#include "modes/action/shooting/guns/PickerPanels.h"

namespace game {

void BuildShottingSongList(engine::Scene& scene) {
  freeplay::FreePlayScreenSetup setup;
  setup.mode = GameMode::FreePlayShottingGame;
  setup.title = "Shooting";
  // The outer function hands on the cell's content and art; the inner one only decides which
  // component class the slot gets.
  setup.songCell = [](engine::GameObject& content, const screens::ScreenArt& art) -> freeplay::SongUI& {
    return freeplay::MakeSongCell(content, art,
                                  [](engine::GameObject& slot) -> freeplay::SongUI& { return slot.AddComponent<ShottingGameSongUI>(); });
  };
  freeplay::BuildFreePlayScene(scene, setup);
  AddPickerButtons(scene);
}

}  // namespace game

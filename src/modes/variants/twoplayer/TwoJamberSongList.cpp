/*
 * Builds the two-player song list by filling in a free-play setup: the mode, the title, the kind
 * of song cell and an extra panel over the list. BuildFreePlayScene gets the finished setup and
 * does the building.
 */
#include "modes/variants/twoplayer/TwoJamberSongList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "frame/views/GameModes.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/SongCells.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUI.h"
#include "modes/variants/twoplayer/screens/TwoJamberSongUIDetail.h"

namespace game {

void BuildTwoJamberSongList(engine::Scene& scene) {
  freeplay::FreePlayScreenSetup setup;
  setup.mode = GameMode::TwoJamber;
  setup.title = "Two Players";
  setup.songCell = [](engine::GameObject& content, const screens::ScreenArt& art) -> freeplay::SongUI& {
    return freeplay::MakeSongCell(content, art,
                                  [](engine::GameObject& slot) -> freeplay::SongUI& { return slot.AddComponent<TwoJamberSongUI>(); });
  };
  setup.addParts = [](engine::GameObject& column, freeplay::FreePlayController& controller) {
    // Held by handle, since the callback below is kept by the controller and checks for a panel
    // that is gone.
    engine::Handle<TwoJamberSongUIDetail> panel(&BuildTwoJamberSongPanel(column));
    controller.closeOverlay = [panel] {
      TwoJamberSongUIDetail* open = panel.get();
      // False means there was nothing to close, so the caller can go on to leave the screen; true
      // means the panel used up the request.
      if (!open || !open->IsShown()) return false;
      open->Hide();
      return true;
    };
  };
  freeplay::BuildFreePlayScene(scene, setup);
}

}  // namespace game

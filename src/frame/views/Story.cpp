/*
 * Collects the ids of songs with chart data from the installed catalogue, in catalogue order.
 */
#include "frame/views/Story.h"

#include "engine/core/GameObject.h"
#include "frame/views/Song.h"
#include "platform/files/DataFolders.h"

namespace game {

const std::vector<std::string>& ListSongController::listSongIds() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    auto data = SongData::Load(platform::InstalledAssetsFolder() / "Data" / "SongData.json");
    // A failed load leaves the list empty for the whole run, since the static is built once.
    if (data)
      for (const auto& s : data.value().listSong)
        if (s->hasSongData) out.push_back(s->id);
    return out;
  }();
  return ids;
}

}  // namespace game

// SongData::listSongOffline, declared with the catalogue record in the frame's views: it needs
// the pack query of the song-data library.
#include "frame/views/Song.h"
#include "songdata/packs/DownloadedPacks.h"

namespace game {

std::vector<SongPtr> SongData::listSongOffline() const {
  std::vector<SongPtr> out;
  for (const SongPtr& s : listSong)
    if (s->isIncludeInBuild || DownloadedPacks::IsDownloaded(s->weekId)) out.push_back(s);
  return out;
}

}  // namespace game

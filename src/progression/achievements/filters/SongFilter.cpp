/*
 * Everything here rests on TargetSong, which finds the song anew on each call, so matching, texts
 * and face follow the level state as it is at that moment. Only the flag for the range error is
 * kept between calls.
 */
#include "progression/achievements/filters/SongFilter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/views/LevelController.h"
#include "progression/achievements/filters/SongFaces.h"

namespace game {

SongPtr SongFilter::TargetSong() const {
  const LevelController* level = LevelController::ins.get();
  if (!level) return nullptr;
  const std::vector<SongPtr>& list = level->fullListSong;
  if (targetSpecificSong) {
    // An unknown id gives null; the fall back to the last song applies to indexes only.
    const auto it = std::find_if(list.begin(), list.end(), [&](const SongPtr& s) { return s && s->id == songId; });
    return it == list.end() ? nullptr : *it;
  }
  // In a list of 10 songs, 0 to 9 are used directly, while -1 and 10 are logged and stand for the
  // song at index 9.
  if (songIndex >= 0 && static_cast<std::size_t>(songIndex) < list.size()) return list[static_cast<std::size_t>(songIndex)];
  if (!loggedRange_) {
    loggedRange_ = true;
    engine::Log().error("Song filter {} has index is out of range{}", name, songIndex);
  }
  return list.empty() ? nullptr : list.back();
}

bool SongFilter::Match(const IAchievementContext* context) {
  const PlaySession* record = RecordOf(context);
  if (!record) return false;
  const SongPtr song = TargetSong();
  // Ids are compared, not pointers, so the record need not hold the catalogue's own song object.
  return song && record->songId == song->id;
}

std::string SongFilter::Description() const {
  const SongPtr song = TargetSong();
  return song ? "Play " + song->songName + " song" : "Play song";
}

std::string SongFilter::ReplaceKeywords(std::string text) const {
  const SongPtr song = TargetSong();
  // Without a song the keywords are still replaced, by nothing, so the player does not see the raw
  // "~songName~".
  text = ReplaceAll(std::move(text), "~songName~", song ? song->songName : "");
  text = ReplaceAll(std::move(text), "~singer~", song ? song->singer : "");
  return ReplaceAll(std::move(text), "~week~", song ? std::to_string(song->week) : "");
}

engine::SpritePtr SongFilter::Icon() const {
  const SongPtr song = TargetSong();
  return song ? SongFaces::Of(*song) : nullptr;
}

}  // namespace game

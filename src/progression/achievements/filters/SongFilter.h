// SongFilter: the play was of one song - named by id (`targetSpecificSong`), or by its place
// `songIndex` in the catalogue's full list (the same song whatever mode is being played). An
// index outside the list logs "Song filter <name> has index is out of range<index>" once and
// stands for the list's last song; with no song at all (unknown id, empty list, no level state)
// the filter never matches and its texts leave the song's names out.
//
// Texts: "Play " + songName + " song"; keywords "~songName~", "~singer~", "~week~". Its face
// is the song's (SongFaces). Main thread only.
#pragma once

#include <string>

#include "frame/views/Song.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"

namespace game {

class SongFilter final : public BaseAchievementFilter, public IKeywordFilter, public IIconProvider {
 public:
  bool targetSpecificSong = false;
  int songIndex = 0;
  std::string songId;

  bool TargetSpecificSong() const { return targetSpecificSong; }
  /// The song this filter names, or null.
  SongPtr TargetSong() const;

  bool Match(const IAchievementContext* context) override;
  std::string Description() const override;
  IKeywordFilter* AsKeywordFilter() override { return this; }
  IIconProvider* AsIconProvider() override { return this; }
  std::string ReplaceKeywords(std::string text) const override;
  engine::SpritePtr Icon() const override;

 private:
  mutable bool loggedRange_ = false;
};

}  // namespace game

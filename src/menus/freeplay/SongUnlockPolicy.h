// The one unlock-by-ads policy of the song lists. A SongKey names whose progress keys a cell
// reads and writes: a game mode, or for the first character test a character (each song is
// unlocked per character there). LockOf answers what a cell shows for a song under a key:
// whether it is open, how many ads open it and how many remain. CountWatchedAd counts one
// watched rewarded ad and, at the last one, unlocks the song (its flag, the list of last
// unlocked songs and the unlocked-song count). The free-play list and every mode's cell go
// through these two, so the counting exists once. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace game::freeplay {

struct SongKey {
  GameMode mode = GameMode::FreePlay;
  /// Not empty: the character-test keys of (song, character); `mode` is then CharacterTest.
  std::string character;

  static SongKey Mode(GameMode m) { return SongKey{m, {}}; }
  static SongKey CharacterTest(std::string characterId) {
    return SongKey{GameMode::CharacterTest, std::move(characterId)};
  }

  bool IsUnlocked(std::string_view song) const;
  int AdsWatched(std::string_view song) const;
  void SetAdsWatched(std::string_view song, int count) const;  // saves
  void SetUnlocked(std::string_view song) const;               // saves
};

struct SongLock {
  bool unlocked = true;
  /// Ads the song costs: its own cost for an online song, else "NATUSONG".
  int totalAds = 0;
  /// Ads still to watch: 0 for a song the catalogue opens, never below 0.
  int remaining = 0;
};

/// Unlocked: an online song that costs no ads, else the key's flag.
SongLock LockOf(const Song& song, const SongKey& key);

/// One watched ad for `songId` that needs `totalAds`: the watched count + 1 is stored; at
/// the last needed ad (or past it, when the cost was lowered remotely) the song is unlocked.
/// A song the catalogue opens shows no ads remaining, so its next ad unlocks it
/// (`openedByCatalogue`). Returns the ads still needed, 0 once it is unlocked.
int CountWatchedAd(const SongKey& key, const std::string& songId, int totalAds, bool openedByCatalogue = false);

}  // namespace game::freeplay

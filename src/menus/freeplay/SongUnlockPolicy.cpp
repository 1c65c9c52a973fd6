/*
 * Decides whether a song is open and counts watched ads. Each SongKey call goes to the mode's
 * progress, or to the character's test progress when a character is set. LockOf only reads;
 * CountWatchedAd saves the new count and, at zero remaining, the unlock.
 */
#include "menus/freeplay/SongUnlockPolicy.h"

#include <algorithm>

#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"

namespace game::freeplay {

bool SongKey::IsUnlocked(std::string_view song) const {
  return character.empty() ? ProgressPrefs::IsSongUnlocked(mode, song)
                           : ProgressPrefs::IsCharacterTestSongUnlocked(song, character);
}

int SongKey::AdsWatched(std::string_view song) const {
  return character.empty() ? ProgressPrefs::GetAdsWatchedForSong(mode, song)
                           : ProgressPrefs::GetCharacterTestAdsWatched(song, character);
}

void SongKey::SetAdsWatched(std::string_view song, int count) const {
  if (character.empty())
    ProgressPrefs::SetAdsWatchedForSong(mode, song, count);
  else
    ProgressPrefs::SetCharacterTestAdsWatched(song, character, count);
}

void SongKey::SetUnlocked(std::string_view song) const {
  if (character.empty())
    ProgressPrefs::SetSongUnlocked(mode, song, 1);
  else
    ProgressPrefs::SetCharacterTestSongUnlocked(song, character, 1);
}

SongLock LockOf(const Song& song, const SongKey& key) {
  SongLock lock;
  lock.unlocked = (song.IsOnline && song.costAds == 0) || key.IsUnlocked(song.id);
  lock.totalAds = song.IsOnline ? song.costAds : GameConfig::adsToUnlockSong;
  // A cost of 3 with 1 ad watched leaves 2; a cost lowered to 1 after 2 ads would give -1 and is
  // held at 0.
  lock.remaining = song.unlock ? 0 : std::max(0, lock.totalAds - key.AdsWatched(song.id));
  return lock;
}

int CountWatchedAd(const SongKey& key, const std::string& songId, int totalAds, bool openedByCatalogue) {
  const int watched = key.AdsWatched(songId);
  key.SetAdsWatched(songId, watched + 1);
  // `watched` is the count before this ad, hence the extra 1: a total of 3 with 2 watched gives 0
  // and unlocks.
  const int remaining = openedByCatalogue ? 0 : std::max(0, totalAds - watched - 1);
  if (remaining == 0) {
    key.SetUnlocked(songId);
    GameStatic::setLastSongsUnlock(songId);
    GameStatic::countTotalNumberSongUnlock();
  }
  return remaining;
}

}  // namespace game::freeplay

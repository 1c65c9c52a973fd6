/*
 * Picks the song that lends its stage, remembering a random pick in the preferences, and compares
 * the play count with a gate.
 */
#include "songdata/ownaudio/OwnAudioRules.h"

namespace game {

std::string ResolveStageSong(platform::IPreferences& prefs, const std::function<std::string()>& randomSongId) {
  std::string id = prefs.GetString(kMapInUseKey, kDefaultMapId);
  if (!id.empty() && id != kDefaultMapId) return id;
  id = randomSongId ? randomSongId() : std::string();
  // An empty pick is not stored, so the next call draws again.
  if (!id.empty()) prefs.SetString(kMapInUseKey, id);
  return id;
}

bool ShowsInterstitialBeforeGame(int playCount, int gate) { return playCount >= gate; }

}  // namespace game

// The small decisions of an own-audio song: which catalogue song lends its chart and stage,
// and whether an interstitial comes before the game scene.
//
// Threads: main thread only (they read and write the preferences).
#pragma once

#include <functional>
#include <string>

#include "platform/prefs/IPreferences.h"

namespace game {

/// The player's stage choice of the map picker, read by the song loading.
inline constexpr const char* kMapInUseKey = "MAP-InUseCharacter";
inline constexpr const char* kDefaultMapId = "default-map";

/// The song id stored under kMapInUseKey; when it is absent, empty or "default-map", the id
/// `randomSongId` gives is stored there and returned (so a second pick in a row gives the
/// same song while the key is kept).
std::string ResolveStageSong(platform::IPreferences& prefs, const std::function<std::string()>& randomSongId);

/// True when `playCount` games have been played and the gate (the tuning value "TPGSCSA") is
/// reached: an interstitial comes before the game scene.
bool ShowsInterstitialBeforeGame(int playCount, int gate);

}  // namespace game

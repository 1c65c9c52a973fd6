// The two per-install ids, both random UUIDs made on first use and kept in the preferences
// (never a hardware id). They stay the same until the preferences are wiped.
//  - "install-id": private. It names this install to the support service, which keeps the
//    player's e-mail address under it; it is never shown to other players.
//  - "player-id": public. It names the player on the leaderboard, where anyone can read it,
//    so it must not reveal the private one.
// Neither value is ever written to the log.
#pragma once

#include <string>

#include "platform/prefs/IPreferences.h"

namespace platform {

inline constexpr const char* kInstallIdKey = "install-id";
inline constexpr const char* kPlayerIdKey = "player-id";

/// The stored id under `key`; when missing or not a UUID, a new one is stored and saved at once.
std::string StoredUuid(IPreferences& prefs, const char* key);

inline std::string InstallId(IPreferences& prefs) { return StoredUuid(prefs, kInstallIdKey); }
inline std::string PlayerId(IPreferences& prefs) { return StoredUuid(prefs, kPlayerIdKey); }

}  // namespace platform

// The per-install id: a random UUID made on first use and kept in the preferences (never a
// hardware id). It stays the same until the preferences are wiped.
#pragma once

#include <string>

#include "platform/prefs/IPreferences.h"

namespace platform {

inline constexpr const char* kInstallIdKey = "install-id";

/// The stored id; when missing or not a UUID, a new one is stored and saved at once.
std::string InstallId(IPreferences& prefs);

}  // namespace platform

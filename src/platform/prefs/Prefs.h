// The process-wide preferences: Prefs() is how every subsystem reads and writes settings
// and progress. It returns the store installed at start-up (app/main.cpp installs the
// SQLite store of the data folder) and, before that or in tests, an in-memory store.
//
//   platform::Prefs().SetInt("bestScore", 1200);
//   const float music = platform::Prefs().GetFloat("MUSIC_VOLUME_KEY", 1.0f);
//
// Main thread only.
#pragma once

#include "platform/prefs/IPreferences.h"

namespace platform {

/// The installed store, or the in-memory default.
IPreferences& Prefs();

/// Installs a store for as long as the guard lives; the store that was installed before
/// comes back when it is dropped. The store must outlive the guard.
class [[nodiscard]] PrefsInstallation {
 public:
  explicit PrefsInstallation(IPreferences& store);
  ~PrefsInstallation();
  PrefsInstallation(const PrefsInstallation&) = delete;
  PrefsInstallation& operator=(const PrefsInstallation&) = delete;

 private:
  IPreferences* previous_;
};

}  // namespace platform

/*
 * Keeps one process-wide pointer to the current store, with an in-memory store answering while it
 * is null.
 */
#include "platform/prefs/Prefs.h"

#include "platform/prefs/CachedPreferences.h"

namespace platform {
namespace {

IPreferences* g_installed = nullptr;  // the installed store (a service, like Engine::Get)

// Created on first use; values written here are not copied to a store installed later.
IPreferences& Fallback() {
  static MemoryPreferences memory;
  return memory;
}

}  // namespace

IPreferences& Prefs() { return g_installed ? *g_installed : Fallback(); }

PrefsInstallation::PrefsInstallation(IPreferences& store) : previous_(g_installed) { g_installed = &store; }

// Nested guards must end in reverse order, or an outdated pointer is put back.
PrefsInstallation::~PrefsInstallation() { g_installed = previous_; }

}  // namespace platform

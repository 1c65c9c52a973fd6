/*
 * Checks the given gun id against the config and makes it the current gun; an unknown id changes
 * nothing.
 */
#include "modes/action/shooting/guns/GunCommandLine.h"

#include "frame/progress/ProgressPrefs.h"

namespace game {

std::string UseGunFromCommandLine(const std::string& id, const GunsConfig& config) {
  if (!config.GetGunByID(id)) return "unknown gun '" + id + "'; the guns are: " + config.KnownIds();
  ProgressPrefs::currentGunId() = id;
  return {};
}

}  // namespace game

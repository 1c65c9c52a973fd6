// --gun: the gun the shooting mode plays with for one run, by its id in GunsConfig, as
// --song picks a song. The gun is put in the running state only (ProgressPrefs::currentGunId);
// "current_gun_id" keeps the player's own choice.
#pragma once

#include <string>

#include "modes/action/shooting/guns/GunsConfig.h"

namespace game {

/// Empty on success, else what went wrong, with the known ids.
std::string UseGunFromCommandLine(const std::string& id, const GunsConfig& config);

}  // namespace game

// Art of the characters panel (ui/characters): its tabs, the picker cells, the show floor the
// chosen model stands on and the badge of the mode-select button that opens the panel.
#pragma once

#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> CharacterScreenJobs();

}  // namespace art

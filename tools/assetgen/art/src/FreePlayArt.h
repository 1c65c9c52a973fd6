// Art of the free-play list: the song discs and the notice strip.
#pragma once

#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> FreePlayArtJobs();

}  // namespace art

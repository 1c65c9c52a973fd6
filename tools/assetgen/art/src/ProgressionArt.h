// Art of the progression screens: achievement badges, and the pieces of the challenge road
// map, the login-bonus calendar and the live-event week list.
#pragma once

#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> ProgressionArtJobs();

}  // namespace art

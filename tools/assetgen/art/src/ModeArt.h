// Art of the other modes - foods and disks, guns and the sight, ball and platforms, word-game letters, lucky items and boosts.
#pragma once

#include <functional>
#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> ModeArtJobs();

}  // namespace art

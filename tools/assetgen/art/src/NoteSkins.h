// Note skins - notes/<id>.png + .xml for each skin (lane notes, long-note bodies and ends, tap areas, hit splashes, the skin's picker icon).
#pragma once

#include <functional>
#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> NoteSkinJobs();

}  // namespace art

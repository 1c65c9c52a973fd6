// Stages - stages/<id>/<layer>.png parallax layers and stages/<id>/stage.json.
#pragma once

#include <functional>
#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> StageJobs();

}  // namespace art

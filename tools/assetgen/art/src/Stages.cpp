#include "Stages.h"

namespace art {

std::vector<std::function<void(JobContext&)>> StageJobs() { return {}; }

}  // namespace art

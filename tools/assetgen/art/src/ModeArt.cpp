#include "ModeArt.h"

namespace art {

std::vector<std::function<void(JobContext&)>> ModeArtJobs() { return {}; }

}  // namespace art

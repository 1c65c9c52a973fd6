#include "NoteSkins.h"

namespace art {

std::vector<std::function<void(JobContext&)>> NoteSkinJobs() { return {}; }

}  // namespace art

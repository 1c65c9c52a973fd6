#include "Interface.h"

namespace art {

std::vector<std::function<void(JobContext&)>> InterfaceJobs() { return {}; }

}  // namespace art

// Interface art - the UI kit, icons, rating texts and digits, title, mode cards, week banners, loading overlay.
#pragma once

#include <functional>
#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> InterfaceJobs();

}  // namespace art

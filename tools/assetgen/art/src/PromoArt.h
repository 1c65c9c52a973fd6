// Promotion art: the pictures of the sample cross-promotion list the banner service's stand-in
// serves (promo/): an icon, a full-screen card and a strip for each of the maker's other
// games, the player-club strip of the support panel, the update notice's icon, and the list
// itself (promo/cloud_banners.json) naming them by file name.
#pragma once

#include <vector>

#include "Generator.h"

namespace art {

std::vector<Job> PromoArtJobs();

}  // namespace art

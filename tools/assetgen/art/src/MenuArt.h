// Menu pictures (see MenuArt.cpp), and the loading spinner they share with the kit.
#pragma once

#include "Generator.h"

namespace art {

void BuildModes(JobContext& ctx);
void BuildPictures(JobContext& ctx);
void BuildBackgrounds(JobContext& ctx);
void BuildBanners(JobContext& ctx);

// One frame (0..7) of the loading spinner, 140 x 140 (Interface.cpp).
Surface Spinner(const JobContext& ctx, int frame);

}  // namespace art

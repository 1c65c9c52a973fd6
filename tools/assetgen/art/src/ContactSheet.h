// The contact sheet: every preview of the run on one PNG, in sections with titles, for review.
#pragma once

#include "Generator.h"

namespace art {

// Lays out ctx.previews (sorted by order, then title) and writes the PNG; false on failure.
bool WriteContactSheet(JobContext& ctx, const std::string& path);

}  // namespace art

// The plain chart parser the fast one is measured and checked against: a nesting-depth pass,
// fifteen whole-text replacements, a nlohmann::json tree, a walk that fills the same records
// (notes, sections, text fields) with the same checks (finite numbers in range, flags, the
// layout's containers) and a stable sort. It gives the same notes and level record as
// ParseChart on well-formed charts whose number tags print back as written (nlohmann prints
// numbers itself) and whose object tags have their keys in sorted order. Errors are the
// parser's message only, without a place.
#pragma once

#include <string_view>

#include "songdata/chart/ChartParse.h"

namespace game::baseline {

Chart ParseChart(std::string_view text, const ChartOptions& options = {});

}  // namespace game::baseline

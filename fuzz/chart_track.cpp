// Fuzz target: any bytes through the track-format chart parser, with either abbreviation
// table. A chart is either read whole (notes in time order) or refused with an error and
// nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "songdata/chart/ChartParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (game::AbbreviationTable table : {game::AbbreviationTable::Full, game::AbbreviationTable::WithoutQ1}) {
    game::ChartOptions options;
    options.abbreviations = table;
    const game::Chart chart = game::ParseTrackChart(text, options);
    if (chart.level || (!chart.ok() && (!chart.notes.empty() || chart.numNote != 0))) std::abort();
    for (size_t i = 1; i < chart.notes.size(); ++i) {
      if (chart.notes[i].start_time < chart.notes[i - 1].start_time) std::abort();
    }
  }
  return 0;
}

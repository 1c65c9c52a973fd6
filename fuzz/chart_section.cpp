// Fuzz target: any bytes through the section-format chart parser. A chart is either read
// whole (notes in time order, a root record) or refused with an error and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "songdata/chart/ChartParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::Chart chart = game::ParseSectionChart(text);
  if (!chart.ok() && (!chart.notes.empty() || chart.level || chart.numNote != 0)) std::abort();
  if (chart.ok() && (!chart.level || chart.numNote != static_cast<int>(chart.notes.size()))) std::abort();
  for (size_t i = 1; i < chart.notes.size(); ++i) {
    if (chart.notes[i].start_time < chart.notes[i - 1].start_time) std::abort();
  }
  return 0;
}

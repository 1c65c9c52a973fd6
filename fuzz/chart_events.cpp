// Fuzz target: any bytes through both chart-event readers. A list is read whole or refused
// with an error and no records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "songdata/chart/EventLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const game::EventList& list :
       {game::ReadSectionEvents(text, false), game::ReadSectionEvents(text, true), game::ReadEventFile(text)}) {
    if (!list.ok() && !list.events.empty()) std::abort();
    for (const auto& e : list.events) {
      if (e.isTriggered) std::abort();
    }
  }
  return 0;
}

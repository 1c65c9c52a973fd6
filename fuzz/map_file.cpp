// Fuzz target: any bytes through the map file reader. Text that is not a JSON object fails
// with a message; anything else gives a map whose names all stay inside the resources.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "songdata/maps/MapFile.h"

namespace {

void CheckName(const std::string& name) {
  if (!name.empty() && !game::IsSafeResourceName(name)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto def = game::ParseMapFile(text, "fuzz");
  if (!def.ok()) {
    if (def.error().empty()) std::abort();
    return 0;
  }
  const game::MapFileDef& d = def.value();
  for (const auto* names : {&d.listStartAnimation, &d.listEndAnimation, &d.listLoseAnimation, &d.listTick, &d.noteDatas})
    for (const auto& name : *names) CheckName(name);
  for (const auto* name : {&d.stage, &d.tapArea, &d.food, &d.shortNote, &d.musicInst}) CheckName(*name);
  for (const auto* c : {&d.myPlayer, &d.opPlayer, &d.partnerPlayer})
    if (*c && (*c)->character.empty()) std::abort();
  return 0;
}

// Fuzz target: any bytes through the map file reader. Text that is not a JSON object fails
// with a message; anything else gives a map whose names all stay inside the resources, and
// whose event handler section holds only items of a known type with a usable delay and calls
// that carry a message.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <variant>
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
  if (const auto& h = d.dataEventHandler) {
    CheckName(h->asset);
    CheckName(h->eventJsonV2);
    for (const auto& item : h->listNoteEvents) {
      const int type = static_cast<int>(item.eventType);
      if (type < 0 || type > static_cast<int>(game::NoteEventType::NONE)) std::abort();
      if (!std::isfinite(item.delayTime) || item.delayTime < 0) std::abort();
      for (float t : item.startTimes)
        if (!std::isfinite(t)) std::abort();
      for (const auto& call : item.onTrigger.calls()) {
        if (call.message.empty()) std::abort();
        if (const auto* asset = std::get_if<engine::AssetName>(&call.argument)) CheckName(asset->name);
      }
    }
  }
  return 0;
}

/*
 * Keeps one non-owning pointer, replaced by Register and compared in Unregister, so an old game's
 * late unregister leaves its successor linked.
 */
#include "characters/tool/TextGameLink.h"

namespace game {
namespace {
TextGameLink* registered = nullptr;
}

TextGameLink* TextGameLink::Current() { return registered; }

void TextGameLink::Register(TextGameLink* game) { registered = game; }

void TextGameLink::Unregister(const TextGameLink* game) {
  if (registered == game) registered = nullptr;
}

}  // namespace game

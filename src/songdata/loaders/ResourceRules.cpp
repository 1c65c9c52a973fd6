/*
 * Answers questions about the character registry by scanning its lists for an id. The lists may
 * hold null entries, which each scan skips, so queries work before CleanUp as well as after it.
 */
#include "songdata/loaders/ResourceRules.h"

#include <algorithm>

namespace game {

namespace {

bool Holds(const std::vector<CharacterResourcePtr>& list, std::string_view id) {
  return std::any_of(list.begin(), list.end(), [id](const CharacterResourcePtr& r) { return r && r->id == id; });
}

// The result points at the list's own element, so it is good only until that list changes; null
// means no match.
const CharacterResourcePtr* FindIn(const std::vector<CharacterResourcePtr>& list, std::string_view id) {
  for (const auto& r : list)
    if (r && r->id == id) return &r;
  return nullptr;
}

}  // namespace

bool IsFromAssetBundle(const ResourceManager& registry, std::string_view id) {
  const CharacterResourcePtr* r = FindIn(registry.allCharacters, id);
  return r && !(*r)->assetBundleFilePath.empty();
}

bool IsAssigned(const ResourceManager& registry, std::string_view id) {
  return Holds(registry.heroes, id) || Holds(registry.partners, id) || Holds(registry.opponents, id);
}

bool Exists(const ResourceManager& registry, std::string_view id) { return Holds(registry.allCharacters, id); }

std::vector<CharacterResourcePtr> SelectedCharacters(const ResourceManager& registry) {
  return registry.SelectedCharacters();
}

// std::remove shifts the set entries forward and erase cuts the tail, so each list keeps its
// order.
void CleanUp(ResourceManager& registry) {
  for (auto* list : {&registry.allCharacters, &registry.heroes, &registry.partners, &registry.opponents})
    list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
}

}  // namespace game

/*
 * Maps resource paths to achievement catalogues, falling back to the game's shared collection for
 * the installed path and to an empty one for unknown paths.
 */
#include "progression/screens/achievements/AchievementCatalogues.h"

#include <map>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

std::map<std::string, std::shared_ptr<const AchievementCollection>, std::less<>>& Catalogues() {
  static std::map<std::string, std::shared_ptr<const AchievementCollection>, std::less<>> catalogues;
  return catalogues;
}

}  // namespace

std::shared_ptr<const AchievementCollection> AchievementCatalogues::Load(std::string_view path) {
  // Looked up first, so a catalogue put under kInstalled takes the place of the shared collection
  // until it is removed.
  if (auto it = Catalogues().find(path); it != Catalogues().end()) return it->second;
  // The shared collection lives for the run: held without owning it.
  if (path == kInstalled) return std::shared_ptr<const AchievementCollection>(std::shared_ptr<void>(), &AchievementCollection::Shared());
  engine::Log().error("Achievements: no catalogue at '{}'; the list is empty", path);
  // Not stored, so a later Put under this path takes effect at the next Load.
  return std::make_shared<const AchievementCollection>();
}

void AchievementCatalogues::Put(std::string_view path, std::shared_ptr<const AchievementCollection> collection) {
  if (collection) Catalogues()[std::string(path)] = std::move(collection);
  else if (auto it = Catalogues().find(path); it != Catalogues().end()) Catalogues().erase(it);
}

}  // namespace game

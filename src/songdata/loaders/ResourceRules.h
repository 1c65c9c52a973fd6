// The queries of the character-resource registry (ResourceManager), as free functions over its
// collections. Ids match by exact, case-sensitive equality. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "frame/views/characters/CharacterResource.h"

namespace game {

/// A resource with this id exists and names a bundle (non-empty assetBundleFilePath).
bool IsFromAssetBundle(const ResourceManager& registry, std::string_view id);
/// The id is among the player, partner or opponent collections.
bool IsAssigned(const ResourceManager& registry, std::string_view id);
/// A resource with this id is in the registry.
bool Exists(const ResourceManager& registry, std::string_view id);
/// Every player resource, then each partner and then each opponent whose id is not listed yet.
std::vector<CharacterResourcePtr> SelectedCharacters(const ResourceManager& registry);
/// Removes the entries that are no longer set (null) from every collection.
void CleanUp(ResourceManager& registry);

}  // namespace game

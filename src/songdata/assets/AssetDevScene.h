// The developer scene "AssetDev" (opened with --scene AssetDev): one pack row for each
// pack the registry lists and each pack of the local pack store (<assets>/packs/), and the
// sprite viewer over the registry's sprites with a large image of the one last clicked. When
// the registry has no sprites yet, the scene loads the interface-art bundles itself, with the
// loading screen's component and no next scene, so the viewer fills in as they arrive.
// Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
class Templates;
}  // namespace engine

namespace game {

inline constexpr const char* kAssetDevScene = "AssetDev";
/// The templates of a pack row and a sprite button, as the scene uses them.
inline constexpr const char* kAssetPackRowTemplate = "AssetPackRow";
inline constexpr const char* kImageButtonTemplate = "ImageButton";

/// Registers the row and button templates (idempotent).
void RegisterAssetDevTemplates(engine::Templates& templates);
/// The names of the packs in `storeFolder` (folders with a manifest), sorted.
std::vector<std::string> StorePackNames(const std::filesystem::path& storeFolder);
/// Registers "AssetDev".
void RegisterAssetDevScene(engine::SceneManager& scenes);

}  // namespace game

/*
 * Teaches a template registry to build maps from bundle descriptions. The registered function
 * checks the description, reads the map file through the bundle, and turns its text into a map
 * whose builder it returns; each refusal sets the error and returns an empty builder.
 */
#include "songdata/packs/MapBundleKind.h"

#include "engine/core/Engine.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/TemplateKinds.h"
#include "platform/files/DataFolders.h"
#include "songdata/maps/MapTemplates.h"

namespace game {

void RegisterMapBundleKind(engine::TemplateKinds& kinds, std::filesystem::path assetsFolder) {
  // The folder is captured by value because this function runs at later loads, after the
  // registering call has returned.
  kinds.Register(kMapTemplateKind, [assetsFolder](const nlohmann::json& d, engine::AssetBundle& bundle,
                                                  std::string& error) -> engine::ObjectTemplate::Builder {
    if (!engine::Engine::Exists()) {
      error = "maps are built in a running game";
      return {};
    }
    const auto file = d.find("file");
    if (file == d.end() || !file->is_string() || file->get<std::string>().empty()) {
      error = "a map template names its \"file\"";
      return {};
    }
    const std::string path = file->get<std::string>();
    const auto text = bundle.ReadFile(path);
    if (!text) {
      error = "cannot read " + path;
      return {};
    }
    // "maps/abc.json" gives the id "abc"; the template's name puts the bundle's name before it.
    const std::string id = std::filesystem::path(path).stem().string();
    const std::filesystem::path assets = assetsFolder.empty() ? platform::InstalledAssetsFolder() : assetsFolder;
    RegisteredMapPtr map = MakeMapTemplate(engine::Engine::Get().templates(), bundle.name() + "/" + id, *text, assets);
    if (!map) {
      error = path + " is not a map";
      return {};
    }
    // Reached only for a map that parsed, so a refused file is never noted.
    NoteBundleMap(id, map);
    return map->builder;
  });
}

}  // namespace game

// The bundle template kind "map": a song pack's bundle lists each of its maps as a template
// asset named after the map (the song id, or the id with its difficulty suffix) whose file is
// the description {"kind": "map", "file": "maps/<name>.json"}. The map file is the same format
// as the resource store's maps (MapFile.h) and builds the same tree; the stage layers and
// charts it names are read from the installed assets (or `assetsFolder`), the characters come
// from the running engine's templates. Main thread only.
#pragma once

#include <filesystem>

namespace engine {
class TemplateKinds;
}  // namespace engine

namespace game {

inline constexpr const char* kMapTemplateKind = "map";

/// Adds (or replaces) the kind in `kinds`. A description without a "file" text, a map file
/// that cannot be read or does not parse, or no running engine: refused with the reason (the
/// bundle logs it). `assetsFolder` empty: the installed assets, looked up at each load.
void RegisterMapBundleKind(engine::TemplateKinds& kinds, std::filesystem::path assetsFolder = {});

}  // namespace game

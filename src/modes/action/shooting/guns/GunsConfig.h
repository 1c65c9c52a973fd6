// GunsConfig: the guns the shooting mode can place, in display order, read from the generated
// file "modes/guns.json" ({"guns": [{"gunID": "gun-1", "name": ..., "sprite": ..., "sound":
// ..., "initialSightX": 0, "gunLocalPosition": [x, y, z], "gunBaseRotation": [x, y, z],
// "sightMinX": -3, "sightMaxX": 3}, ...]}). A gun template is the values a GunController
// starts from (GunBuilder.h makes the objects); the file is read once per Load. A missing or
// unreadable file, or a malformed entry, is logged and leaves the list without it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace game {

struct GunTemplate {
  std::string gunID;
  std::string name;
  /// Frame of "modes/guns" drawn as the barrel; the muzzle frames are "muzzle0000".. of it.
  std::string sprite;
  /// Clip of the shot (an audio resource name, "Audio/..."); empty: a silent gun.
  std::string sound;
  float initialSightX = 0;
  engine::Vec3 gunLocalPosition{0.5f, -1.15f, -8};
  engine::Vec3 gunBaseRotation{-13, -20, 0};
  float sightMinX = -3;
  float sightMaxX = 3;
};

struct GunsConfig {
  static constexpr const char* kPath = "modes/guns.json";

  std::vector<GunTemplate> listGuns;

  /// The first gun whose gunID is `id`, or none.
  const GunTemplate* GetGunByID(std::string_view id) const;
  /// The ids in order, ", " between them ("(none)" for an empty list).
  std::string KnownIds() const;

  /// Reads kPath under the installed assets (logged and empty when it cannot be read).
  static GunsConfig Load();
  /// The guns of `json`; entries without a text "gunID" are skipped (logged).
  static GunsConfig Parse(std::string_view json);
};

/// The text of `path` under the installed assets; none (logged with `what`) when unreadable.
std::optional<std::string> ReadInstalledText(const char* path, const char* what);
/// entry[key] as three numbers, else `fallback`.
engine::Vec3 ReadVec3(const nlohmann::json& entry, const char* key, engine::Vec3 fallback);

}  // namespace game

/*
 * Reads song lengths out of the catalogue's "details" block and formats them for display. Of fills
 * a map through FromCatalogue on its first call and answers later calls from it.
 */
#include "frame/views/SongLength.h"

#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"

namespace game {

std::map<std::string, float> SongLength::FromCatalogue(const nlohmann::json& catalogue) {
  std::map<std::string, float> out;
  if (!catalogue.is_object()) return out;
  const auto details = catalogue.find("details");
  if (details == catalogue.end() || !details->is_object()) return out;
  for (const auto& [id, entry] : details->items()) {
    if (!entry.is_object()) continue;
    const auto seconds = entry.find("seconds");
    if (seconds == entry.end() || !seconds->is_number()) continue;
    const float value = seconds->get<float>();
    if (std::isfinite(value) && value > 0) out[id] = value;
  }
  return out;
}

float SongLength::Of(const std::string& id) {
  // The empty optional means "not tried yet", which differs from a map that was read and holds
  // nothing.
  static std::optional<std::map<std::string, float>> installed;
  if (!installed) {
    const auto file = platform::InstalledAssetsFolder() / "Data" / "SongData.json";
    auto text = platform::Files().ReadText(file);
    // Filled before the read is checked, so a failed read leaves an empty map and is neither
    // retried nor logged again.
    installed.emplace();
    if (!text) {
      engine::Log().warn("song lengths: cannot read {} ({}); none shown", file.string(), text.error());
    } else {
      *installed = FromCatalogue(nlohmann::json::parse(text.value(), nullptr, false));
    }
  }
  const auto it = installed->find(id);
  return it == installed->end() ? 0 : it->second;
}

std::string SongLength::Format(float seconds) {
  // Written as a negation so that NaN is turned away too.
  if (!(seconds > 0)) return {};
  // Rounded before splitting: 93.5 becomes 94 and gives "1:34", while 0.3 becomes 0 and gives "".
  const long total = std::lround(seconds);
  if (total <= 0) return {};
  const long s = total % 60;
  return std::to_string(total / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace game

/*
 * Builds one network's settings from the JSON file in layers: built-in values, then the network's
 * own entry, then its entry for a kind. Numbers are forced into range as they are read, and a JSON
 * error anywhere drops the whole result for the defaults.
 */
#include "platform/ads/PlaceholderAdSettings.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"
#include "platform/json/JsonGet.h"

namespace platform {
namespace {

// A missing key keeps the fallback and 1.5 becomes 1, but a string throws, which Load catches.
double Rate(const nlohmann::json& j, const char* key, double fallback) {
  return std::clamp(j.value(key, fallback), 0.0, 1.0);
}

PlaceholderAdKindSettings ReadKind(const nlohmann::json& j, PlaceholderAdKindSettings k) {
  if (!j.is_object()) return k;
  k.fillRate = Rate(j, "fillRate", k.fillRate);
  k.loadFailRate = Rate(j, "loadFailRate", k.loadFailRate);
  k.showFailRate = Rate(j, "showFailRate", k.showFailRate);
  k.loadDelaySeconds = std::max(0.0, j.value("loadDelaySeconds", k.loadDelaySeconds));
  k.adSeconds = std::max(0.0, j.value("adSeconds", k.adSeconds));
  return k;
}

}  // namespace

PlaceholderAdSettings PlaceholderAdSettings::Load(const std::filesystem::path& file, const std::string& network) {
  PlaceholderAdSettings s;
  const auto json = LoadJsonObjectFile("ad settings", file, "using the defaults", FileOwner::Person);
  if (!json) return s;
  try {
    const auto& root = *json;
    // A seed past 32 bits (or not a whole number) is refused rather than converted.
    if (const auto seed = GetInt64(root, "seed", -1); seed >= 0 && seed <= int64_t{UINT32_MAX})
      s.seed = static_cast<uint32_t>(seed);
    const auto net = root.find(network);
    if (net == root.end() || !net->is_object()) return s;
    // Starts from the plain struct values, not DefaultAdKinds: once the network has an entry, even
    // an empty one, interstitials fill at 1 unless told otherwise, not at 0.35.
    const PlaceholderAdKindSettings common = ReadKind(*net, {});
    s.autoClose = net->value("autoClose", false);
    const auto kinds = net->find("kinds");
    for (int i = 0; i < kAdKindCount; ++i) {
      const auto key = std::string(SettingsKey(static_cast<AdKind>(i)));
      // With fillRate 0.8 on the network and only adSeconds set for "rewarded", rewarded ads still
      // fill at 0.8.
      s.kinds[i] = (kinds != net->end() && kinds->is_object() && kinds->contains(key)) ? ReadKind((*kinds)[key], common)
                                                                                         : common;
    }
  } catch (const nlohmann::json::exception& e) {
    engine::Log().warn("ad settings {}: {}; using the defaults", file.string(), e.what());
    // A fresh object, so a seed or kinds read before the error do not survive.
    return PlaceholderAdSettings{};
  }
  return s;
}

}  // namespace platform

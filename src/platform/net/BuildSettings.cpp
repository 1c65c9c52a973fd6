#include "platform/net/BuildSettings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace platform {

std::string BuildSettings::VariableFor(std::string_view key) {
  std::string name = "TEMPO_CLASH_";
  for (const char c : key) name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

BuildSettings BuildSettings::Load(const std::filesystem::path& file) {
  BuildSettings s;
  std::ifstream in(file, std::ios::binary);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
      engine::Log().warn("build settings {}: not a JSON object, ignored", file.string());
    } else {
      for (const auto& [key, value] : json.items())
        s.values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  engine::Log().info("build settings: {} values from {}", s.values_.size(), file.string());
  return s;
}

std::string BuildSettings::Get(std::string_view key, std::string fallback) const {
  if (const char* env = std::getenv(VariableFor(key).c_str())) return env;
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  return fallback;
}

bool BuildSettings::Has(std::string_view key) const {
  return values_.find(key) != values_.end() || std::getenv(VariableFor(key).c_str()) != nullptr;
}

const BuildSettings& InstalledBuildSettings() {
  static const BuildSettings none;
  const BuildSettings* installed = Installed<BuildSettings>::get();
  return installed ? *installed : none;
}

}  // namespace platform

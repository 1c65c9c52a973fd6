/*
 * Builds the store's behaviour from a JSON object laid over the built-in defaults. The top-level
 * script keys become the defaults for packs, and both the per-pack entries and the lookup of an
 * unlisted pack start from them.
 */
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"
#include "engine/core/Log.h"
#include "platform/packs/LocalPackStore.h"

namespace platform {
namespace {

// `s` arrives holding the base values, so absent keys keep them. A key of the wrong type makes
// value() throw, which Load catches; an unknown error name becomes InternalError.
PackScript ReadScript(const nlohmann::json& j, PackScript s) {
  if (!j.is_object()) return s;
  s.askForWifi = j.value("askForWifi", s.askForWifi);
  s.failAt = j.value("failAt", s.failAt);
  if (j.contains("error") && j["error"].is_string()) s.failWith = PackErrorFromString(j["error"].get<std::string>());
  s.unavailable = j.value("unavailable", s.unavailable);
  return s;
}

}  // namespace

PackStoreSettings PackStoreSettings::Load(const std::filesystem::path& file) {
  PackStoreSettings s;
  const auto json = LoadJsonObjectFile("pack settings", file, "using the defaults", FileOwner::Person);
  if (!json) return s;
  const auto& j = *json;
  try {
    s.bytesPerSecond = j.value("bytesPerSecond", s.bytesPerSecond);
    s.autoAnswer = j.value("autoAnswer", s.autoAnswer);
    s.autoAnswerSeconds = j.value("autoAnswerSeconds", s.autoAnswerSeconds);
    // Must run before the packs are read: with a top-level askForWifi of true, a pack that gives
    // only failAt 0.5 also asks for Wi-Fi.
    s.defaults = ReadScript(j, s.defaults);
    if (auto packs = j.find("packs"); packs != j.end() && packs->is_object())
      for (const auto& [name, script] : packs->items()) s.packs[name] = ReadScript(script, s.defaults);
  } catch (const nlohmann::json::exception& e) {
    engine::Log().warn("pack settings {}: {}; using the defaults", file.string(), e.what());
    // A fresh object, because `s` may already be half filled when the exception comes.
    return PackStoreSettings{};
  }
  return s;
}

// The reference points into this object, so it must not be kept across a change of the settings.
const PackScript& PackStoreSettings::ScriptFor(const std::string& name) const {
  auto it = packs.find(name);
  return it != packs.end() ? it->second : defaults;
}

}  // namespace platform

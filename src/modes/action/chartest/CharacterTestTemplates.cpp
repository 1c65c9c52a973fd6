/*
 * Turns small JSON files into object templates for the tested characters.
 * RegisterCharacterTestTemplates scans the folder and passes each file's text to
 * RegisterCharacterTestTemplate, which checks it and registers a builder. A file that cannot be
 * read or names no art is logged and skipped, so the returned ids are those that were registered.
 */
#include "modes/action/chartest/CharacterTestTemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "frame/views/characters/Character.h"
#include "platform/files/Files.h"
#include "platform/json/JsonGet.h"

namespace game {

std::string CharacterTestTemplateName(std::string_view characterId) {
  return std::string(kCharacterTestTemplateFolder) + std::string(characterId);
}

bool RegisterCharacterTestTemplate(engine::Templates& templates, const std::string& id, std::string_view text) {
  // Exceptions are off, so bad JSON gives a discarded value that is not an object and ends in the
  // same empty-art test as a missing field.
  const nlohmann::json description = nlohmann::json::parse(text, nullptr, false);
  const std::string art = description.is_object() ? platform::GetString(description, "character") : std::string();
  if (art.empty()) {
    engine::Log().warn("Character test: the template of '{}' is not an object naming its character art", id);
    return false;
  }
  float scale = platform::GetFloat(description, "selectionScale", 1.f);
  // The negated test catches NaN as well as zero and negative scales.
  if (!(scale > 0)) scale = 1.f;
  const std::string name = CharacterTestTemplateName(id);
  templates.Register(name, [&templates, art, scale, name](engine::GameObject& object) {
    // The art is looked up when an object is built, so it may be registered after this template.
    const engine::Templates::Builder* build = templates.Find("Characters/" + art);
    if (!build) {
      engine::Log().error("Character test: {} has no character art 'Characters/{}'", name, art);
      return;
    }
    (*build)(object);
    if (auto* character = object.GetComponent<Character>()) character->characterSelectionScale = scale;
  });
  return true;
}

std::vector<std::string> RegisterCharacterTestTemplates(engine::Templates& templates, const std::filesystem::path& assets) {
  std::vector<std::string> ids;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(assets / kCharacterTestTemplateFolder, ec)) {
    if (entry.path().extension() != ".json") continue;
    const std::string id = entry.path().stem().string();
    auto text = platform::Files().ReadText(entry.path());
    if (!text) {
      engine::Log().warn("Character test: {} cannot be read ({})", entry.path().string(), text.error());
      continue;
    }
    if (RegisterCharacterTestTemplate(templates, id, text.value())) ids.push_back(id);
  }
  // Directory iteration has no set order; sorting gives callers the same list for the same files.
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace game

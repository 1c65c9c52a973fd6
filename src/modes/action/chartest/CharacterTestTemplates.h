// The tested characters' templates "chars_test_sim/<id>": what the character test puts on the
// player's place. Each is described in data, "chars_test_sim/<id>.json" under the installed
// assets (tools/assetgen writes one per entry of "CharacterConfig"):
//
//   {"characterID": id, "character": art id, "selectionScale": 1.0}
//
// and built as the stage character "Characters/<art id>" with its selection scale. A file that
// does not parse, or names no art, registers nothing (one warning); an art template that is
// gone when the object is built leaves an object without a Character (one error), which the
// mode treats as a load failure. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Templates;
}

namespace game {

inline constexpr std::string_view kCharacterTestTemplateFolder = "chars_test_sim/";

/// "chars_test_sim/" + id.
std::string CharacterTestTemplateName(std::string_view characterId);

/// Registers the template of `id` from `text` (see the top); false (one warning) when it
/// cannot.
bool RegisterCharacterTestTemplate(engine::Templates& templates, const std::string& id, std::string_view text);

/// Registers every chars_test_sim/*.json of `assets`; the ids registered, sorted.
std::vector<std::string> RegisterCharacterTestTemplates(engine::Templates& templates, const std::filesystem::path& assets);

}  // namespace game

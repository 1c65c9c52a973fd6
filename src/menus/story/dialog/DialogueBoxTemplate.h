// The code-built template "DialogueBox": a story dialogue box (Dialog) low on the screen, for
// the maps that open with a dialogue. Its parts:
//   Box           the panel; a tap released on it is the box's OnMouseUp
//   Box/Text      the typing text; Box/Before the previous row's text, faint above it
//   Box/Name      the speaker's name: the shown portrait's, else the speaker's own
//   Skip          the skip button (ends the dialogue at once)
//   Portraits/<speaker>  one portrait a speaker, named after it: "hero" (the player's
//       character, left) and every character with a sheet "portraits/<id>" (right); each reads
//       its sheet the first time it shows, plays the row's expression as one of its clips
//       ("portrait-normal", "-happy", "-angry", "-sad", "-surprised", "-smug") and gives the box
//       its speaker's voice blip "Audio/voice-<id>" when that exists.
// Scripts are read from <assets>/dialogue/<name>.txt, else <name>.json. The box starts hidden.
// Registering the box also tells a song's load which portrait sheets a script shows
// (DialoguePictures), so they are fetched ahead with the song's other pictures.
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Templates;
}

namespace game {

inline constexpr const char* kDialogueBoxTemplate = "DialogueBox";

void RegisterDialogueBoxTemplate(engine::Templates& templates, const std::filesystem::path& assetsFolder);

/// The portrait sheets the box built over `assetsFolder` shows for the script named `name`
/// ("portraits/<id>.png"), each once, in the order their speakers first speak: the player's
/// character's for "hero", a speaker's own when it has a portrait (names matched ignoring
/// case, as the box shows them); rows too short to show and speakers without a portrait give
/// none, nor does a script that is missing or does not read.
std::vector<std::string> DialoguePortraitPictures(const std::filesystem::path& assetsFolder, const std::string& name);

/// The script named `name` under `folder` (".txt", else ".json"); none when neither reads or the
/// name leaves the folder.
std::optional<std::string> ReadDialogueScript(const std::filesystem::path& folder, const std::string& name);

}  // namespace game

// The story dialogue scripts mapgen writes beside the maps, one per story song, as the
// dialogue box reads them ("dialogue/maps/<id>Dialogue.txt", or ".json" for the JSON form).
// The player's character speaks as "hero", the week's opponent by its id. Most scripts are in
// the line form with an expression a row; the second week's first song is in the JSON form
// and the third week's last song has no expressions, so every form ships.
#pragma once

#include <string>

namespace mapgen {

struct DialogueScript {
  std::string extension;  // ".txt" or ".json"
  std::string text;
};

/// The script of a story song: its week, whether it opens or closes the week, its opponent
/// and its display name.
DialogueScript StoryDialogue(const std::string& weekId, bool first, bool last, const std::string& opponent,
                             const std::string& songName);

}  // namespace mapgen

// The tutorial's explanations, written by mapgen beside the story dialogue
// ("dialogue/maps/<name>.txt"): the opponent-note box's own script, the long-note and the
// wrong-tap explanations, and the boxes that close the first-launch run of the tutorial song
// after a win or a loss. The tutorial's coach (the song's opponent) speaks, the player's
// character answers as "hero".
#pragma once

#include <string>
#include <vector>

namespace mapgen {

struct TutorialScript {
  std::string name;  // the script's name under "maps/"
  std::string text;  // in the line form, an expression a row
};

/// Every tutorial script, for the coach `coach`.
std::vector<TutorialScript> TutorialScripts(const std::string& coach);

}  // namespace mapgen

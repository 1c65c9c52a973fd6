#pragma once
// The character-test list ("Data/CharacterConfig.json"): one entry per singer of the cast, in
// the order the character-test songs first bring them on stage, then the others by id.
//
//   {"characterData": [{"characterID", "voices": [4 lane clips], "commonInstOffsets":
//     [4 MIDI notes], "instOffsets": [], "songIds": [...]}]}
//
// The lane clips sound at the same notes whatever the song, so the common offsets serve
// every song and no song has offsets of its own. A character's songs are the character-test
// catalogue's, the ones it sings in first (the first of all is its starter song). Its picture
// is its picker icon in chars/collection.json, found by the same id.
//
// Beside the list, one template description per listed character
// ("chars_test_sim/<id>.json"), the object the character test puts on the player's place:
//
//   {"characterID": id, "character": <art id in chars/, the same id>, "selectionScale": 1.0}
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "score/Singers.h"

namespace songs {

std::string CharacterConfigJson(const Cast& cast, const std::vector<SongSummary>& songs);

// The ids of the list, in its order (see the top).
std::vector<std::string> CharacterTestOrder(const Cast& cast, const std::vector<SongSummary>& songs);

// The template description of `id` (see the top).
std::string CharacterTestSimJson(const std::string& id);

}  // namespace songs

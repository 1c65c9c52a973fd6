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
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "score/Singers.h"

namespace songs {

std::string CharacterConfigJson(const Cast& cast, const std::vector<SongSummary>& songs);

}  // namespace songs

#pragma once
// The character-test list ("Data/CharacterConfig.json"): one entry per singer of the cast, in
// the order the character-test songs first bring them on stage, then the others by id.
//
//   {"characterData": [{"characterID", "voices": [4 lane clips], "commonInstOffsets":
//     [4 MIDI notes], "instOffsets": [], "songIds": [...]}]}
//
// The lane clips sound at the same notes whatever the song, so the common offsets serve
// every song and no song has offsets of its own. Its picture is its picker icon in
// chars/collection.json, found by the same id.
//
// Each character lists two to four character-test songs (CharacterSongIds), its starter song
// first: the songs it sings in come first, in catalogue order (the first of them is its
// starter); a song that no character lists then goes to the character with the fewest songs
// that has room, and a character left with fewer than two takes the songs listed least often.
// So every character-test song is on somebody's list and the lists spread over the catalogue.
//
// Beside the list, one template description per listed character
// ("chars_test_sim/<id>.json"), the object the character test puts on the player's place:
//
//   {"characterID": id, "character": <art id in chars/, the same id>, "selectionScale": 1.0}
#include <cstddef>
#include <string>
#include <vector>

#include "content/Catalogue.h"
#include "score/Singers.h"

namespace songs {

inline constexpr std::size_t kMinCharacterTestSongs = 2, kMaxCharacterTestSongs = 4;

// Sets `error` when a character-test song fits on no list (every list full).
std::string CharacterConfigJson(const Cast& cast, const std::vector<SongSummary>& songs, std::string& error);

// The ids of the list, in its order (see the top).
std::vector<std::string> CharacterTestOrder(const Cast& cast, const std::vector<SongSummary>& songs);

// The song ids of each of `characters` (in that order) out of `testSongs` (in catalogue
// order), as described at the top. Sets `error` naming a song that fits on no list; that song
// stays off every list.
std::vector<std::vector<std::string>> CharacterSongIds(const std::vector<std::string>& characters,
                                                       const std::vector<const Score*>& testSongs, std::string& error);

// The template description of `id` (see the top).
std::string CharacterTestSimJson(const std::string& id);

}  // namespace songs

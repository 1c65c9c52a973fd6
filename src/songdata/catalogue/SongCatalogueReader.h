// Reads our song catalogue file: {"listSong": [...], "eventData": {...} or null,
// "listNewSongsID": [...]}, each song an object keyed by the Song field names.
//
// What the reader accepts (nothing is ever written back):
//  - An absent key keeps the field's default (Song's in-class values). A null string reads
//    as the empty text. Unknown keys are ignored without a word, so the tools may add fields.
//  - A field of the wrong type (a text for `week`, a number for `id`) keeps its default and
//    logs one warning per song and field; the song is kept.
//  - A song is skipped, with a warning naming its index, when it is not an object, when its
//    `id` is empty or repeats an earlier id, or when its `id`, `fileId` or `weekId` could
//    escape a folder or a key (absolute, "..", a backslash, a control character): ids become
//    file names, preference keys and resource paths.
//  - A text that is not JSON, or JSON that is not an object, gives an empty catalogue and one
//    error line naming `where`.
// Any thread (no engine state is touched).
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/views/Song.h"

namespace game {

class SongCatalogueReader {
 public:
  /// `where` names the catalogue in log lines (a resource name or a path).
  static SongData Read(std::string_view text, std::string_view where);
  static SongData FromJson(const nlohmann::json& json, std::string_view where);

  /// True when `id` is safe as a file name, key and resource path part (see above); the
  /// empty text is safe here (emptiness is checked where it matters).
  static bool IsSafeId(std::string_view id);

 private:
  static SongPtr ReadSong(const nlohmann::json& entry, std::size_t index, std::string_view where);
};

}  // namespace game

// ContentReferences: what the progression content may name - songs (by id, their weeks and
// week ids, and which offer a stage background), characters by role, note skins and sprites -
// so that every reference is checked once at load.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/views/Song.h"

namespace game {

struct ContentReferences {
  using Names = std::set<std::string, std::less<>>;
  Names songs;
  Names backgroundSongs;  // songs whose stage background can be unlocked
  std::map<int, int> songsInWeek;  // story week -> songs
  Names weekIds;
  Names heroes, partners, opponents;
  Names noteSkins;
  /// Whether a sprite name resolves ("achievements/unlock_mode_icon": a picture;
  /// "modes/lucky/lucky_star": frame "lucky_star" of the sheet "modes/lucky").
  std::function<bool(std::string_view)> spriteExists;

  bool HasSprite(std::string_view name) const { return spriteExists && spriteExists(name); }

  /// Songs of `songs`; characters from `assets`/chars/collection.json, note skins from
  /// `assets`/notes/collection.json, sprites from the pictures and sheets under `assets`.
  static ContentReferences Collect(const std::filesystem::path& assets, const std::vector<SongPtr>& songs);
};

/// Sprite lookup over an assets folder: a name is a picture `name`.png, or a frame of the sheet
/// whose description is the name's folder part + ".xml". Sheets are read once (frame names
/// only; no texture is loaded).
std::function<bool(std::string_view)> SpriteLookup(const std::filesystem::path& assets);

}  // namespace game

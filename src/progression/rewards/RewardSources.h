// RewardSources: where the items a reward may unlock come from. Each source is a function so
// tests (and other content) can hand in their own lists:
//  - `characters`: the character collection at a resource path ("characters/collections/
//    heroes", ".../partners", ".../opponents"); null when it cannot be loaded;
//  - `characterIcon`: the picture of a character whose resource has no icon of its own;
//  - `notes`: the note-skin collection "ListNoteResourceCollection"; nothing when it cannot
//    be loaded;
//  - `songs`: the catalogue's songs that are playable on this device (the offline list).
// Installed() answers from the installed content: the generated cast, the note-skin list of
// the asset folder (icons through the renderer when there is one) and the level state's
// catalogue. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/skins/NoteThemeData.h"
#include "engine/render/Sprite.h"
#include "frame/views/Song.h"
#include "frame/views/characters/CharacterResource.h"

namespace game {

struct RewardSources {
  static constexpr std::string_view kHeroes = "characters/collections/heroes";
  static constexpr std::string_view kPartners = "characters/collections/partners";
  static constexpr std::string_view kOpponents = "characters/collections/opponents";
  static constexpr std::string_view kNotes = "ListNoteResourceCollection";

  std::function<CharacterResourceCollectionPtr(std::string_view path)> characters;
  std::function<engine::SpritePtr(const CharacterResource&)> characterIcon;
  std::function<std::optional<ListNoteResourceCollection>()> notes;
  std::function<std::vector<SongPtr>()> songs;

  static RewardSources Installed();
};

}  // namespace game

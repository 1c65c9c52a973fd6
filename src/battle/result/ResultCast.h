// Who the result screen shows: the player's character and the song's opponent, with the
// portrait each wears for the outcome (the winner happy, the loser sad, a winning opponent
// smug). The player's pick counts first; otherwise the default hero and the opponent that
// sings the song (its singer's name, as the catalogue spells it). When the player played the
// other side (the level state's swap), the two change places: the player's slot shows the
// character the player sang with. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "frame/views/characters/CharacterResource.h"

namespace game::result {

struct CastMember {
  std::string artId;  ///< the generated art ("portraits/<artId>"); empty when unknown
  std::string name;   ///< shown under the portrait
  std::string mood;   ///< the portrait's expression
};

struct ResultCast {
  CastMember hero;
  CastMember opponent;
};

/// The cast for a song sung by `singer`, chosen from `registry`; `pickedHero` and
/// `pickedOpponent` are the player's picks (empty or a default slot id: none); `swapped`: the
/// player played the opponent's side (the moods stay with the slots: `hero` is the player's).
ResultCast CastFor(const ResourceManager& registry, std::string_view singer, const CharacterResource& pickedHero,
                   const CharacterResource& pickedOpponent, bool win, bool swapped = false);

/// The opponent of `registry` (not a default slot) who sings as `singer`: by name or art id,
/// else by the first word of the name ("Vela" for "Vela Brightwire"), letter case ignored;
/// null when none does.
const CharacterResource* OpponentSinging(const ResourceManager& registry, std::string_view singer);

/// The cast of the current song from the generated registry, the player's picks and the
/// level state's swap.
ResultCast CurrentCast(bool win);

/// The picture of the portrait sheet of `artId`.
std::string PortraitPicture(const std::string& artId);

/// The first frame of `mood` (else "normal") of the portrait sheet of `artId`; null without
/// a renderer or the files.
engine::SpritePtr Portrait(const std::string& artId, const std::string& mood);

}  // namespace game::result

/*
 * Finds the first table entry that fits a note's id, tag and side, and turns a note into its
 * mapped form. The three lookups share one pair of templates, which works because both entry types
 * have id, tag and noteType members. Finding and applying are separate steps: FindMappingItem
 * hands back a copy of a rule, and ApplyMapping needs only that rule and the note, not the table.
 */
#include "songdata/maps/NoteMapping.h"

#include <algorithm>

namespace game {
namespace {

int SideCode(bool playerSide) { return playerSide ? NoteMappingData::SIDE_PLAYER : NoteMappingData::SIDE_OPPONENT; }

template <typename Entry>
bool Matches(const Entry& entry, int id, const std::string& tag, int side) {
  return (entry.id == NoteMappingData::ID_FOR_ALL_NOTE || entry.id == id) && entry.tag == tag &&
         (entry.noteType == NoteMappingData::SIDE_ANY || entry.noteType == side);
}

template <typename Entry>
const Entry* FirstMatch(const std::vector<Entry>& entries, int id, const std::string& tag, int side) {
  auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return Matches(e, id, tag, side); });
  // Points into the caller's vector, so it holds only until that vector changes; the lookups copy
  // the entry out at once.
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace

std::optional<NoteMappingItem> NoteMappingData::FindMappingItem(int id, const std::string& tag, bool mustHit) const {
  const int side = SideCode(mustHit);
  if (const NoteMappingItem* rule = FirstMatch(listRuntime, id, tag, side)) return *rule;
  if (const NoteMappingItem* rule = FirstMatch(list, id, tag, side)) return *rule;
  if (id >= 4 && id <= 7) {
    // Reached only when no listed rule matched. Example: the player's note 5 gets the rule 5 to 5,
    // side 2 to 1, and ApplyMapping then returns id 5 with playerSide false.
    if (isConvertHeroToOpId4_7 && mustHit) return NoteMappingItem{id, id, tag, tag, SIDE_PLAYER, SIDE_OPPONENT};
    if (isConvertOpToHeroId4_7 && !mustHit) return NoteMappingItem{id, id, tag, tag, SIDE_OPPONENT, SIDE_PLAYER};
  }
  return std::nullopt;
}

std::string NoteMappingData::FindNotePrefab(int id, const std::string& tag, bool playerSide, bool isHold) const {
  const NoteMappingPrefab* entry = FirstMatch(listNotePrefab, id, tag, SideCode(playerSide));
  if (!entry) return {};
  return entry->isShortNoteOnly || !isHold ? entry->prefab : entry->prefabLong;
}

std::optional<NoteMappingPrefab> NoteMappingData::FindMappingPrefab(int id, const std::string& tag,
                                                                    bool playerSide) const {
  if (const NoteMappingPrefab* entry = FirstMatch(listNotePrefab, id, tag, SideCode(playerSide))) return *entry;
  return std::nullopt;
}

void NoteMappingData::AddRuntimeRules(const NoteMappingData& other) {
  for (const NoteMappingItem& incoming : other.list) {
    // Only the key is compared, not the mapping target, so a new target replaces the old one. An
    // older rule with id -2 survives an incoming rule for id 5 and, standing earlier, still wins
    // for the same tag and side.
    std::erase_if(listRuntime, [&](const NoteMappingItem& r) {
      return r.id == incoming.id && r.tag == incoming.tag && r.noteType == incoming.noteType;
    });
  }
  listRuntime.insert(listRuntime.end(), other.list.begin(), other.list.end());
}

std::optional<MappedNote> ApplyMapping(const NoteMappingItem& rule, int id, bool playerSide) {
  if (rule.mappingNoteType == -1) return std::nullopt;
  // The -2 must be resolved before the negative check below: mappingId -2 on note 3 gives 3, while
  // -1 stays -1 and drops the note.
  MappedNote note{rule.mappingId == NoteMappingData::ID_FOR_ALL_NOTE ? id : rule.mappingId, rule.mappingTag, playerSide};
  if (rule.mappingNoteType == NoteMappingData::SIDE_PLAYER) note.playerSide = true;
  if (rule.mappingNoteType == NoteMappingData::SIDE_OPPONENT) note.playerSide = false;
  if (note.id < 0) return std::nullopt;
  return note;
}

}  // namespace game

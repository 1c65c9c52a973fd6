// Note mapping: a map's table that renames a chart note's id and tag, moves it to the other
// side, drops it, and picks special note templates for tagged notes. The note feed asks it
// for every note it hands out (FindMappingItem, then ApplyMapping) and again when it makes a
// special note's object (FindNotePrefab).
//
// Side codes: 0 any side, 1 the opponent's note, 2 the player's note. An entry matches a note
// when its id is -2 (every id) or the note's id, its tag equals the note's tag exactly (a
// plain note has the empty tag), and its side code is 0 or the note's. The first match in
// list order wins; rules added during play (listRuntime) are searched before the authored
// ones. Plain values, any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

struct NoteMappingItem {
  int id = 0;         // -2 matches every id
  int mappingId = 0;  // -2 keeps the note's id; -1 drops the note
  std::string tag;
  std::string mappingTag;
  int noteType = 0;         // side code the rule applies to
  int mappingNoteType = 0;  // 0 keeps the side, 1 opponent, 2 player, -1 drops the note
  bool operator==(const NoteMappingItem&) const = default;
};

struct NoteMappingPrefab {
  int id = 0;  // -2 matches every id
  std::string tag;
  std::string prefab;      // template name of the tap note; empty for none
  std::string prefabLong;  // template name of the hold note; empty for none
  bool isShortNoteOnly = false;
  int noteType = 0;
  bool operator==(const NoteMappingPrefab&) const = default;
};

class NoteMappingData {
 public:
  static constexpr int ID_FOR_ALL_NOTE = -2;
  static constexpr int SIDE_ANY = 0, SIDE_OPPONENT = 1, SIDE_PLAYER = 2;

  std::vector<NoteMappingItem> list;
  bool isConvertHeroToOpId4_7 = false;
  bool isConvertOpToHeroId4_7 = false;
  std::vector<NoteMappingItem> listRuntime;
  std::vector<NoteMappingPrefab> listNotePrefab;

  /// The rule for a note: the first match in listRuntime, else in list, else for ids 4-7 a
  /// rule made on the fly from the convert flags (never stored), else none.
  std::optional<NoteMappingItem> FindMappingItem(int id, const std::string& tag, bool mustHit) const;
  /// The matching entry's tap template (also for a hold note when isShortNoteOnly), else its
  /// hold template; "" when nothing matches.
  std::string FindNotePrefab(int id, const std::string& tag, bool playerSide, bool isHold) const;
  /// The first matching special-note entry, or none.
  std::optional<NoteMappingPrefab> FindMappingPrefab(int id, const std::string& tag, bool playerSide) const;

  /// For the animation tool: removes the runtime rules that have the id, tag and side code
  /// of one of `other`'s rules, then appends all of `other`'s rules.
  void AddRuntimeRules(const NoteMappingData& other);
};

/// A note after a rule: its id, tag and side.
struct MappedNote {
  int id = 0;
  std::string tag;
  bool playerSide = false;
  bool operator==(const MappedNote&) const = default;
};

/// Applies a rule the way the note feed does: none when the rule drops the note
/// (mappingNoteType -1, mappingId -1) or the resulting id is negative; else the id becomes
/// mappingId unless it is -2, the tag becomes mappingTag, and the side follows
/// mappingNoteType (2 player, 1 opponent, 0 unchanged).
std::optional<MappedNote> ApplyMapping(const NoteMappingItem& rule, int id, bool playerSide);

}  // namespace game

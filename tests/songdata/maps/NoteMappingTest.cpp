// Note mapping lookups, the rule the note feed applies, and the text rules of the animation
// importer.
#include <gtest/gtest.h>

#include "songdata/maps/MappingKey.h"
#include "songdata/maps/NoteMapping.h"

namespace game {
namespace {

using M = NoteMappingData;

// Builds rules for tests that check three steps in turn: finding the rule for a note by id, tag
// and side, applying it to get a new note or none, and picking a mapping key by the words of a
// text. Lookups read listRuntime before list and take the first match, so the order of the rules
// matters. The arguments group what a rule matches (id, tag, side) before what it gives
// (mappingId, mappingTag, mappingSide); the struct orders its fields differently, hence the
// reordered return.
NoteMappingItem Rule(int id, std::string tag, int side, int mappingId, std::string mappingTag, int mappingSide) {
  return {id, mappingId, std::move(tag), std::move(mappingTag), side, mappingSide};
}

TEST(NoteMapping, FindMappingItemTable) {
  M data;
  // The order is part of the test: two rules match id 3 with "bomb", and the earlier one must win
  // with "boom". For id 5 the rule in listRuntime must win over the one here.
  data.list = {
      Rule(M::ID_FOR_ALL_NOTE, "", M::SIDE_OPPONENT, -2, "op-plain", 0),  // every plain opponent note
      Rule(3, "bomb", M::SIDE_ANY, 1, "boom", M::SIDE_PLAYER),
      Rule(3, "bomb", M::SIDE_ANY, 2, "second", 0),  // shadowed by the rule above
      Rule(5, "", M::SIDE_PLAYER, 0, "list-5", 0),
  };
  data.listRuntime = {Rule(5, "", M::SIDE_PLAYER, 1, "runtime-5", 0)};
  struct Case {
    const char* name;
    int id;
    const char* tag;
    bool mustHit;
    bool found;
    const char* mappingTag;  // tells the rules apart
  };
  const Case cases[] = {
      {"-2 matches any id of its side", 7, "", false, true, "op-plain"},
      {"-2 rule is for the opponent only", 1, "", true, false, ""},
      {"exact tag, any side", 3, "bomb", true, true, "boom"},
      {"exact tag, other side", 3, "bomb", false, true, "boom"},
      {"tag compared exactly", 3, "Bomb", true, false, ""},
      {"tag with quotes is another tag", 3, "\"bomb\"", true, false, ""},
      {"runtime beats list", 5, "", true, true, "runtime-5"},
      {"side code 2 does not match an opponent note", 5, "x", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rule = data.FindMappingItem(c.id, c.tag, c.mustHit);
    // Stops the test on a mismatch, because the lines below dereference the optional.
    ASSERT_EQ(rule.has_value(), c.found);
    if (c.found) {
      EXPECT_EQ(rule->mappingTag, c.mappingTag);
    }
  }
}

TEST(NoteMapping, ConvertFlagsMakeARuleForIds4To7Only) {
  struct Case {
    bool heroToOp, opToHero;
    int id;
    bool mustHit;
    std::optional<NoteMappingItem> expected;
  };
  // Each flag covers one direction: heroToOp acts on player notes, opToHero on opponent notes. Id
  // 5 with heroToOp set gives a rule for a player note and nothing for an opponent note; ids 2 and
  // 8 lie outside 4 to 7 and give nothing.
  const Case cases[] = {
      {true, false, 5, true, Rule(5, "t", M::SIDE_PLAYER, 5, "t", M::SIDE_OPPONENT)},
      {true, false, 5, false, std::nullopt},
      {true, false, 2, true, std::nullopt},
      {true, false, 8, true, std::nullopt},
      {false, true, 4, false, Rule(4, "t", M::SIDE_OPPONENT, 4, "t", M::SIDE_PLAYER)},
      {false, true, 7, true, std::nullopt},
      {false, false, 6, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + (c.mustHit ? " player" : " opponent"));
    M data;
    data.isConvertHeroToOpId4_7 = c.heroToOp;
    data.isConvertOpToHeroId4_7 = c.opToHero;
    EXPECT_EQ(data.FindMappingItem(c.id, "t", c.mustHit), c.expected);
    EXPECT_TRUE(data.list.empty());  // made on the fly, never stored
    EXPECT_TRUE(data.listRuntime.empty());
  }
}

TEST(NoteMapping, ApplyingARule) {
  struct Case {
    const char* name;
    NoteMappingItem rule;
    int id;
    bool playerSide;
    std::optional<MappedNote> expected;
  };
  // The result id is worked out first and a negative one drops the note. A mappingId of -2 keeps
  // the incoming id, so 5 stays 5, while an incoming -1 stays -1 and is dropped.
  const Case cases[] = {
      {"-2 keeps the id, empty mapping tag removes the tag", Rule(5, "x", 0, -2, "", 0), 5, true,
       MappedNote{5, "", true}},
      {"-1 drops", Rule(5, "x", 0, -1, "y", 0), 5, true, std::nullopt},
      {"side -1 drops", Rule(5, "x", 0, 2, "y", -1), 5, true, std::nullopt},
      {"to the opponent", Rule(5, "", 0, 1, "", M::SIDE_OPPONENT), 5, true, MappedNote{1, "", false}},
      {"to the player", Rule(5, "", 0, -2, "", M::SIDE_PLAYER), 5, false, MappedNote{5, "", true}},
      {"side 0 keeps", Rule(5, "", 0, 6, "z", 0), 5, false, MappedNote{6, "z", false}},
      {"negative result drops", Rule(5, "", 0, -7, "", 0), 5, true, std::nullopt},
      {"-2 on an event id drops", Rule(-1, "", 0, -2, "", 0), -1, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ApplyMapping is given no tag and does no matching here; finding the right rule is the
    // lookup's job.
    EXPECT_EQ(ApplyMapping(c.rule, c.id, c.playerSide), c.expected);
  }
}

TEST(NoteMapping, NotePrefabLookups) {
  M data;
  // The flag before the side marks an entry as short-only: FindNotePrefab then returns the short
  // prefab even for a hold note. FindMappingPrefab returns the whole entry, so its long path stays
  // readable.
  data.listNotePrefab = {
      {3, "bomb", "Notes/bomb", "Notes/bombLong", false, M::SIDE_PLAYER},
      {M::ID_FOR_ALL_NOTE, "heal", "Notes/heal", "Notes/healLong", true, M::SIDE_ANY},
  };
  // The last argument says whether the note is a hold note; the one before it is the player side.
  // No match gives an empty string.
  EXPECT_EQ(data.FindNotePrefab(3, "bomb", true, false), "Notes/bomb");
  EXPECT_EQ(data.FindNotePrefab(3, "bomb", true, true), "Notes/bombLong");
  EXPECT_EQ(data.FindNotePrefab(3, "bomb", false, false), "");  // player side only
  EXPECT_EQ(data.FindNotePrefab(6, "heal", false, true), "Notes/heal");  // short-only, hold note
  EXPECT_EQ(data.FindNotePrefab(6, "", false, false), "");
  auto entry = data.FindMappingPrefab(1, "heal", true);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->prefabLong, "Notes/healLong");
  EXPECT_FALSE(data.FindMappingPrefab(3, "bomb", false).has_value());
}

TEST(NoteMapping, RuntimeAddReplacesMatchingRulesAndAppendsTheRest) {
  M map;
  // Side is part of what makes two rules the same: the "a" rule for side 2 is replaced, the one
  // for side 1 survives.
  map.listRuntime = {Rule(1, "a", 2, 0, "old-a2", 0), Rule(1, "a", 1, 0, "keep-a1", 0), Rule(2, "", 0, 0, "old-2", 0)};
  M asset;
  asset.list = {Rule(1, "a", 2, 0, "new-a2", 0), Rule(2, "", 0, 0, "new-2", 0), Rule(9, "", 0, 0, "new-9", 0)};
  asset.listRuntime = {Rule(4, "", 0, 0, "asset-runtime", 0)};  // not part of what is added
  map.AddRuntimeRules(asset);
  std::vector<std::string> tags;
  for (const auto& r : map.listRuntime) tags.push_back(r.mappingTag);
  // Replaced rules do not keep their place. The survivor comes first, then the added rules in
  // their own order.
  EXPECT_EQ(tags, (std::vector<std::string>{"keep-a1", "new-a2", "new-2", "new-9"}));
  // "keep-a1" stands ahead in the list but its side does not fit a player note, so the lookup goes
  // on to "new-a2".
  EXPECT_EQ(map.FindMappingItem(1, "a", true)->mappingTag, "new-a2");
}

TEST(MappingKey, WordsMustAllOccurAndNoneOfTheNotWords) {
  struct Case {
    const char* key;
    const char* notKey;
    const char* text;
    bool isMap, isMapFirst;
  };
  // Words are split at commas and compared without regard to case, as substrings in any order, so
  // "leftsing" holds both "left" and "sing". The first-element check asks only for the first key
  // word, yet a hit on a not-word still rejects the text. An empty notKey rejects nothing.
  const Case cases[] = {
      {"sing, left", "", "LEFT Sing 01", true, true},
      {"sing,left", "", "  leftsing  ", true, true},
      {"sing,left", "", "sing right", false, true},
      {"sing,left", "", "left only", false, false},
      {"sing,left", "miss", "sing left miss", false, false},
      {"sing,left", "miss, alt", "Sing Left ALT", false, false},
      {"sing,left", "miss", "sing left", true, true},
      {"sing,left", "miss,", "sing left", false, false},  // the empty last word occurs everywhere
      {"idle", "", "Idle Bounce", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " / " + c.notKey + " / " + c.text);
    MappingKey k{c.key, c.notKey, "x"};
    EXPECT_EQ(k.IsMap(c.text), c.isMap);
    EXPECT_EQ(k.IsMapFirstElement(c.text), c.isMapFirst);
  }
}

TEST(MappingKey, PickPrefersAFullMatchOverAFirstWordMatch) {
  const std::vector<MappingKey> keys{{"sing,up", "", "a"}, {"sing,down", "", "b"}, {"idle", "", "c"}};
  // The result is an index into keys. Key 0 already matches "sing down" by its first word, but a
  // full match anywhere in the list goes first, so key 1 is picked.
  EXPECT_EQ(PickMappingKey(keys, "sing down"), 1u);
  EXPECT_EQ(PickMappingKey(keys, "sing left"), 0u);  // first words only: the first key
  EXPECT_EQ(PickMappingKey(keys, "hey"), std::nullopt);
  EXPECT_EQ(MappingKey{}.key, "idle");
}

}  // namespace
}  // namespace game

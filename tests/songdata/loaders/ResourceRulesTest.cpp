/*
 * Checks the rules for looking up, listing and cleaning character resources on managers filled by
 * hand. Entries go in through Add with a role, or straight into a list where a test needs a state
 * such as a duplicate, an unset entry or a character without a role.
 */
#include "songdata/loaders/ResourceRules.h"

#include <gtest/gtest.h>

namespace {

game::CharacterResourcePtr Res(const std::string& id, const std::string& bundle = "") {
  auto r = std::make_shared<game::CharacterResource>();
  r->id = id;
  r->assetBundleFilePath = bundle;
  return r;
}

// Reads through every pointer, so the list must not hold unset entries.
std::vector<std::string> Ids(const std::vector<game::CharacterResourcePtr>& list) {
  std::vector<std::string> out;
  for (const auto& r : list) out.push_back(r->id);
  return out;
}

TEST(ResourceRules, IdsMatchExactlyAndCaseSensitively) {
  game::ResourceManager m;
  m.Add(Res("Rico", "chars/rico"), "hero");
  m.Add(Res("pim"), "opponent");
  // Put into the overall list alone, so it exists without being assigned to a role.
  m.allCharacters.push_back(Res("loose"));
  const struct {
    const char* id;
    bool exists, assigned, fromBundle;
  } cases[] = {
      {"Rico", true, true, true}, {"rico", false, false, false}, {"Ric", false, false, false},
      {"pim", true, true, false}, {"loose", true, false, false}, {"", false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::Exists(m, c.id), c.exists) << c.id;
    EXPECT_EQ(game::IsAssigned(m, c.id), c.assigned) << c.id;
    EXPECT_EQ(game::IsFromAssetBundle(m, c.id), c.fromBundle) << c.id;
  }
}

TEST(ResourceRules, SelectedListHasEveryPlayerThenNewPartnersAndOpponents) {
  game::ResourceManager m;
  m.Add(Res("rico"), "hero");
  m.heroes.push_back(Res("rico"));  // a player listed twice stays twice
  m.Add(Res("pippa"), "partner");
  // This "rico" is left out of the result because the heroes already supplied one, and the
  // opponent "pippa" because the partner did; "pim" is new and comes last.
  m.Add(Res("rico"), "partner");
  m.Add(Res("pim"), "opponent");
  m.Add(Res("pippa"), "opponent");
  EXPECT_EQ(Ids(game::SelectedCharacters(m)), (std::vector<std::string>{"rico", "rico", "pippa", "pim"}));
}

TEST(ResourceRules, CleanUpDropsUnsetEntries) {
  game::ResourceManager m;
  m.Add(Res("rico"), "hero");
  m.heroes.push_back(nullptr);
  m.allCharacters.push_back(nullptr);
  m.opponents.push_back(nullptr);
  game::CleanUp(m);
  EXPECT_EQ(Ids(m.heroes), std::vector<std::string>{"rico"});
  // One entry is left because Add also put the hero into the overall list; just the unset one is
  // gone.
  EXPECT_EQ(m.allCharacters.size(), 1u);
  EXPECT_TRUE(m.opponents.empty());
}

}  // namespace

// The tested characters' templates "chars_test_sim/<id>" and the first version's placing of
// one where the map's player stands.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Character.h"
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"
#include "modes/action/chartest/CharacterTestTemplates.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"

namespace {

// Registers templates from small JSON descriptions, instantiates them, and has a controller swap
// one for a map's player. A description names stage art registered under "Characters/", so that
// art must be there before the template is instantiated. The tests use "pip" as art that exists
// and "ghost" as art that does not. Both share the engine's template registry within a test.
class CharacterTestTemplatesTest : public testsupport::EngineTest {
 protected:
  CharacterTestTemplatesTest() {
    // The stage art of "pip": a character on a sprite.
    eng().templates().Register("Characters/pip", [](engine::GameObject& o) {
      auto& sprite = o.AddComponent<engine::SpriteRenderer>();
      o.AddComponent<game::Character>().spriteRenderer = &sprite;
    });
  }
  engine::Templates& templates() { return eng().templates(); }
};

// A description is refused when it is not a JSON object or names no art. Art that is named but not
// registered goes unnoticed until the template is instantiated, which then gives an object without
// a Character. A missing scale and a scale of 0 both become 1.
TEST_F(CharacterTestTemplatesTest, ADescriptionBecomesTheCharacterWithItsSelectionScale) {
  struct Case {
    const char* name;
    const char* text;
    bool registered;
    bool character;
    float scale;
  } cases[] = {
      {"plain", R"({"characterID": "a", "character": "pip", "selectionScale": 1.5})", true, true, 1.5f},
      {"no scale", R"({"character": "pip"})", true, true, 1.0f},
      {"a scale of 0", R"({"character": "pip", "selectionScale": 0})", true, true, 1.0f},
      {"art gone", R"({"character": "ghost"})", true, false, 0},
      {"no art", R"({"characterID": "a"})", false, false, 0},
      {"not JSON", "{oops", false, false, 0},
      {"not an object", "[1, 2]", false, false, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh id for each row, since the registry keeps the templates of earlier rows and Has
    // would find them.
    const std::string id = "t" + std::to_string(++n);
    EXPECT_EQ(game::RegisterCharacterTestTemplate(templates(), id, c.text), c.registered);
    EXPECT_EQ(templates().Has("chars_test_sim/" + id), c.registered);
    if (!c.registered) continue;
    engine::GameObject* o = templates().Instantiate(game::CharacterTestTemplateName(id));
    ASSERT_NE(o, nullptr);
    const auto* character = o->GetComponent<game::Character>();
    EXPECT_EQ(character != nullptr, c.character);
    if (character) {
      EXPECT_FLOAT_EQ(character->characterSelectionScale, c.scale);
    }
  }
}

// With an empty start and loop, the step at the end of the test runs none of the controller's own
// game flow; the test calls PlaceTestedCharacter itself.
class PlacingController : public game::CharacterTestSimulatorGameController {
 public:
  void Start() override {}
  void Update() override {}
};

TEST_F(CharacterTestTemplatesTest, TheTestedCharacterTakesThePlayersPlace) {
  ASSERT_TRUE(game::RegisterCharacterTestTemplate(templates(), "pip", R"({"character": "pip"})"));
  ASSERT_TRUE(game::RegisterCharacterTestTemplate(templates(), "ghost", R"({"character": "ghost"})"));
  auto& controller = scene().Create("GameController").AddComponent<PlacingController>();
  engine::GameObject& mapObject = scene().Create("Map");
  auto& map = mapObject.AddComponent<game::MapData>();
  engine::GameObject& own = scene().Create("OwnPlayer", &mapObject);
  // The position and the sorting order of 7 are not defaults, so finding them on the newcomer
  // shows they were taken over.
  own.transform().SetPosition({2.5f, -1, 0});
  auto& ownSprite = own.AddComponent<engine::SpriteRenderer>();
  ownSprite.sortingOrder = 7;
  auto& ownCharacter = own.AddComponent<game::Character>();
  ownCharacter.spriteRenderer = &ownSprite;
  map.myPlayer = &ownCharacter;
  // The player is held in two places, and the swap has to update both.
  map.myPlayers = {map.myPlayer};

  // The failed attempt comes first, while the map still has its own player to keep.
  controller.currentCharacter.characterID = "ghost";
  EXPECT_FALSE(controller.PlaceTestedCharacter(map)) << "an object without a character";
  EXPECT_EQ(map.myPlayer.get(), &ownCharacter) << "the stage keeps its own";

  controller.currentCharacter.characterID = "pip";
  ASSERT_TRUE(controller.PlaceTestedCharacter(map));
  game::Character* tested = map.myPlayer.get();
  ASSERT_NE(tested, nullptr);
  EXPECT_NE(tested, &ownCharacter);
  EXPECT_EQ(map.myPlayers.front().get(), tested);
  EXPECT_FLOAT_EQ(tested->transform().position().x, 2.5f);
  EXPECT_FLOAT_EQ(tested->transform().position().y, -1.0f);
  EXPECT_EQ(tested->GetSortingOrder(), 7);
  EXPECT_TRUE(tested->gameObject().activeSelf());
  // The own player's removal is checked after a step. The same step shows that the new one is not
  // destroyed along with it.
  Step();
  EXPECT_TRUE(map.myPlayer) << "the newcomer stays";
  EXPECT_EQ(scene().Find("OwnPlayer"), nullptr) << "the map's own player is gone";
}

}  // namespace

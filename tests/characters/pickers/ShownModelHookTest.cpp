// How a picker dresses a shown model: a character on its own 100 bpm ticker at its selection
// scale in front, a stage without its characters and raised by 150, through the picker base.
#include <gtest/gtest.h>

#include "characters/pickers/ShownModelHook.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/BPMTick.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/Pickers.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"

namespace {

// Calls the hook directly on hand-made models in the first two tests, and through an opened picker
// in the last.
class ShownModelHookTest : public testsupport::EngineTest {
 protected:
  // The picker's object is switched off at once, so its fields can be filled before Open.
  ShownModelHookTest() : picker(scene().Create("Picker").AddComponent<game::CharacterSelect>()) {
    picker.gameObject().SetActive(false);
  }
  engine::SpriteRenderer& Sprite(engine::GameObject& parent, int order) {
    auto& s = scene().Create("Sprite", &parent).AddComponent<engine::SpriteRenderer>();
    s.sortingOrder = order;
    return s;
  }
  // A null parent puts the character at the top of the scene.
  game::Character& CharacterUnder(engine::GameObject* parent) {
    engine::GameObject& o = scene().Create("Character", parent);
    return o.AddComponent<game::Character>();
  }

  game::CharacterSelect& picker;
};

TEST_F(ShownModelHookTest, CharacterIdlesOnItsOwnTickerAtItsSelectionScaleInFront) {
  game::Character& c = CharacterUnder(nullptr);
  c.characterSelectionScale = 0.6f;
  engine::SpriteRenderer& body = Sprite(c.gameObject(), 3);
  engine::SpriteRenderer& arm = Sprite(c.gameObject(), 4);
  // The character gets a ticker that drives only itself, a scale of 0.6 on both axes, and order
  // 1000 on its first sprite. The second sprite keeps its 4.
  game::PrepareShownModel(picker, c.gameObject());
  auto* ticker = c.gameObject().GetComponent<game::BPMTick>();
  ASSERT_NE(ticker, nullptr);
  EXPECT_EQ(ticker->bpm, 100);
  ASSERT_EQ(ticker->listTick.size(), 1u);
  EXPECT_EQ(ticker->listTick[0].get(), &c.gameObject());
  EXPECT_EQ(c.transform().localScale().x, 0.6f);
  EXPECT_EQ(c.transform().localScale().y, 0.6f);
  EXPECT_EQ(body.sortingOrder, 1000) << "the first sprite only";
  EXPECT_EQ(arm.sortingOrder, 4);
}

TEST_F(ShownModelHookTest, StageHidesItsCharactersAndRisesBy150) {
  engine::GameObject& stage = scene().Create("Stage");
  auto& map = stage.AddComponent<game::MapData>();
  map.myPlayer = &CharacterUnder(&stage);
  map.opPlayer = &CharacterUnder(&stage);  // no partner: still fine
  engine::SpriteRenderer& floor = Sprite(stage, 2);
  // Belongs to a character that the hook switches off. It must be raised all the same, 7 + 150 =
  // 157, just as the floor goes from 2 to 152.
  engine::SpriteRenderer& hidden = Sprite(map.myPlayer->gameObject(), 7);
  game::PrepareShownModel(picker, stage);
  EXPECT_FALSE(map.myPlayer->gameObject().activeSelf());
  EXPECT_FALSE(map.opPlayer->gameObject().activeSelf());
  EXPECT_EQ(floor.sortingOrder, 152);
  EXPECT_EQ(hidden.sortingOrder, 157);
  // Ticking is for characters shown alone; a stage gets no ticker.
  EXPECT_EQ(stage.GetComponent<game::BPMTick>(), nullptr);
}

TEST_F(ShownModelHookTest, PickerAppliesTheHookThenItsCustomScale) {
  // The hook is a static pointer that later tests would see. A destructor clears it even when an
  // ASSERT leaves the test early.
  struct Reset {
    ~Reset() { game::CharacterSelect::prepareShownModel = nullptr; }
  } reset;
  game::InstallShownModelHook();
  eng().templates().Register("chars/hero", [](engine::GameObject& o) {
    o.AddComponent<game::Character>().characterSelectionScale = 0.5f;
    // Starts off centre, so the check for x 0 proves that the picker moves the model into place.
    o.transform().SetLocalPosition({40, 50, 0});
  });
  engine::GameObject& cells = scene().Create("Cells", &picker.gameObject());
  auto& cell = scene().Create("hero", &cells).AddComponent<game::CharacterSelectCell>();
  cell.characterModel = "hero";
  picker.tParentIcon = &cells;
  picker.previewParent = &scene().Create("Show", &picker.gameObject());
  // Joined with the cell's model id, this gives "chars/hero", the template registered above.
  picker.previewResourcePrefix = "chars/";
  picker.customScale = 2;
  picker.Open();
  Step(6);
  engine::GameObject* shown = picker.preview.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform().localPosition().x, 0);
  // The hook sets 0.5 and the picker's custom scale of 2 multiplies it: 0.5 * 2 = 1. If the custom
  // scale came first, the hook would overwrite it and leave 0.5.
  EXPECT_EQ(shown->transform().localScale().x, 1.0f);
  EXPECT_NE(shown->GetComponent<game::BPMTick>(), nullptr);
}

}  // namespace

// A map's own bar replacing the built-in one, and the tint of the bar halves.
#include <gtest/gtest.h>

#include <vector>

#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarSwap.h"
#include "battle/health/HealthBarView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/ShowAnimation.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// Checks how a map's own health bar takes over from the built-in one, and how the two halves get
// their tint. The fixture builds a HUD holding the built-in bar and registers two templates, one
// with a bar and one without. The swap tests instantiate a template, hand it to the swap together
// with the caller's list and callback, and read values, place and list entries from the bar that
// comes back. The built-in object goes away only with a later frame, so its handle is checked
// after a Step.
class HealthBarSwapTest : public testsupport::EngineTest {
 protected:
  HealthBarSwapTest() : tweens_(eng()) {
    engine::GameObject& root = scene().Create("Hud");
    engine::ui::MakeCanvas(root);
    // The rects before and after the bar give it a place in the middle, so a copy that was merely
    // appended to the HUD would have a different sibling index.
    engine::ui::CreateRect(root, "Before");
    builtIn_ = &game::BuildHealthBar(root);
    engine::ui::CreateRect(root, "After");
    auto* rt = builtIn_->gameObject().GetComponent<engine::ui::RectTransform>();
    // The offset and the 0.9 scale differ from what the custom template sets, so finding them on
    // the copy shows that they came from the built-in bar.
    rt->SetAnchoredPosition({12, -140});
    builtIn_->gameObject().transform().SetLocalScale({0.9f, 0.9f, 1});
    eng().templates().Register("Maps/CustomBar", [](engine::GameObject& go) {
      engine::ui::RectTransform& rect = go.AddComponent<engine::ui::RectTransform>();
      rect.Place({0, 0}, {300, 30});
      auto& bar = go.AddComponent<game::HealthBar>();
      bar.myIcon = &engine::ui::CreatePanel(go, "Mine");
      bar.opIcon = &engine::ui::CreatePanel(go, "Theirs");
    });
    eng().templates().Register("Maps/NotABar", [](engine::GameObject& go) { go.AddComponent<engine::ui::RectTransform>(); });
    Step(1);
  }

  engine::TweenManager tweens_;
  game::HealthBar* builtIn_ = nullptr;
};

TEST_F(HealthBarSwapTest, CustomBarTakesThePlaceValuesAndListsOfTheBuiltInOne) {
  // The controller value is 0, so the map's 40 becomes the maximum and health starts at 20. Moving
  // it to 27 tells a copied value from one that a fresh reset would give.
  builtIn_->Reset({40, {}, {}}, 0);
  builtIn_->SetPlayerHealth(27);
  engine::GameObject* builtInObject = &builtIn_->gameObject();
  // The handle reads null once the object is destroyed, which the raw pointer could not show; the
  // raw one is used only before the swap.
  const engine::Handle<engine::GameObject> builtInHandle = builtInObject;
  const int sibling = builtInObject->GetSiblingIndex();
  engine::GameObject& other = scene().Create("Score");
  // A second entry in front of the bar shows that just the bar's own entry is replaced, in its old
  // position.
  std::vector<engine::Handle<engine::GameObject>> listStartGame{&other, builtInObject};
  std::vector<engine::GameObject*> beat;
  game::HealthBarSwapTargets targets{&listStartGame, [&](engine::GameObject& o) { beat.push_back(&o); }};

  engine::GameObject* custom = eng().templates().Instantiate("Maps/CustomBar", &scene().Create("Map"));
  ASSERT_NE(custom, nullptr);
  game::HealthBar* copy = game::SwapInCustomHealthBar(*builtIn_, *custom, targets);
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->currentHealth, 27);
  EXPECT_FLOAT_EQ(copy->MAX_HEALTH, 40);
  engine::GameObject& go = copy->gameObject();
  EXPECT_FALSE(go.activeSelf()) << "the HUD shows it later";
  EXPECT_EQ(go.GetSiblingIndex(), sibling);
  auto* rt = go.GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vec2{12, -140}));
  // The anchor has to come over with the offset, since {12, -140} means the same place only when
  // measured from the same anchor.
  EXPECT_EQ(rt->anchorMin(), (engine::Vec2{0.5f, 1}));
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 0.9f);
  ASSERT_EQ(listStartGame.size(), 2u);
  EXPECT_EQ(listStartGame[0].get(), &other);
  EXPECT_EQ(listStartGame[1].get(), &go);
  ASSERT_EQ(beat.size(), 2u);
  EXPECT_EQ(beat[0], &copy->myIcon.get()->gameObject());
  EXPECT_EQ(beat[1], &copy->opIcon.get()->gameObject());
  Step(1);
  EXPECT_EQ(builtInHandle.get(), nullptr) << "the built-in bar is destroyed";
}

TEST_F(HealthBarSwapTest, ACopyWithAShowAnimationTakesTheRestOfTheOldOne) {
  engine::GameObject& hud = scene().Create("Hud2");
  engine::ui::MakeCanvas(hud);
  engine::GameObject& old = engine::ui::CreateRect(hud, "OldPanel").gameObject();
  old.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({30, -200});
  old.AddComponent<game::ShowAnimation>(game::ShowAnimType::MOVE_FROM_TOP);
  Step(40);  // shown: at rest
  engine::GameObject& copy = engine::ui::CreateRect(scene().Create("Elsewhere"), "NewPanel").gameObject();
  // Position and animation type both start out different from the old panel's, so the checks below
  // fail unless each is taken over.
  copy.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({500, 500});
  auto& show = copy.AddComponent<game::ShowAnimation>(game::ShowAnimType::ZOOM_IN);
  game::TakeHudPlace(old, copy);
  EXPECT_EQ(show.DefaultPosition(), (engine::Vec3{30, -200, 0}));
  EXPECT_EQ(show.showAnimType, game::ShowAnimType::MOVE_FROM_TOP);
  copy.SetActive(true);
  Step(40);
  EXPECT_EQ(copy.GetComponent<engine::ui::RectTransform>()->anchoredPosition(), (engine::Vec2{30, -200}))
      << "the copy slides in to the old panel's place";
}

TEST_F(HealthBarSwapTest, AnObjectWithoutABarKeepsTheBuiltInBar) {
  testsupport::LogCapture log;
  game::HealthBarSwapTargets targets{};
  engine::GameObject* notABar = eng().templates().Instantiate("Maps/NotABar");
  ASSERT_NE(notABar, nullptr);
  EXPECT_EQ(game::SwapInCustomHealthBar(*builtIn_, *notABar, targets), nullptr);
  EXPECT_TRUE(log.Contains("no health bar"));
  Step(1);
  EXPECT_FALSE(builtIn_->gameObject().destroyPending());
}

TEST_F(HealthBarSwapTest, HalvesTakeTheColoursOfCharactersThatAskForIt) {
  auto& hero = scene().Create("Hero").AddComponent<game::Character>();
  auto& foe = scene().Create("Foe").AddComponent<game::Character>();
  hero.healthBarColor = engine::Color{0, 0, 1, 1};
  foe.healthBarColor = engine::Color{1, 1, 0, 1};
  const engine::Color mine = builtIn_->myHealthImage.get()->color();
  const engine::Color theirs = builtIn_->opHealthImage.get()->color();

  game::TintHealthBarHalves(*builtIn_, &hero, &foe);  // flags off: nothing changes
  EXPECT_EQ(builtIn_->myHealthImage.get()->color(), mine);
  EXPECT_EQ(builtIn_->opHealthImage.get()->color(), theirs);

  // Each flag counts for its own character: the hero has a colour too, but without the flag the
  // player's half stays as it was.
  foe.isCustomHealthBarColor = true;
  game::TintHealthBarHalves(*builtIn_, &hero, &foe);
  EXPECT_EQ(builtIn_->myHealthImage.get()->color(), mine);
  EXPECT_EQ(builtIn_->opHealthImage.get()->color(), foe.healthBarColor);

  hero.isCustomHealthBarColor = true;
  builtIn_->opHealthImage = nullptr;  // a bar without that half: skipped
  // The opponent is missing both as an image and as a character here, and the player's half must
  // still be tinted.
  game::TintHealthBarHalves(*builtIn_, &hero, nullptr);
  EXPECT_EQ(builtIn_->myHealthImage.get()->color(), hero.healthBarColor);
}

}  // namespace

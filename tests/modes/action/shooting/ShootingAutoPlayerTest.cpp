// The shooting mode's autoplay: its one finger drags the sight through the battle's own touch
// handling, as a player's would, and every note it shoots is judged as a hit on the beat.
#include <gtest/gtest.h>

#include <vector>

#include "battle/controller/GameScene.h"
#include "modes/action/shooting/ShootingAutoPlayer.h"
#include "ShootingFixture.h"

namespace {

using game::BattleLayout;
using game::BoxBase;
using game::BonusState;
using shootingtest::kLine;
using shootingtest::ShootingTest;

// Runs the controller's touch handling at its place in the frame (after the gun's drag).
class TouchStepper final : public engine::Component {
 public:
  game::ShottingGameController* gc = nullptr;
  void Awake() override { SetUpdateOrder(game::GameController::kUpdateOrder); }
  void Update() override { gc->HandleTouch(); }
};

TEST_F(ShootingTest, AutoplayShootsEveryNoteOnTheBeat) {
  struct Planned {
    int lane;
    float length;
  };
  const struct Case {
    const char* name;
    float speedFactor;
    std::vector<Planned> notes;
  } cases[] = {
      {"one lane after another", 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 1}, {0, 1}}},
      {"the same lane again", 1, {{1, 1}, {1, 1}, {1, 1}, {3, 1}, {3, 1}}},
      {"a long note between short ones", 1, {{2, 1}, {3, 3}, {0, 1}, {0, 1}}},
      {"faster notes", 2, {{3, 1}, {0, 1}, {1, 1}, {1, 1}, {2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    container->transform().SetPosition({0, 0, 0});
    gc->boxSpeed = c.speedFactor * game::GameConfig::defaultNoteSpeed;
    gc->baseBoxSpeed = game::GameConfig::defaultNoteSpeed;
    PlaceSight(0);
    std::vector<BoxBase*> notes;
    float y = kLine + 2.0f;
    for (const Planned& n : c.notes) {
      notes.push_back(&Note(BattleLayout::LaneX(n.lane), y, n.length));
      y += n.length + 1.3f;
    }
    engine::GameObject& player = scene().Create("AutoPlayer");
    player.AddComponent<game::ShootingAutoPlayer>().battle = gc;
    engine::GameObject& stepper = scene().Create("Stepper");
    stepper.AddComponent<TouchStepper>().gc = gc;
    const float step = gc->boxSpeed / 60.0f;
    for (int frame = 0; frame * step < y - kLine + 4; ++frame) {
      const engine::Vec3 p = container->transform().position();
      container->transform().SetPosition({0, p.y - step, 0});
      Step();
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_TRUE(notes[i]->isTouched) << "note " << i;
      EXPECT_EQ(notes[i]->GetBoxState(), BonusState::PERFECT) << "note " << i;
    }
    engine::Destroy(&player);  // its finger lifts
    engine::Destroy(&stepper);
    Step(2);
    for (BoxBase* n : notes) engine::Destroy(&n->gameObject());
    Step();
  }
}

}  // namespace

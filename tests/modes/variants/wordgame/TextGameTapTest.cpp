// Letter taps the way the player makes them: a touch on the button where the screen shows it,
// found through the main camera and the button's 2D box, which follows the laid-out button.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frame/config/GameConfig.h"
#include "frame/views/characters/Triggers.h"
#include "modes/variants/wordgame/TextGameController.h"
#include "modes/variants/wordgame/TextGameOverlay.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class TextGameTapTest : public testsupport::EngineTest {
 protected:
  TextGameTapTest() : canvas_(540, 960), render_(canvas_.device()), input_(eng(), nullptr), physics_(eng(), &input_) {
    ui_.emplace(eng(), &input_, &render_, nullptr);
    draw_ = eng().AddHook(engine::Phase::Render, [this] { render_.RenderFrame(); });
    auto& cam = scene().Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<engine::Camera>().orthographicSize = 6.4f;
  }

  /// Touches the middle of the shown button labelled `letter` and lifts.
  void TouchButton(const TextGameController& c, char letter, int finger) {
    for (const auto& h : c.textList) {
      engine::ui::Text* label = h.get();
      if (!label->gameObject().activeInHierarchy() || label->text() != std::string(1, letter)) continue;
      const engine::Rect& r = engine::ui::RectOf(label->gameObject()).screenRect();
      input_.Inject(engine::InputAction::TouchDown(finger, {r.x + r.width / 2, r.y + r.height / 2}));
      Step();
      input_.Inject(engine::InputAction::TouchUp(finger));
      Step();
      return;
    }
    ADD_FAILURE() << "no button " << letter;
  }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem render_;
  engine::InputSystem input_;
  engine::Physics2DWorld physics_;
  std::optional<engine::ui::UiSystem> ui_;
  engine::Connection draw_;
};

TEST_F(TextGameTapTest, TouchesOnTheShownButtonsSpellTheWord) {
  engine::GameObject& root = scene().Create("WordGame");
  const nlohmann::json d{{"dataConfig", {{{"time", 8}, {"percent", 1}, {"listText", {"DUO"}}}}}};
  TextGameController& game = BuildTextGameOverlay(root, d, "test", false);
  bool complete = false;
  game.onCompleteText.Add([&complete] { complete = true; });
  Step();
  game.Play(10);
  Step(3);  // laid out, and the boxes moved to the buttons
  TouchButton(game, 'D', 1);
  EXPECT_EQ(game.letterIndex, 1);
  TouchButton(game, 'U', 2);
  TouchButton(game, 'O', 3);
  EXPECT_TRUE(complete);
}

TEST_F(TextGameTapTest, ThePanelLiesBelowTheLanesReceptorsWithinTheScreen) {
  // The notes come down the lanes' whole height to the receptors on the strum line: the panel
  // of a round, its slots and its letters keep below them (half a note under the line), and on
  // the screen, where a thumb reaches them.
  engine::GameObject& root = scene().Create("WordGame");
  const nlohmann::json d{{"dataConfig", {{{"time", 8}, {"percent", 1}, {"listText", {"WAVES"}}}}}};
  TextGameController& game = BuildTextGameOverlay(root, d, "test", false);
  Step();
  game.Play(10);
  Step(3);
  const engine::Camera& camera = *engine::Camera::main();
  const float receptorsBottom =
      camera.WorldToScreenPoint({0, GameConfig::bottomLineY - GameConfig::defaultNoteSize / 2, 0}).y;
  int shown = 0;
  auto check = [&](engine::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    ++shown;
    const engine::Rect& r = engine::ui::RectOf(o).screenRect();
    EXPECT_GE(r.y, receptorsBottom) << o.name();
    if (o.name() == "Panel") return;  // its art's lower margin may hang off the edge
    EXPECT_LE(r.y + r.height, 960.0f) << o.name();
  };
  check(*game.panel());
  for (const auto& h : game.textList) check(h->gameObject());
  for (const auto& h : game.missingTextList) check(h->gameObject());
  EXPECT_EQ(shown, 1 + 5 + 5);
}

TEST_F(TextGameTapTest, TheAutoplaySolverSpellsTheWordByTouches) {
  engine::GameObject& root = scene().Create("WordGame");
  const nlohmann::json d{{"dataConfig", {{{"time", 8}, {"percent", 1}, {"listText", {"GROOVE"}}}}}};
  TextGameController& game = BuildTextGameOverlay(root, d, "test", true);
  std::vector<std::string> events;
  game.onCompleteText.Add([&events] { events.push_back("complete"); });
  game.onWrongText.Add([&events] { events.push_back("wrong"); });
  Step();
  game.Play(10);
  Step(6 * 30);  // six letters, one every 0.35 s
  EXPECT_EQ(events, std::vector<std::string>{"complete"});
}

}  // namespace
}  // namespace game

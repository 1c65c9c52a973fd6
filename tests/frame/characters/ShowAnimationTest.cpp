// The show and hide tweens of interface panels: the hidden state of each kind, the show after
// its delay, what disabling does to a pending show, the fade, and panels without a rectangle.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/views/characters/ShowAnimation.h"
#include "support/EngineFixture.h"

namespace {

using game::ShowAnimType;

// `image` and `rect` refer to the panel made last, and Position, ScaleX and AtRest read through
// them. A second Panel call therefore redirects these helpers to the new panel.
class ShowAnimationTest : public testsupport::EngineTest {
 protected:
  /// A panel resting at (120, 40) with scale 2, and its show animation, left disabled when
  /// `hidden` (so it rests in its hidden state).
  game::ShowAnimation& Panel(ShowAnimType type, float delay = 0, bool hidden = false) {
    auto& o = scene().Create("Panel");
    image = &o.AddComponent<engine::ui::Image>();
    rect = o.GetComponent<engine::ui::RectTransform>();
    // A second rectangle is avoided if the object already has one after the image was added.
    if (!rect) rect = &o.AddComponent<engine::ui::RectTransform>();
    rect->SetAnchoredPosition({120, 40});
    o.transform().SetLocalScale({2, 2, 1});
    // Position and scale are set before this line because the animation takes its resting state
    // from the object as it finds it.
    auto& show = o.AddComponent<game::ShowAnimation>(type, delay);
    if (hidden) show.SetEnabled(false);
    return show;
  }
  engine::Vec2 Position() const { return rect->anchoredPosition(); }
  float ScaleX() const { return rect->gameObject().transform().localScale().x; }
  // Compares exactly, so a show has to finish on the resting values themselves and not merely near
  // them.
  bool AtRest() const {
    return Position() == engine::Vec2{120, 40} && ScaleX() == 2 && image->color().a == 1;
  }

  engine::TweenManager tweens_{eng()};
  engine::ui::Image* image = nullptr;
  engine::ui::RectTransform* rect = nullptr;
};

// A move hides the panel 3000 units away along one axis: 120 - 3000 = -2880 to the left, 40 + 3000
// = 3040 at the top. The zooms hide at scale 10 or 0, the fade at alpha 0. A shake has no hidden
// state of its own and stays at rest.
TEST_F(ShowAnimationTest, EachKindHasItsHiddenState) {
  struct Row {
    ShowAnimType type;
    float scaleX;
    engine::Vec2 position;
    float alpha;
  };
  const Row rows[] = {
      {ShowAnimType::ZOOM_IN, 10, {120, 40}, 1},           {ShowAnimType::ZOOM_OUT, 0, {120, 40}, 1},
      {ShowAnimType::MOVE_FROM_LEFT, 2, {-2880, 40}, 1},   {ShowAnimType::MOVE_FROM_RIGHT, 2, {3120, 40}, 1},
      {ShowAnimType::MOVE_FROM_BOTTOM, 2, {120, -2960}, 1}, {ShowAnimType::MOVE_FROM_TOP, 2, {120, 3040}, 1},
      {ShowAnimType::FADE, 2, {120, 40}, 0},               {ShowAnimType::SHAKE, 2, {120, 40}, 1},
  };
  for (const Row& row : rows) {
    game::ShowAnimation& show = Panel(row.type, 0, true);
    const std::string where = "type " + std::to_string(static_cast<int>(row.type));
    EXPECT_FLOAT_EQ(ScaleX(), row.scaleX) << where;
    EXPECT_FLOAT_EQ(rect->gameObject().transform().localScale().z, 1) << where << ": z stays";
    EXPECT_EQ(Position(), row.position) << where;
    EXPECT_FLOAT_EQ(image->color().a, row.alpha) << where;
    EXPECT_EQ(show.DefaultPosition(), (engine::Vec3{120, 40, 0})) << where;
    show.SetEnabled(true);
    Step(40);
    EXPECT_TRUE(AtRest()) << where << ": the show ends at rest";
    engine::Destroy(&show.gameObject());
    // Lets the destruction take effect before the next row creates its panel.
    Step();
  }
}

TEST_F(ShowAnimationTest, AShowWaitsForItsDelayThenTweensToRest) {
  game::ShowAnimation& show = Panel(ShowAnimType::MOVE_FROM_LEFT, 0.25f, true);
  show.SetEnabled(true);
  Step(12);  // 0.2 s: still waiting
  EXPECT_EQ(Position(), (engine::Vec2{-2880, 40}));
  // 24 frames in all are 0.4 s, so the tween is about 0.15 s past the 0.25 s delay and still under
  // way.
  Step(12);  // the tween has begun
  EXPECT_GT(Position().x, -2880);
  EXPECT_LT(Position().x, 120);
  Step(40);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShowAnimationTest, DisablingKillsAPendingShowAndHides) {
  game::ShowAnimation& show = Panel(ShowAnimType::ZOOM_IN, 0.3f, true);
  show.SetEnabled(true);
  // 6 frames are 0.1 s, so the panel is disabled while the 0.3 s delay is still running. The 60
  // frames that follow go well past the moment when the show would have started.
  Step(6);
  show.SetEnabled(false);
  Step(60);
  EXPECT_FLOAT_EQ(ScaleX(), 10) << "a late show never brings the panel back";
  // Disabled half-way through a show: back to hidden, not left mid-way.
  show.delayTime = 0;
  show.SetEnabled(true);
  // With no delay, 10 frames leave the zoom part-way, so the disable has to stop a running tween
  // and put the hidden scale back.
  Step(10);
  show.SetEnabled(false);
  Step(60);
  EXPECT_FLOAT_EQ(ScaleX(), 10);
}

TEST_F(ShowAnimationTest, FadeFadesInAndHideFadesOut) {
  game::ShowAnimation& show = Panel(ShowAnimType::FADE, 0, true);
  EXPECT_FLOAT_EQ(image->color().a, 0);
  show.SetEnabled(true);
  Step(10);
  EXPECT_GT(image->color().a, 0);
  EXPECT_LT(image->color().a, 1) << "fades in over timeAnim";
  Step(30);
  EXPECT_FLOAT_EQ(image->color().a, 1);
  // Reaches HideAnimation by name, and true means that a component on the object took the message.
  EXPECT_TRUE(show.gameObject().SendMessage("HideAnimation"));
  Step(40);
  EXPECT_FLOAT_EQ(image->color().a, 0);
  EXPECT_EQ(Position(), (engine::Vec2{120, 40})) << "a fade does not move";
}

TEST_F(ShowAnimationTest, HideAnimationTweensToTheHiddenState) {
  struct Row {
    ShowAnimType type;
    engine::Vec2 position;
    float scaleX;
  };
  for (const Row row : {Row{ShowAnimType::MOVE_FROM_RIGHT, {3120, 40}, 2}, Row{ShowAnimType::ZOOM_OUT, {120, 40}, 0},
                        Row{ShowAnimType::SHAKE, {120, 40}, 2}}) {
    // This panel is not made hidden, so its show starts by itself. The 40 frames let it reach rest
    // before the hide begins.
    game::ShowAnimation& show = Panel(row.type);
    Step(40);
    ASSERT_TRUE(AtRest());
    show.HideAnimation();
    Step(40);
    EXPECT_EQ(Position(), row.position) << static_cast<int>(row.type);
    EXPECT_FLOAT_EQ(ScaleX(), row.scaleX) << static_cast<int>(row.type);
    engine::Destroy(&show.gameObject());
    Step();
  }
}

TEST_F(ShowAnimationTest, ANewDefaultPositionIsWhereTheNextShowEnds) {
  game::ShowAnimation& show = Panel(ShowAnimType::MOVE_FROM_BOTTOM, 0, true);
  // The z of 7 is dropped, and DefaultPosition reads back with z 0. The new x of -60 is stored
  // too, but a move from the bottom animates y alone, so the panel ends at x 120.
  show.DefaultPosition({-60, 300, 7});
  EXPECT_EQ(show.DefaultPosition(), (engine::Vec3{-60, 300, 0}));
  show.SetEnabled(true);
  Step(40);
  EXPECT_EQ(Position(), (engine::Vec2{120, 300})) << "a bottom move tweens y only";
}

// Without a rectangle the animation does nothing. A working ZOOM_OUT would have set the scale to 0
// on disabling or hiding, but it stays 3.
TEST_F(ShowAnimationTest, AnObjectWithoutARectangleIsLeftAlone) {
  auto& o = scene().Create("Plain");
  o.transform().SetLocalScale({3, 3, 1});
  auto& show = o.AddComponent<game::ShowAnimation>(ShowAnimType::ZOOM_OUT);
  show.SetEnabled(false);
  show.SetEnabled(true);
  show.HideAnimation();
  Step(40);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 3);
}

}  // namespace

// Tweens of any target class through its accessors, shown with small stand-ins for the
// sprite, image, slider, camera, scroll view and audio source classes.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TargetTweens.h"

namespace tweentest {
namespace {

using engine::Color;
using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

// The tweens find these accessors by name, each getter with its Set partner, so the names are part
// of what is tested. The initial values are the starting points that the expected numbers below
// are worked out from.
struct FakeImage final : engine::Component {
  Color c{1, 0, 0, 1};
  float fill = 1;
  Vec2 anchored{0, 0};
  Vec2 size{100, 40};
  Vec2 sizeDelta() const { return size; }
  void SetSizeDelta(Vec2 v) { size = v; }
  Color color() const { return c; }
  void SetColor(Color v) { c = v; }
  float fillAmount() const { return fill; }
  void SetFillAmount(float v) { fill = v; }
  Vec2 anchoredPosition() const { return anchored; }
  void SetAnchoredPosition(Vec2 p) { anchored = p; }
};

// Must have no colour accessors: the static_assert below relies on this class being refused as a
// colour target.
struct FakeWidgets final : engine::Component {
  float slider = 0, size = 5, vol = 1, h = 0, v = 1;
  Vec2 scroll{0, 1};
  float value() const { return slider; }
  void SetValue(float x) { slider = x; }
  float orthographicSize() const { return size; }
  void SetOrthographicSize(float x) { size = x; }
  float volume() const { return vol; }
  void SetVolume(float x) { vol = x; }
  float horizontalNormalizedPosition() const { return h; }
  void SetHorizontalNormalizedPosition(float x) { h = x; }
  float verticalNormalizedPosition() const { return v; }
  void SetVerticalNormalizedPosition(float x) { v = x; }
  Vec2 normalizedPosition() const { return scroll; }
  void SetNormalizedPosition(Vec2 p) { scroll = p; }
};

// The field form: a sprite with a public `color`, a camera with a public `orthographicSize`.
struct FakeSprite final : engine::Component {
  // White is opaque, so a fade to 0 has the full range of alpha to cover.
  Color color = Color::white();
  float orthographicSize = 5;
};

static_assert(engine::ColorTarget<FakeImage> && engine::FillTarget<FakeImage> && engine::AnchoredTarget<FakeImage>);
static_assert(!engine::ColorTarget<FakeWidgets>, "a class without the accessors is refused at compile time");

TEST_F(TweenTest, EveryTargetTweenReachesItsValueHalfwayAndAtTheEnd) {
  auto& go = scene().Create("ui");
  auto& img = go.AddComponent<FakeImage>();
  auto& w = go.AddComponent<FakeWidgets>();
  struct Row {
    const char* name;
    // Called only when its row is reached, so each tween starts from the value its target holds at
    // that moment and no two rows run together.
    std::function<engine::TweenHandle()> make;
    // Folds a Vec2 into one number. The scroll row subtracts because its sum would be 1 all the
    // way from (0, 1) to (1, 0) and show no movement; the difference goes from -1 through 0 to 1.
    std::function<float()> read;
    float half, end;
  };
  // The order of the rows matters, as some start where earlier ones ended. "anchored" starts from
  // the (100, 50) left by the two rows before it, is at (45, 30) halfway, which sums to 75, and
  // ends at (-10, 10). "height" is relative to the 0 that "size" left, so it passes 25 and ends at
  // 50.
  const std::vector<Row> rows = {
      {"fill", [&] { return tween::FillAmount(img, 0, 1); }, [&] { return img.fill; }, 0.5f, 0},
      {"anchored x", [&] { return tween::AnchorPosX(img, 100, 1); }, [&] { return img.anchored.x; }, 50, 100},
      {"anchored y", [&] { return tween::AnchorPosY(img, 50, 1); }, [&] { return img.anchored.y; }, 25, 50},
      {"anchored", [&] { return tween::AnchorPos(img, {-10, 10}, 1); }, [&] { return img.anchored.x + img.anchored.y; }, 75, 0},
      {"size", [&] { return tween::SizeDelta(img, {200, 0}, 1); }, [&] { return img.size.x + img.size.y; }, 170, 200},
      {"height", [&] { return tween::SizeDeltaY(img, 50, 1).SetRelative(); }, [&] { return img.size.y; }, 25, 50},
      {"slider", [&] { return tween::SliderValue(w, 0.8f, 1); }, [&] { return w.slider; }, 0.4f, 0.8f},
      {"camera size", [&] { return tween::OrthoSize(w, 3, 1); }, [&] { return w.size; }, 4, 3},
      {"volume", [&] { return tween::Volume(w, 0, 1); }, [&] { return w.vol; }, 0.5f, 0},
      {"horizontal scroll", [&] { return tween::HorizontalNormalizedPos(w, 1, 1); }, [&] { return w.h; }, 0.5f, 1},
      {"vertical scroll", [&] { return tween::VerticalNormalizedPos(w, 0, 1); }, [&] { return w.v; }, 0.5f, 0},
      {"scroll", [&] { return tween::NormalizedPos(w, {1, 0}, 1); }, [&] { return w.scroll.x - w.scroll.y; }, 0, 1},
      {"fade", [&] { return tween::Fade(img, 0, 1); }, [&] { return img.c.a; }, 0.5f, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Linear makes the halfway value the plain middle; the default OutQuad would already be three
    // quarters of the way there.
    auto h = r.make().SetEase(Ease::Linear);
    // Either one will do, since a row tweens only one of the two components. The check at the end
    // of each round, that the tween is over, keeps an earlier row from answering for this one.
    EXPECT_TRUE(tween::IsTweening(img) || tween::IsTweening(w)) << "found by its target";
    // Two quarter-second steps are half of the 1 s each tween lasts.
    Step(2);
    EXPECT_NEAR(r.read(), r.half, 1e-4f);
    Step(2);
    EXPECT_NEAR(r.read(), r.end, 1e-4f);
    EXPECT_FALSE(h.isActive());
  }
}

TEST_F(TweenTest, PublicFieldsAreTweenedToo) {
  auto& s = scene().Create("sprite").AddComponent<FakeSprite>();
  tween::Fade(s, 0, 1).SetEase(Ease::Linear);
  tween::OrthoSize(s, 3, 1).SetEase(Ease::Linear);
  Step(2);
  // Compares the whole colour, so a fade that touched red, green or blue would show as well.
  EXPECT_EQ(s.color, (Color{1, 1, 1, 0.5f}));
  EXPECT_FLOAT_EQ(s.orthographicSize, 4);
}

TEST_F(TweenTest, FadeMovesOnlyAlphaWhileAColourTweenMovesTheRest) {
  auto& img = scene().Create("pic").AddComponent<FakeImage>();
  // Made before the fade on purpose. Both tweens write through SetColor, which replaces all four
  // channels, and the later one has the last word: in the other order this tween's alpha of 1
  // would win. The fade in turn has to keep the red and blue just written.
  tween::ColorTo(img, Color{0, 0, 1, 1}, 1).SetEase(Ease::Linear);
  tween::Fade(img, 0, 1).SetEase(Ease::Linear);
  Step(2);
  EXPECT_NEAR(img.c.r, 0.5f, 1e-5f);
  EXPECT_NEAR(img.c.b, 0.5f, 1e-5f);
  EXPECT_NEAR(img.c.a, 0.5f, 1e-5f) << "the fade, made last, writes the alpha last";
  Step(2);
  // Blue from the colour tween and alpha 0 from the fade, so neither undid the other in the last
  // frame.
  EXPECT_EQ(img.c, (Color{0, 0, 1, 0}));
}

TEST_F(TweenTest, TargetTweensAreKilledWithTheirTarget) {
  auto& go = scene().Create("ui");
  auto& img = go.AddComponent<FakeImage>();
  auto& w = go.AddComponent<FakeWidgets>();
  tween::FillAmount(img, 0, 1);
  tween::OrthoSize(w, 1, 1);
  // Both components sit on the same object, yet killing by one of them takes only its own tween
  // and leaves its neighbour's running.
  EXPECT_EQ(tween::Kill(img), 1);
  EXPECT_TRUE(tween::IsTweening(w));
  EXPECT_FALSE(tween::IsTweening(img));
}

}  // namespace
}  // namespace tweentest

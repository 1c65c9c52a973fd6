/*
 * Checks helpers that size and place UI elements, clear button listeners, find or add components,
 * destroy children and write JSON. The engine tests build small objects in the fixture's scene,
 * call one helper and read the components back. Null arguments are passed on purpose, as the
 * helpers must accept them. The JSON test at the end needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/util/CommonExtensions.h"
#include "frame/util/UiHelpers.h"
#include "support/EngineFixture.h"

namespace {

class UiHelpersTest : public testsupport::EngineTest {};

TEST_F(UiHelpersTest, FitHeightToSprite) {
  auto& go = scene().Create("img");
  auto& rt = go.AddComponent<engine::ui::RectTransform>();
  rt.SetSizeDelta({200, 50});
  auto& image = go.AddComponent<engine::ui::Image>();
  game::UiHelpers::FitHeightToSprite(&image);  // no sprite: unchanged
  EXPECT_FLOAT_EQ(rt.size().y, 50);
  // The image and the test share this sprite, so changing its rect below is enough for the next
  // call to see a new shape.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->rect = {0, 0, 400, 100};
  image.sprite = sprite;
  // Height is width / sprite width * sprite height: 200 / 400 * 100 = 50 here, and 200 / 100 * 300
  // = 600 for the tall sprite below.
  game::UiHelpers::FitHeightToSprite(&image);
  EXPECT_FLOAT_EQ(rt.size().x, 200);
  EXPECT_FLOAT_EQ(rt.size().y, 50);
  sprite->rect = {0, 0, 100, 300};
  game::UiHelpers::FitHeightToSprite(&image);
  EXPECT_FLOAT_EQ(rt.size().y, 600);
  // A width of zero would mean a division by zero, so the height of 600 from the previous step has
  // to stay.
  sprite->rect = {0, 0, 0, 300};
  game::UiHelpers::FitHeightToSprite(&image);
  EXPECT_FLOAT_EQ(rt.size().y, 600) << "a sprite without width changes nothing";
  game::UiHelpers::FitHeightToSprite(nullptr);
}

TEST_F(UiHelpersTest, PlaceUnderUiAndPlainObjects) {
  auto& parent = scene().Create("parent");
  parent.AddComponent<engine::ui::RectTransform>();
  eng().templates().Register("Cell", [](engine::GameObject& go) {
    auto& rt = go.AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners stretch the cell with its parent, and its size delta is then
    // added to the parent's size. Left at {10, 10}, the cell would be 10 units larger than the
    // parent each way.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({10, 10});
  });
  engine::GameObject* cell = game::UiHelpers::CreateChild("Cell", {5, 6, 0}, {2, 2, 1}, &parent);
  ASSERT_NE(cell, nullptr);
  auto* rt = cell->GetComponent<engine::ui::RectTransform>();
  EXPECT_EQ(cell->parent(), &parent);
  // A UI element takes x and y as its anchored position; the plain object below has no
  // RectTransform and takes all three numbers as its local position.
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vec2{5, 6}));
  EXPECT_EQ(rt->sizeDelta(), (engine::Vec2{0, 0})) << "a stretched element fills its parent";
  EXPECT_EQ(cell->transform().localScale(), (engine::Vec3{2, 2, 1}));

  auto& plain = scene().Create("plain");
  game::UiHelpers::PlaceUnder(plain, {1, 2, 3}, engine::Vec3::one(), &parent);
  EXPECT_EQ(plain.transform().localPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(game::UiHelpers::CreateChild("NoSuchTemplate", {}, engine::Vec3::one(), &parent), nullptr);
}

TEST_F(UiHelpersTest, ClearButtonListenersAndObjectHelpers) {
  auto& go = scene().Create("button");
  go.AddComponent<engine::ui::RectTransform>();
  auto& button = go.AddComponent<engine::ui::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // This click is counted and the one after clearing is not, so the total of 1 proves both that
  // the listener worked and that it was removed.
  button.onClick.Invoke();
  game::ButtonHelpers::ClearButtonListeners(&button);
  button.onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  game::ButtonHelpers::ClearButtonListeners(nullptr);

  EXPECT_EQ(game::ObjectFactory::GetOrAddComponent<engine::ui::Image>(nullptr), nullptr);
  auto* img = game::ObjectFactory::GetOrAddComponent<engine::ui::Image>(&go);
  // The second call must return the component the first one added, not add another.
  EXPECT_EQ(game::ObjectFactory::GetOrAddComponent<engine::ui::Image>(&go), img);

  auto& child = scene().Create("child", &go);
  // The handle shows whether the child still exists without touching freed memory; it is read
  // after a frame, so a destruction that takes effect at the end of the frame passes too.
  engine::Handle<engine::GameObject> hc(&child);
  game::CommonExtensions::DestroyChildren(go);
  Step();
  EXPECT_FALSE(hc);
}

}  // namespace

namespace {

struct Feedback {
  std::string email;
  int rating = 0;
};

TEST(CommonExtensionsTest, ToJsonKeepsDeclaredOrder) {
  // The schema lists rating before email, the reverse of the struct, so the expected text proves
  // that the schema sets the order.
  const auto schema = platform::JsonRecord<Feedback>().Field("rating", &Feedback::rating).Field("email", &Feedback::email);
  EXPECT_EQ(game::CommonExtensions::ToJson(schema, Feedback{"a@b.c", 5}), R"({"rating":5,"email":"a@b.c"})");
}

}  // namespace

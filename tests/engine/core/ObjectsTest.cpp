/*
 * Builds small object trees in the fixture's scene and checks handles, component lookup, sibling
 * order, messages, transforms and reparenting. Objects come from scene().Create, and Destroy only
 * marks them, so a test that expects a handle to go null must call Step first. Marker records the
 * last message it received, which lets a test tell a delivered message from an ignored one.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

class ObjectsTest : public testsupport::EngineTest {};

struct Marker : engine::Component {
  int value = 0;
  std::string lastMessage;
  // The pointer form of any_cast gives null when the argument is absent or not an int, so value
  // then keeps its earlier content while lastMessage still changes.
  bool OnMessage(std::string_view m, const std::any& arg) override {
    lastMessage = m;
    if (auto* v = std::any_cast<int>(&arg)) value = *v;
    return true;
  }
};
struct Other : engine::Component {};

TEST_F(ObjectsTest, HandlesGoNullAfterDestroy) {
  auto& parent = scene().Create("parent");
  auto& child = scene().Create("child", &parent);
  auto& comp = child.AddComponent<Marker>();
  engine::Handle<engine::GameObject> hp(&parent), hc(&child);
  engine::Handle<Marker> hm(&comp);
  engine::Handle<engine::Component> up = hm;  // upcast keeps the target

  engine::Destroy(&parent);
  engine::Destroy(&parent);  // twice is harmless
  EXPECT_TRUE(hp && hc && hm) << "destruction is deferred to the end of the frame";
  Step();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc) << "destroying a parent destroys its children";
  EXPECT_FALSE(hm);
  EXPECT_FALSE(up);
  engine::Handle<engine::GameObject> empty;
  EXPECT_EQ(empty.get(), nullptr);
}

TEST_F(ObjectsTest, SlotReuseDoesNotRevive) {
  auto* a = &scene().Create("a");
  engine::Handle<engine::GameObject> h(a);
  engine::Destroy(a);
  Step();
  for (int i = 0; i < 10; ++i) scene().Create("new");  // reuses freed slots with new generations
  EXPECT_FALSE(h);
}

TEST_F(ObjectsTest, ComponentQueries) {
  auto& root = scene().Create("root");
  auto& mid = scene().Create("mid", &root);
  auto& leaf = scene().Create("leaf", &mid);
  auto& hidden = scene().Create("hidden", &root);
  hidden.SetActive(false);
  auto& m = leaf.AddComponent<Marker>();
  auto& inactiveMarker = hidden.AddComponent<Marker>();

  // The hidden branch has a Marker too, so these lookups differ only in whether inactive objects
  // count: one match by default, two when true is passed.
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &m);
  EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &m);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true), &inactiveMarker);
  EXPECT_EQ(leaf.GetComponent<Other>(), nullptr);
  EXPECT_EQ(world().FindObjectOfType<Marker>(), &m) << "inactive objects are not found";
  EXPECT_EQ(world().FindObjectsOfType<Marker>().size(), 1u);

  EXPECT_EQ(root.Find("mid/leaf"), &leaf);
  EXPECT_EQ(root.Find("mid/nothing"), nullptr);
  EXPECT_EQ(world().Find("leaf"), &leaf);
  EXPECT_EQ(world().Find("hidden"), nullptr);
}

TEST_F(ObjectsTest, SiblingOrderAndMessages) {
  auto& root = scene().Create("root");
  auto& a = scene().Create("a", &root);
  auto& b = scene().Create("b", &root);
  auto& c = scene().Create("c", &root);
  // Children go from a, b, c to c, a, b here, and the move of a below makes them c, b, a.
  c.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &c);
  a.SetAsLastSibling();
  EXPECT_EQ(a.GetSiblingIndex(), 2);
  EXPECT_EQ(b.GetSiblingIndex(), 1);

  auto& m = a.AddComponent<Marker>();
  EXPECT_TRUE(a.SendMessage("Hit", 7));
  EXPECT_EQ(m.lastMessage, "Hit");
  EXPECT_EQ(m.value, 7);
  EXPECT_FALSE(b.SendMessage("Hit"));
}

TEST_F(ObjectsTest, WorldTransformThroughParents) {
  auto& p = scene().Create("p");
  // The parent applies scale, then rotation, then translation: the child's (1, 0) becomes (2, 0),
  // turns 90 degrees to (0, 2) and lands at (10, 2).
  p.transform().SetLocalPosition({10, 0, 0});
  p.transform().SetLocalEulerAngles({0, 0, 90});
  p.transform().SetLocalScale({2, 2, 1});
  auto& c = scene().Create("c", &p);
  c.transform().SetLocalPosition({1, 0, 0});
  const auto w = c.transform().position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);

  c.SetParent(nullptr, true);  // keeps the world position
  EXPECT_NEAR(c.transform().position().x, 10, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 2, 1e-4);
  EXPECT_NEAR(c.transform().eulerAngles().z, 90, 1e-4);

  c.SetParent(&p, false);  // keeps the local transform
  EXPECT_NEAR(c.transform().localPosition().x, 10, 1e-4);
  // Writing a world position has to undo the parent's transform: local (0, 5) scales to (0, 10),
  // turns to (-10, 0) and adds up to the origin.
  c.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(c.transform().position().x, 0, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 0, 1e-4);
}

TEST_F(ObjectsTest, ReparentUnderOwnChildIsRefused) {
  auto& a = scene().Create("a");
  auto& b = scene().Create("b", &a);
  // The refused call must leave both links as they were, since accepting it would close a parent
  // cycle.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

}  // namespace

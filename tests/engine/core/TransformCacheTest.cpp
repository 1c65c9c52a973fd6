// World values of transforms whose world matrices were read (and so cached) before a change
// up the chain: each change must reach every descendant, also after partial reads.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class TransformCacheTest : public testsupport::EngineTest {};

// grand (10, 0) > parent (0, 5) > child (1, 0) > leaf (0, 2); other (100, 100) a second root.
struct Chain {
  engine::GameObject& grand;
  engine::GameObject& parent;
  engine::GameObject& child;
  engine::GameObject& leaf;
  engine::GameObject& other;
};

void ExpectAt(const engine::GameObject& object, float x, float y, const char* what) {
  const engine::Vec3 p = object.transform().position();
  EXPECT_NEAR(p.x, x, 1e-4) << what << ": " << object.name() << " x";
  EXPECT_NEAR(p.y, y, 1e-4) << what << ": " << object.name() << " y";
  // The matrix path gives the same point as position().
  const engine::Vec3 q = object.transform().TransformPoint({});
  EXPECT_NEAR(q.x, x, 1e-4) << what << ": " << object.name() << " matrix x";
  EXPECT_NEAR(q.y, y, 1e-4) << what << ": " << object.name() << " matrix y";
}

TEST_F(TransformCacheTest, ChangesUpTheChainReachReadDescendants) {
  struct Case {
    const char* what;
    std::function<void(Chain&)> change;
    float childX, childY, leafX, leafY;
  };
  const Case cases[] = {
      {"no change", [](Chain&) {}, 11, 5, 11, 7},
      {"the top moves", [](Chain& c) { c.grand.transform().SetLocalPosition({20, 0, 0}); }, 21, 5, 21, 7},
      {"the top is translated", [](Chain& c) { c.grand.transform().Translate({0, 3, 0}); }, 11, 8, 11, 10},
      {"the parent turns a quarter", [](Chain& c) { c.parent.transform().SetLocalEulerAngles({0, 0, 90}); }, 10, 6,
       8, 6},
      {"the parent doubles", [](Chain& c) { c.parent.transform().SetLocalScale({2, 2, 1}); }, 12, 5, 12, 9},
      {"the parent is placed in the world", [](Chain& c) { c.parent.transform().SetPosition({0, 0, 0}); }, 1, 0,
       1, 2},
      {"the parent's world turn is set",
       [](Chain& c) { c.parent.transform().SetEulerAngles({0, 0, 90}); }, 10, 6, 8, 6},
      {"the child moves under another root, keeping its local place",
       [](Chain& c) { c.child.SetParent(&c.other, false); }, 101, 100, 101, 102},
      {"the parent moves under another root, keeping its local place",
       [](Chain& c) { c.parent.SetParent(&c.other, false); }, 101, 105, 101, 107},
      {"the parent becomes a root, keeping its local place",
       [](Chain& c) { c.parent.SetParent(nullptr, false); }, 1, 5, 1, 7},
      {"the child moves under another root, keeping its world place",
       [](Chain& c) {
         c.child.SetParent(&c.other, true);
         c.other.transform().SetLocalPosition({100, 50, 0});
       },
       11, -45, 11, -43},
      {"the parent of a reparented child moves",
       [](Chain& c) {
         c.child.SetParent(&c.other, false);
         c.parent.transform().SetLocalPosition({0, 0, 0});
       },
       101, 100, 101, 102},
      // The second move finds the leaf still stale from the first (only the child was read
      // in between): the leaf must still see both.
      {"the top moves twice with the child read in between",
       [](Chain& c) {
         c.grand.transform().SetLocalPosition({20, 0, 0});
         (void)c.child.transform().position();
         (void)c.child.transform().localToWorld();
         c.grand.transform().SetLocalPosition({30, 0, 0});
       },
       31, 5, 31, 7},
      {"the top moves twice with nothing read in between",
       [](Chain& c) {
         c.grand.transform().SetLocalPosition({20, 0, 0});
         c.grand.transform().SetLocalPosition({40, 1, 0});
       },
       41, 6, 41, 8},
  };
  for (const Case& cs : cases) {
    Chain c{scene().Create("grand"), scene().Create("parent"), scene().Create("child"), scene().Create("leaf"),
            scene().Create("other")};
    c.parent.SetParent(&c.grand, false);
    c.child.SetParent(&c.parent, false);
    c.leaf.SetParent(&c.child, false);
    c.grand.transform().SetLocalPosition({10, 0, 0});
    c.parent.transform().SetLocalPosition({0, 5, 0});
    c.child.transform().SetLocalPosition({1, 0, 0});
    c.leaf.transform().SetLocalPosition({0, 2, 0});
    c.other.transform().SetLocalPosition({100, 100, 0});
    // Every world matrix of the chain read once, so each holds a cached value.
    ExpectAt(c.leaf, 11, 7, "before");
    ExpectAt(c.child, 11, 5, "before");
    cs.change(c);
    ExpectAt(c.child, cs.childX, cs.childY, cs.what);
    ExpectAt(c.leaf, cs.leafX, cs.leafY, cs.what);
    for (engine::GameObject* o : {&c.grand, &c.other}) engine::Destroy(o);
    world().FlushDestroys();
  }
}

TEST_F(TransformCacheTest, AChildTakenOffADestroyedParentReadsItsOwnPlace) {
  auto& parent = scene().Create("parent");
  auto& child = scene().Create("child", &parent);
  parent.transform().SetLocalPosition({5, 5, 0});
  child.transform().SetLocalPosition({1, 1, 0});
  ExpectAt(child, 6, 6, "under the parent");
  // A kept child re-linked at the root reads its own local place from then on.
  child.SetParent(nullptr, false);
  engine::Destroy(&parent);
  world().FlushDestroys();
  ExpectAt(child, 1, 1, "at the root");
}

}  // namespace

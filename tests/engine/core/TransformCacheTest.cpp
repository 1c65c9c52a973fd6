// World values of transforms whose world matrices were read (and so cached) before a change
// up the chain: each change must reach every descendant, also after partial reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// A row of children under one moving parent, some of them read (and so cached) before each
// move: every child follows every move, however many were read, whichever left the parent
// after their read, and with a grandchild under the first.
TEST_F(TransformCacheTest, EveryChildOfAMovingParentFollowsItWhicheverWereRead) {
  struct Case {
    const char* what;
    std::vector<int> read;  // children read before the first move
    int destroyed = -1;     // then destroyed, or moved under the other root
    int moved = -1;
  };
  const Case cases[] = {
      {"none read", {}},
      {"every one read", {0, 1, 2, 3, 4}},
      {"some read", {1, 3}},
      {"the last one read, then destroyed", {0, 4}, 4},
      {"the first one read, then destroyed", {0, 1, 2}, 0},
      {"a middle one read, then moved away", {1, 2, 3}, -1, 2},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    auto& parent = scene().Create("parent");
    auto& other = scene().Create("other");
    other.transform().SetLocalPosition({100, 100, 0});
    std::vector<engine::GameObject*> kids;
    for (int i = 0; i < 5; ++i) {
      kids.push_back(&scene().Create("kid" + std::to_string(i), &parent));
      kids.back()->transform().SetLocalPosition({static_cast<float>(i), 1, 0});
    }
    auto& grandchild = scene().Create("grandchild", kids[0]);
    grandchild.transform().SetLocalPosition({0, 1, 0});
    ExpectAt(grandchild, 0, 2, "first read");
    parent.transform().SetLocalPosition({10, 0, 0});
    for (int i : cs.read) ExpectAt(*kids[static_cast<std::size_t>(i)], 10.0f + static_cast<float>(i), 1, "read");
    if (cs.destroyed >= 0) {
      engine::Destroy(kids[static_cast<std::size_t>(cs.destroyed)]);
      world().FlushDestroys();
      kids[static_cast<std::size_t>(cs.destroyed)] = nullptr;
    }
    if (cs.moved >= 0) kids[static_cast<std::size_t>(cs.moved)]->SetParent(&other, false);
    // Two moves, the first child alone read between them.
    parent.transform().SetLocalPosition({20, 0, 0});
    if (kids[0]) ExpectAt(*kids[0], 20, 1, "between the moves");
    parent.transform().SetLocalPosition({30, 5, 0});
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* kid = kids[static_cast<std::size_t>(i)];
      if (!kid) continue;
      if (i == cs.moved) ExpectAt(*kid, 100.0f + static_cast<float>(i), 101, "moved away");
      else ExpectAt(*kid, 30.0f + static_cast<float>(i), 6, "after the moves");
    }
    if (kids[0]) ExpectAt(grandchild, 30, 7, "after the moves");
    other.transform().SetLocalPosition({0, 0, 0});
    if (cs.moved >= 0) ExpectAt(*kids[static_cast<std::size_t>(cs.moved)], static_cast<float>(cs.moved), 1, "its new parent moved");
    for (engine::GameObject* o : {&parent, &other}) engine::Destroy(o);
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

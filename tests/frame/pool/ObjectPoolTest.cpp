/*
 * Checks the two kinds of pool by driving them directly and reading back their counts and the
 * objects they hand out. ObjectPool keeps existing objects in a free list and an in-use list:
 * Release moves an object to the first, and Take brings the oldest free one back, or null when
 * there is none. Pool makes its own items from a named template as children of its object, and
 * makes another when it runs out. Its fields must be set before its object becomes active, because
 * the starting items are made then.
 */
#include <gtest/gtest.h>

#include "frame/pool/ObjectPool.h"
#include "support/EngineFixture.h"

namespace {

class ObjectPoolTest : public testsupport::EngineTest {
 protected:
  engine::GameObject& Make(const char* name) { return scene().Create(name); }
};

TEST_F(ObjectPoolTest, FreeListIsFirstInFirstOut) {
  game::ObjectPool pool;
  auto &a = Make("a"), &b = Make("b");
  pool.AddInUse(a);
  pool.AddInUse(b);
  pool.Release(a, false);
  pool.Release(b, false);
  EXPECT_EQ(pool.Take(), &a);
  EXPECT_TRUE(a.activeSelf());
  EXPECT_EQ(pool.Take(), &b);
  EXPECT_EQ(pool.Take(), nullptr);
}

TEST_F(ObjectPoolTest, DestroyedFreeObjectIsSkippedAndDropped) {
  game::ObjectPool pool;
  auto& a = Make("a");
  pool.Release(a, false);
  engine::Destroy(&a);
  // The step lets the destruction finish, so Take meets an entry whose object is gone. It must
  // drop that entry, not return it.
  Step();
  EXPECT_EQ(pool.Take(), nullptr);
  EXPECT_EQ(pool.freeCount(), 0u);
}

TEST_F(ObjectPoolTest, ReleaseAllKeepsOrderAndHides) {
  game::ObjectPool pool;
  auto &w = Make("w"), &x = Make("x"), &y = Make("y");
  // w is free before the others are released, so it must come out first, followed by x and y in
  // the order they were added.
  pool.Release(w, false);
  pool.AddInUse(x);
  pool.AddInUse(y);
  pool.ReleaseAll();
  EXPECT_FALSE(x.activeSelf());
  EXPECT_FALSE(y.activeSelf());
  EXPECT_EQ(pool.inUseCount(), 0u);
  EXPECT_EQ(pool.Take(), &w);
  EXPECT_EQ(pool.Take(), &x);
  EXPECT_EQ(pool.Take(), &y);
}

TEST_F(ObjectPoolTest, DoubleReleaseNeverHandsOutTwice) {
  game::ObjectPool pool;
  auto& a = Make("a");
  pool.AddInUse(a);
  // Adding the same object again leaves one entry, and releasing it twice below must queue it only
  // once.
  pool.AddInUse(a);
  EXPECT_EQ(pool.inUseCount(), 1u);
  pool.Release(a);
  pool.Release(a);
  EXPECT_EQ(pool.Take(), &a);
  EXPECT_EQ(pool.Take(), nullptr);
}

TEST_F(ObjectPoolTest, ReleaseActiveStaysVisibleAndDestroyAllEmpties) {
  game::ObjectPool pool;
  auto &a = Make("a"), &b = Make("b");
  pool.AddInUse(a);
  // Passing true leaves the object visible although it is now free.
  pool.Release(a, true);
  EXPECT_TRUE(a.activeSelf());
  pool.AddInUse(b);
  // Handles turn false once their object is destroyed, which plain references could not show. One
  // object is free and the other in use, so both lists are covered.
  engine::Handle<engine::GameObject> ha(&a), hb(&b);
  pool.DestroyAll();
  Step();
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);
  EXPECT_EQ(pool.freeCount() + pool.inUseCount(), 0u);
}

}  // namespace

#include "frame/pool/Pool.h"

namespace {

class PoolTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // The builder adds nothing, since the tests look only at the item's name, parent and active
    // state.
    eng().templates().Register("Ring", [](engine::GameObject&) {});
  }
  game::Pool& MakePool(int startAmount) {
    // Set the fields before Awake: build the object inactive, then wake it.
    auto& holder = scene().Create("pool");
    holder.SetActive(false);
    auto& pool = holder.AddComponent<game::Pool>();
    pool.itemPrefab = "Ring";
    pool.startAmount = startAmount;
    holder.SetActive(true);
    return pool;
  }
};

TEST_F(PoolTest, StartAmountMakesInactiveChildren) {
  auto& pool = MakePool(3);
  EXPECT_EQ(pool.queued(), 3u);
  EXPECT_EQ(pool.gameObject().childCount(), 3u);
  for (auto* c : pool.gameObject().children()) EXPECT_FALSE(c->activeSelf());
}

TEST_F(PoolTest, EmptyPoolMakesExactlyOneAndReturnRestoresName) {
  auto& pool = MakePool(0);
  EXPECT_EQ(pool.gameObject().childCount(), 0u);
  engine::GameObject* item = pool.GetItem();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(pool.gameObject().childCount(), 1u);
  // A user of the item may rename it. Returning it must restore the template's name.
  item->SetName("renamed while in use");
  pool.ReturnItem(*item, false);
  pool.ReturnItem(*item, false);  // twice: queued once
  EXPECT_EQ(item->name(), "Ring");
  EXPECT_EQ(pool.queued(), 1u);
  EXPECT_EQ(pool.GetItem(), item);
}

}  // namespace

// The pool's per-object slot: lists stay consistent under any order of calls, and an object
// listed as free and then added as in use is never handed out while in use.
#include <gtest/gtest.h>

#include <vector>

#include "frame/pool/ObjectPool.h"
#include "support/EngineFixture.h"

namespace {

class ObjectPoolSlotTest : public testsupport::EngineTest {
 protected:
  std::vector<engine::GameObject*> Make(int n) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < n; ++i) out.push_back(&scene().Create("o" + std::to_string(i)));
    return out;
  }
  // Lists the objects in the order ForEachInUse visits them, so comparing the result checks order
  // as well as membership.
  static std::vector<engine::GameObject*> InUse(const game::ObjectPool& pool) {
    std::vector<engine::GameObject*> out;
    pool.ForEachInUse([&](engine::GameObject& o) { out.push_back(&o); });
    return out;
  }
};

TEST_F(ObjectPoolSlotTest, ReleasingFromTheMiddleKeepsTheOthersInOrder) {
  game::ObjectPool pool;
  auto o = Make(40);
  for (auto* x : o) pool.AddInUse(*x);
  std::vector<engine::GameObject*> kept;
  for (int i = 0; i < 40; ++i) {
    // Releases 0, 3, 6 up to 39, which is 14 objects, and leaves 26 in use with holes between
    // them.
    if (i % 3 == 0) {
      pool.Release(*o[i], false);
    } else {
      kept.push_back(o[i]);
    }
  }
  EXPECT_EQ(InUse(pool), kept) << "holes are skipped and compaction keeps the order";
  EXPECT_EQ(pool.inUseCount(), kept.size());
  EXPECT_EQ(pool.freeCount(), 40 - kept.size());
  // Each Take moves an object back in use. After 14 of them the free list is empty, the next gives
  // null, and all 40 are in use again.
  for (int i = 0; i < 40; i += 3) EXPECT_EQ(pool.Take(), o[i]) << "free list first in, first out";
  EXPECT_EQ(pool.Take(), nullptr);
  EXPECT_EQ(pool.inUseCount(), 40u);
}

TEST_F(ObjectPoolSlotTest, FreeObjectAddedAsInUseIsNotHandedOutTwice) {
  game::ObjectPool pool;
  auto o = Make(2);
  // Release accepts an object the pool has never seen and lists it as free. AddInUse must then
  // take it off that list, or Take would hand out an object already in use.
  pool.Release(*o[0], false);
  pool.AddInUse(*o[0]);
  EXPECT_TRUE(pool.IsInUse(*o[0]));
  EXPECT_FALSE(pool.IsFree(*o[0]));
  EXPECT_EQ(pool.freeCount(), 0u);
  EXPECT_EQ(pool.Take(), nullptr);
}

TEST_F(ObjectPoolSlotTest, AnObjectMovesBetweenPools) {
  game::ObjectPool first, second;
  auto o = Make(1);
  first.AddInUse(*o[0]);
  // Adding to the second pool takes the object away from the first without an explicit release.
  second.AddInUse(*o[0]);
  EXPECT_TRUE(second.IsInUse(*o[0]));
  EXPECT_FALSE(first.IsInUse(*o[0]));
  // The first pool must no longer hide the object, which would happen if it kept a stale entry.
  first.ReleaseAll();
  EXPECT_TRUE(o[0]->activeSelf()) << "the first pool no longer owns it";
  second.Release(*o[0], false);
  EXPECT_EQ(second.Take(), o[0]);
}

}  // namespace

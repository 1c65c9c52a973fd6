// The command queue: nothing is seen before Commit, order is kept, a full ring refuses.
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/SpscRing.h"

namespace {

TEST(SpscRing, ItemsAppearOnlyOnCommitInOrder) {
  engine::SpscRing<int, 8> ring;
  int v = 0;
  ASSERT_TRUE(ring.Push(1));
  ASSERT_TRUE(ring.Push(2));
  // Both pushes are only staged so far, so the consumer side still finds the ring empty.
  EXPECT_FALSE(ring.Pop(v));
  EXPECT_EQ(ring.staged(), 2u);
  ring.Commit();
  ASSERT_TRUE(ring.Pop(v));
  EXPECT_EQ(v, 1);
  ASSERT_TRUE(ring.Pop(v));
  EXPECT_EQ(v, 2);
  EXPECT_FALSE(ring.Pop(v));
}

TEST(SpscRing, FullRingRefusesUntilTheConsumerCatchesUp) {
  engine::SpscRing<int, 4> ring;
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(ring.Push(i));
  EXPECT_FALSE(ring.Push(99));
  EXPECT_EQ(ring.free(), 0u);
  ring.Commit();
  int v = 0;
  ASSERT_TRUE(ring.Pop(v));
  // The one Pop freed a slot, so 4 fits although 1, 2 and 3 are still unread.
  EXPECT_TRUE(ring.Push(4));
  ring.Commit();
  // Starts at 1 because 0 was popped above; the refused 99 must not turn up.
  for (int expect = 1; expect <= 4; ++expect) {
    ASSERT_TRUE(ring.Pop(v));
    EXPECT_EQ(v, expect);
  }
}

TEST(SpscRing, AcrossThreadsEveryItemArrivesOnceInOrder) {
  engine::SpscRing<uint64_t, 64> ring;
  constexpr uint64_t kCount = 200000;
  std::thread consumer([&] {
    uint64_t expect = 0, v = 0;
    while (expect < kCount) {
      if (ring.Pop(v)) {
        ASSERT_EQ(v, expect);
        ++expect;
      }
    }
  });
  // i advances only on a successful Push, so a refused value is retried, not skipped.
  for (uint64_t i = 0; i < kCount;) {
    if (ring.Push(i)) {
      ++i;
      if (i % 7 == 0) ring.Commit();
    } else {
      ring.Commit();
    }
  }
  // 200000 is 28571 * 7 + 3, so the last three items can still be staged; without this Commit the
  // consumer would never reach kCount and join would hang.
  ring.Commit();
  consumer.join();
}

}  // namespace

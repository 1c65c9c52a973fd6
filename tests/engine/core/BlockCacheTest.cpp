// The block cache hands out blocks in runs taken from the heap at once: however many are in
// use together, across the first run and the runs after it, no two overlap, each is aligned
// for any object, and blocks given back are the ones taken next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/BlockCache.h"

namespace {

TEST(BlockCacheTest, BlocksInUseTogetherNeverOverlapAndGivenOnesComeBackFirst) {
  struct Case {
    std::size_t size;
    std::size_t count;  // in use at once: past the first run, and past the second
  };
  const Case cases[] = {{1, 40}, {64, 40}, {65, 40}, {200, 70}, {engine::blockcache::kMaxBlock, 40},
                        {engine::blockcache::kMaxBlock + 1, 12}};
  for (const Case& cs : cases) {
    SCOPED_TRACE("size " + std::to_string(cs.size));
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < cs.count; ++i) {
      void* b = engine::blockcache::Take(cs.size);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
      std::memset(b, static_cast<int>(i & 0xff), cs.size);  // the whole block, as its user would
      blocks.push_back(b);
    }
    // A block overlapping another would have had its bytes written over by a later one.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
      EXPECT_TRUE(std::all_of(bytes, bytes + cs.size, [&](unsigned char v) { return v == (i & 0xff); }))
          << "block " << i;
    }
    for (void* b : blocks) engine::blockcache::Give(b, cs.size);
    if (cs.size <= engine::blockcache::kMaxBlock) {
      std::vector<void*> again;
      for (std::size_t i = 0; i < cs.count; ++i) again.push_back(engine::blockcache::Take(cs.size));
      std::sort(blocks.begin(), blocks.end());
      std::vector<void*> sorted = again;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, blocks);
      for (void* b : again) engine::blockcache::Give(b, cs.size);
    }
  }
}

}  // namespace

// The block cache hands out blocks in runs taken from the heap at once: however many are in
// use together, across the first run and the runs after it, no two overlap, each is aligned
// for any object, and blocks given back are the ones taken next. Blocks reserved ahead are
// taken without another run from the heap, needs of one size class adding up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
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

TEST(BlockCacheTest, ReservedBlocksAreTakenWithoutAnotherRun) {
  using engine::blockcache::Blocks;
  struct Case {
    const char* name;
    std::vector<Blocks> needs;
  };
  const Case cases[] = {
      {"one size", {{300, 50}}},
      {"two sizes of one class add up", {{330, 30}, {380, 25}}},
      {"two classes", {{500, 12}, {1000, 40}}},
      {"a size too large to cache beside a cached one", {{engine::blockcache::kMaxBlock + 8, 5}, {700, 9}}},
      {"more than the class has taken so far", {{100, 3000}}},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    engine::blockcache::Reserve(cs.needs);
    std::vector<std::size_t> held;
    for (const Blocks& n : cs.needs) held.push_back(engine::blockcache::HeldBlocks(n.size));
    // Reserving again while the blocks are still free takes nothing more.
    engine::blockcache::Reserve(cs.needs);
    for (std::size_t i = 0; i < cs.needs.size(); ++i)
      EXPECT_EQ(engine::blockcache::HeldBlocks(cs.needs[i].size), held[i]) << "need " << i;
    std::vector<std::pair<void*, std::size_t>> taken;
    for (const Blocks& n : cs.needs)
      for (std::size_t k = 0; k < n.count; ++k) taken.emplace_back(engine::blockcache::Take(n.size), n.size);
    for (std::size_t i = 0; i < cs.needs.size(); ++i) {
      EXPECT_EQ(engine::blockcache::HeldBlocks(cs.needs[i].size), held[i]) << "need " << i;
      if (cs.needs[i].size <= engine::blockcache::kMaxBlock) {
        EXPECT_GE(held[i], cs.needs[i].count) << "need " << i;
      }
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
              taken.end())
        << "a block handed out twice";
    for (const auto& [block, size] : taken) engine::blockcache::Give(block, size);
  }
}

}  // namespace

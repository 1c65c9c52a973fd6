// The big-block cache under SDL's allocations: a freed big block comes back for the next
// request it fits (never one under the request, nor one more than twice its size), small
// blocks are never kept, and the limits on bytes and blocks let the oldest go first. Installed
// under SDL, a surface made, freed and made again reuses its pixels' block and starts cleared.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/SdlBigBlocks.h"

namespace {

constexpr std::size_t kMB = std::size_t{1} << 20;

TEST(SdlBigBlocksTest, AFreedBlockComesBackOnlyForARequestItFits) {
  struct Case {
    const char* name;
    std::size_t kept;     // the block given back
    std::size_t request;  // what is asked next
    bool reused;
  };
  const Case cases[] = {
      {"the same size", 4 * kMB, 4 * kMB, true},
      {"a smaller request", 4 * kMB, 3 * kMB, true},
      {"exactly half the block", 4 * kMB, 2 * kMB, true},
      {"under half the block", 4 * kMB, 2 * kMB - 1, false},
      {"a larger request", 4 * kMB, 4 * kMB + 1, false},
      {"a request under the threshold", 4 * kMB, kMB - 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::BigBlockCache cache({.from = kMB, .keepBytes = 16 * kMB, .keepBlocks = 4});
    void* block = std::malloc(c.kept);
    cache.Give(block, c.kept);
    EXPECT_EQ(cache.keptBlocks(), 1u);
    void* taken = cache.Take(c.request);
    EXPECT_EQ(taken == block, c.reused);
    EXPECT_EQ(cache.keptBlocks(), c.reused ? 0u : 1u);
    std::free(taken);
  }
}

TEST(SdlBigBlocksTest, TheSmallestFittingBlockIsTaken) {
  engine::BigBlockCache cache({.from = kMB, .keepBytes = 64 * kMB, .keepBlocks = 4});
  void* big = std::malloc(10 * kMB);
  void* middle = std::malloc(6 * kMB);
  void* small = std::malloc(2 * kMB);
  cache.Give(big, 10 * kMB);
  cache.Give(middle, 6 * kMB);
  cache.Give(small, 2 * kMB);
  EXPECT_EQ(cache.Take(5 * kMB), middle);  // fits in both larger ones: the smaller of them
  EXPECT_EQ(cache.Take(5 * kMB), big);
  EXPECT_EQ(cache.Take(5 * kMB), nullptr);
  EXPECT_EQ(cache.reused(), 2u);
  EXPECT_EQ(cache.bigRequests(), 3u);
  std::free(middle);
  std::free(big);
}

// Memory let go on purpose (an evicted picture's pixels) leaves the cache: every kept block of
// at least that size goes, the smaller ones stay for the scratch copies.
TEST(SdlBigBlocksTest, LettingGoFreesTheKeptBlocksOfThatSizeOrMore) {
  struct Case {
    std::size_t letGoMB;
    std::size_t keptMB;  // what stays kept
    std::size_t blocks;
  };
  const Case cases[] = {{6, 2 + 3, 2}, {2, 0, 0}, {11, 2 + 3 + 6 + 10, 4}, {10, 2 + 3 + 6, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letGoMB);
    engine::BigBlockCache cache({.from = kMB, .keepBytes = 64 * kMB, .keepBlocks = 6});
    for (std::size_t mb : {10, 2, 6, 3}) cache.Give(std::malloc(mb * kMB), mb * kMB);
    cache.LetGo(c.letGoMB * kMB);
    EXPECT_EQ(cache.keptBytes(), c.keptMB * kMB);
    EXPECT_EQ(cache.keptBlocks(), c.blocks);
    void* taken = cache.Take(7 * kMB);
    EXPECT_EQ(taken != nullptr, c.letGoMB > 10) << "the 10 MB block";
    std::free(taken);
  }
}

TEST(SdlBigBlocksTest, TheLimitsLetTheOldestBlocksGo) {
  struct Case {
    const char* name;
    engine::BigBlockCache::Limits limits;
    std::vector<std::size_t> given;  // in order, MB
    std::vector<std::size_t> left;   // the sizes still kept, oldest first
  };
  const Case cases[] = {
      {"under every limit", {kMB, 16 * kMB, 4}, {2, 3, 4}, {2, 3, 4}},
      {"past the bytes", {kMB, 8 * kMB, 4}, {2, 3, 4}, {3, 4}},
      {"past the count", {kMB, 64 * kMB, 2}, {2, 3, 4}, {3, 4}},
      {"one block over the bytes", {kMB, 8 * kMB, 4}, {2, 9}, {2}},
      {"a small block", {2 * kMB, 8 * kMB, 4}, {1, 2}, {2}},
      {"keeping nothing", {kMB, 8 * kMB, 0}, {2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::BigBlockCache cache(c.limits);
    std::size_t leftBytes = 0;
    for (std::size_t mb : c.given) cache.Give(std::malloc(mb * kMB), mb * kMB);
    for (std::size_t mb : c.left) leftBytes += mb * kMB;
    EXPECT_EQ(cache.keptBlocks(), c.left.size());
    EXPECT_EQ(cache.keptBytes(), leftBytes);
    // What is left is what a request of each size takes back (each an exact fit).
    for (std::size_t mb : c.left) {
      void* taken = cache.Take(mb * kMB);
      EXPECT_NE(taken, nullptr) << mb << " MB";
      std::free(taken);
    }
    EXPECT_EQ(cache.keptBlocks(), 0u);
  }
}

TEST(SdlBigBlocksTest, ASurfaceMadeAgainReusesItsPixelsAndStartsCleared) {
  // ctest runs each test in a process of its own; after other tests SDL may have allocated,
  // and then nothing may be installed.
  if (SDL_GetNumAllocations() != 0 && !engine::SdlBigBlocks()) GTEST_SKIP() << "SDL allocated before this test";
  ASSERT_TRUE(engine::ReuseSdlBigBlocks());
  ASSERT_TRUE(engine::ReuseSdlBigBlocks());  // a second call keeps the one installed
  const engine::BigBlockCache* blocks = engine::SdlBigBlocks();
  ASSERT_NE(blocks, nullptr);
  SDL_Surface* first = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(first, nullptr);
  void* pixels = first->pixels;
  std::memset(first->pixels, 0xab, static_cast<std::size_t>(first->pitch) * first->h);
  SDL_FreeSurface(first);
  EXPECT_EQ(blocks->keptBlocks(), 1u);

  SDL_Surface* second = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pixels, pixels);
  const auto* bytes = static_cast<const unsigned char*>(second->pixels);
  const std::size_t size = static_cast<std::size_t>(second->pitch) * second->h;
  EXPECT_EQ(std::count(bytes, bytes + size, 0), static_cast<std::ptrdiff_t>(size));
  // SDL's calloc of a big size from a kept block is cleared too.
  SDL_FreeSurface(second);
  auto* zeroed = static_cast<unsigned char*>(SDL_calloc(1024, 3 * 1024));
  ASSERT_NE(zeroed, nullptr);
  EXPECT_EQ(std::count(zeroed, zeroed + 3 * kMB, 0), static_cast<std::ptrdiff_t>(3 * kMB));
  SDL_free(zeroed);
  EXPECT_GE(blocks->reused(), 2u);
}

}  // namespace

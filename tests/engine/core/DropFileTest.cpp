// Files dropped on the window reach the game as paths, once each, in the order dropped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventPump.h"
#include "support/EngineFixture.h"

namespace {

class DropFileTest : public testsupport::EngineTest {
 protected:
  DropFileTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
  ~DropFileTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  /// Queues a drop as SDL does: the path is a copy the receiver must free.
  static void Drop(const char* path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
};

TEST_F(DropFileTest, EachDroppedPathArrivesOnceInOrder) {
  engine::EventPump pump(eng());
  std::vector<std::string> dropped;
  int rawDrops = 0;
  auto files = eng().app().fileDropped.Subscribe([&](const std::string& path) { dropped.push_back(path); });
  auto raw = pump.onEvent.Subscribe([&](const SDL_Event& e) {
    if (e.type == SDL_DROPFILE) ++rawDrops;
  });
  Drop("/music/first song.ogg");
  Drop("/music/ünïcode.flac");
  Step(1);
  EXPECT_EQ(dropped, (std::vector<std::string>{"/music/first song.ogg", "/music/ünïcode.flac"}));
  EXPECT_EQ(rawDrops, 2) << "the raw event still reaches the listeners of every event";
  Step(2);
  EXPECT_EQ(dropped.size(), 2u) << "nothing arrives twice";
}

TEST_F(DropFileTest, OtherDropEventsAreNoFiles) {
  engine::EventPump pump(eng());
  int dropped = 0;
  auto files = eng().app().fileDropped.Subscribe([&](const std::string&) { ++dropped; });
  for (Uint32 type : {SDL_DROPBEGIN, SDL_DROPCOMPLETE}) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
  Step(1);
  EXPECT_EQ(dropped, 0);
}

}  // namespace

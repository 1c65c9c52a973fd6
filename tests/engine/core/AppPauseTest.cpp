// The app going to the background and coming back: losing the focus or being minimised
// counts as background, and the change is reported once, only when the combined state flips.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EventPump.h"
#include "support/EngineFixture.h"

namespace {

// Keeps SDL's event subsystem up for the length of a test, since the window events go through
// SDL's own queue. SDL counts init and quit calls, so the pair leaves other users of the subsystem
// alone.
class AppPauseTest : public testsupport::EngineTest {
 protected:
  AppPauseTest() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
  ~AppPauseTest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  static void Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    // SDL_PushEvent gives 1 only when the event was queued. A failed ASSERT here leaves this
    // helper, not the test that called it.
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
};

TEST_F(AppPauseTest, FocusLossAndMinimisingReportTheBackgroundOncePerChange) {
  struct Row {
    const char* what;
    std::vector<SDL_WindowEventID> events;
    std::string reports;  // 'P' paused, 'R' back
  };
  // Each row ends focused and not minimised, which lets the rows share one pump and one app. In
  // the fourth row the focus loss gives 'P', the next two events keep the background state, and
  // the restore gives 'R'.
  const Row rows[] = {
      {"focus lost and back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, "PR"},
      {"minimised and restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, "PR"},
      {"minimising also loses the focus",
       {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
       "PR"},
      {"focus back while still minimised",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED},
       "PR"},
      {"maximised from minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, "PR"},
      {"a repeated focus gain reports nothing", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}, ""},
  };
  engine::EventPump pump(eng());
  std::string reports;
  auto sub = eng().app().applicationPause.Subscribe([&](bool paused) { reports += paused ? 'P' : 'R'; });
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    reports.clear();
    for (SDL_WindowEventID id : r.events) Window(id);
    // One step handles the whole row, so comparing the state just before and after the step would
    // report nothing.
    Step();
    EXPECT_EQ(reports, r.reports);
    EXPECT_FALSE(eng().app().paused);
    EXPECT_TRUE(eng().app().focused);
    EXPECT_FALSE(eng().app().minimized);
  }
}

TEST_F(AppPauseTest, TheBackgroundReportComesAfterTheFocusChange) {
  engine::EventPump pump(eng());
  std::string order;
  auto focus = eng().app().focusChanged.Subscribe([&](bool) { order += 'F'; });
  auto pause = eng().app().applicationPause.Subscribe([&](bool) { order += 'P'; });
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Step();
  // Both listeners write to one string, which shows the order in both directions.
  EXPECT_EQ(order, "FPFP");
}

}  // namespace

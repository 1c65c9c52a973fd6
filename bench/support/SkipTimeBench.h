// Time jumps over a busy chart: SkipTime of 60 s and of 120 s at the start of a song whose
// stage carries 2,000 chart events (scroll-speed changes, shakes and plain callbacks) and whose
// scene holds 300 time triggers. The jump replays every trigger and event up to its target
// within one frame; the figure is that frame's cost as a multiple of the 16.7 ms budget. Its
// growth from 60 to 120 s shows whether the cost follows the jump's length (about 2x) or
// length x events (the events are walked behind a time cursor, so it should not).
//
// Also the battle with scroll-speed changes arriving as chart events (Change_Scroll_Speed
// through the event dispatcher, eased over a second) as a whole-song frame case.
//
// Include after support/CountingAllocator.h in exactly one bench program and call
// RegisterSkipTimeCases() from a static initialiser.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/events/ChartEventDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/MapData.h"
#include "support/BattleBench.h"
#include "support/BattleFrameCases.h"

namespace benchsupport {

inline constexpr int kSkipEvents = 2000;
inline constexpr int kSkipTriggers = 300;
inline constexpr double kSkipSongSeconds = 130;

/// Counts its firings.
class CountingTrigger : public game::DoTrigger {
 public:
  int* fired = nullptr;
  void Trigger() override { ++*fired; }
};

/// An events file of `count` events spread evenly over `seconds`: every fourth a scroll-speed
/// change (factor 1.3 or 1, eased over a second), every fourth a shake, the rest plain.
inline std::string BusyEventsText(int count, double seconds) {
  nlohmann::json groups = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    const double ms = 1000.0 * seconds * (i + 0.5) / count;
    nlohmann::json e;
    switch (i % 4) {
      case 0: e = {"Change Scroll Speed", (i / 4) % 2 ? "1" : "1.3", "1"}; break;
      case 1: e = {"Screen Shake", "0.2,0.01", "0.2,0.005"}; break;
      default: e = {"Marker", std::to_string(i % 7), ""}; break;  // no action: callbacks only
    }
    groups.push_back({ms, nlohmann::json::array({e})});
  }
  return nlohmann::json{{"song", {{"events", groups}}}}.dump();
}

/// A battle with the busy chart events on a stage object and the time triggers in the scene.
struct BusyBattle {
  BattleBench battle;
  game::MapData* stage = nullptr;
  int triggersFired = 0;
  int eventsFired = 0;

  BusyBattle() {
    engine::Scene& scene = battle.gc->gameObject().scene();
    stage = &scene.Create("Stage").AddComponent<game::MapData>();
    const std::string events = BusyEventsText(kSkipEvents, kSkipSongSeconds);
    GiveStageItems(*stage, events);
    game::ChartEventDriver::Install(*battle.gc, *stage, "", events, "bench");
    // Count what reaches the controller through the dispatcher.
    auto* dispatcher = game::Zorb::EventHandler::ins.get();
    engine::Handle<game::GameController> gc = battle.gc;
    dispatcher->gameControllerHandleEvent = [this, gc](const game::Zorb::NoteEventItem& item) {
      ++eventsFired;
      if (game::GameController* c = gc.get()) c->HandleEvent(item);
    };
    for (int i = 0; i < kSkipTriggers; ++i) {
      auto& o = scene.Create("trigger" + std::to_string(i));
      auto& t = o.AddComponent<game::TimeMusicTrigger>();
      // Scene order is not time order: the jump has to sort them.
      t.timeTrigger = static_cast<float>(kSkipSongSeconds * ((i * 7919) % kSkipTriggers + 0.5) / kSkipTriggers);
      auto& counter = o.AddComponent<CountingTrigger>();
      counter.fired = &triggersFired;
      t.listTrigger.emplace_back(&counter);
    }
    battle.Start(SyntheticChart(5, 30), kSkipSongSeconds);
  }
};

inline int DueBefore(double seconds, int count, double span) {
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (span * (i + 0.5) / count < seconds) ++n;
  return n;
}

inline void RunSkipTime(benchmark::State& state, double seconds) {
  engine::SetLogLevel(spdlog::level::err);
  double totalMs = 0;
  long jumps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BusyBattle busy;
      const auto t0 = std::chrono::steady_clock::now();
      busy.battle.gc->SkipTime(static_cast<float>(seconds));
      const auto t1 = std::chrono::steady_clock::now();
      totalMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
      ++jumps;
      const int expectedEvents = DueBefore(seconds, kSkipEvents, kSkipSongSeconds);
      if (busy.eventsFired != expectedEvents) {
        state.SkipWithError(("events fired " + std::to_string(busy.eventsFired) + " of " +
                             std::to_string(expectedEvents)).c_str());
        return;
      }
      if (busy.battle.NotesInUse() != 0) {
        state.SkipWithError("notes before the jump's target are still on the field");
        return;
      }
      state.counters["triggers_fired"] = busy.triggersFired;
      state.counters["events_fired"] = busy.eventsFired;
    }
    state.ResumeTiming();
  }
  const double ms = totalMs / static_cast<double>(jumps);
  state.counters["skip_ms"] = ms;
  state.counters["budget_multiple"] = ms / kBudgetMs;
}

inline void RegisterSkipTimeCases() {
  for (double seconds : {60.0, 120.0})
    benchmark::RegisterBenchmark(("BM_SkipTime/" + std::to_string(static_cast<int>(seconds)) + "s").c_str(),
                                 [seconds](benchmark::State& s) { RunSkipTime(s, seconds); })
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace benchsupport

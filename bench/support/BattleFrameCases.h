// Whole-song battle frames after warm-up: autoplay through the real input system and touch path
// (an AutoTouch pressing with injected touches, alone or with nine more fingers going down and
// up beside the lanes: see support/BattleBench.h) over synthetic charts at 5, 20, 50, 100, 200
// and 400 notes a second, with no or 30 % long notes, at a constant scroll speed or with one speed tween
// through SetBoxSpeed over the whole song, or with scroll-speed chart events every two seconds
// (factor 1.3 and back, each eased over a second), next to the same battle with an empty chart.
//
// Each case runs with 1 and with 10 fingers and reports the per-frame mean and p99 thread CPU
// time of the frame (everything but drawing: no window is open) as a share of the 16.7 ms
// budget, allocations per frame counted inside the frames of the steady part only (from the
// warm-up's end to a second before the song's end), the worst distance to the line at a press,
// and a checksum of score, counters and accuracy that must match the one fixed for the case
// below, whatever the number of fingers. At fixed frames the notes in use are checked against
// the counts the chart allows at that music time.
//
// Four lanes hold 400 notes a second only with a note every 10 ms in each, which is the feed's
// window for notes on one lane at once: the 400 case runs with that window at 4 ms.
// FrameCostSummary() gives, per number of fingers, the mean frame time of each rate less the
// empty chart's, per note a second, against the 50 notes a second figure (flat: near 1).
//
// Include after support/CountingAllocator.h in exactly one bench program and call
// RegisterBattleFrameCases() from a static initialiser.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/events/ChartEventDriver.h"
#include "battle/notes/BoxBase.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/chart/EventLists.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "songdata/maps/MapData.h"
#include "support/BattleBench.h"
#include "support/CountingAllocator.h"

namespace benchsupport {

struct BattleFrameCase {
  const char* name;
  int notesPerSecond;  // 0: the empty-chart baseline
  int longPercent;
  bool tweenedSpeed;
  std::uint64_t checksum;  // expected at the end of the song
  /// Scroll-speed changes arrive as chart events (Change_Scroll_Speed through the dispatcher).
  bool eventSpeed = false;
};

inline constexpr double kChartStart = 1.0;     // seconds of music before the first note
inline constexpr double kChartSeconds = 20.0;  // seconds of notes
inline constexpr double kSongSeconds = kChartStart + kChartSeconds + 2.0;
inline constexpr double kBudgetMs = 1000.0 / 60.0;
inline constexpr double kWarmUpMusicSeconds = 3.0;
// A pressed or passed note is back in its pool within this time after its end meets the line.
inline constexpr double kGivenBackWithin = 1.0;

/// Player notes at an even rate. Each note goes to the lane free longest; a note picked to be
/// long (`longPercent` of them, spread over the song) is held for kLongSeconds when another
/// lane stays free for the notes that follow, so the feed keeps every note (no lane gets a
/// note before the one in it has ended). At high rates fewer notes can be long than asked:
/// LongShare() gives the share reached.
inline constexpr double kLongSeconds = 0.6;
inline constexpr float kUsualLaneWindow = 0.01f;  // GameConfig::simultaneousNoteWindow's default
inline std::vector<game::BoxBaseData> SyntheticChart(int perSecond, int longPercent) {
  std::vector<game::BoxBaseData> notes;
  if (perSecond <= 0) return notes;
  const int count = static_cast<int>(kChartSeconds * perSecond);
  const double step = 1.0 / perSecond;
  double freeAt[4] = {-10, -10, -10, -10};
  // Twice the feed's usual window for notes on one lane at once, taken as the float the game
  // keeps (0.01f, not 0.01: at 50 notes a second a note every 0.02 s sits right on the gap, and
  // the double would lay out another chart). Fixed here so that the 400 case's narrower window
  // leaves the charts alone.
  const double gap = 2 * kUsualLaneWindow;
  for (int i = 0; i < count; ++i) {
    const double t = kChartStart + i * step;
    int lane = 0, freeLanes = 0;
    for (int l = 0; l < 4; ++l) {
      if (freeAt[l] < freeAt[lane]) lane = l;
      if (freeAt[l] + gap <= t) ++freeLanes;
    }
    game::BoxBaseData n;
    n.start_time = static_cast<float>(t);
    n.note_id = lane;
    n.mustHitSection = true;
    const bool wantsLong = (i * 37) % 100 < longPercent;
    n.length = wantsLong && freeLanes >= 2 ? static_cast<float>(kLongSeconds) : 0.f;
    freeAt[lane] = t + n.length;
    notes.push_back(n);
  }
  return notes;
}

inline double LongShare(const std::vector<game::BoxBaseData>& chart) {
  if (chart.empty()) return 0;
  std::size_t longs = 0;
  for (const game::BoxBaseData& n : chart) longs += n.length > 0 ? 1 : 0;
  return static_cast<double>(longs) / static_cast<double>(chart.size());
}

/// The notes the chart allows in use at music time `m`: all fed ones that cannot have been
/// given back yet (head not at the line) at least; at most the fed ones whose end is less
/// than `grace` seconds behind the line.
struct InUseBounds {
  std::size_t low = 0, high = 0;
};
inline InUseBounds ChartInUseBounds(const std::vector<game::BoxBaseData>& chart, double m, double fedUntil,
                                    double latency, double grace) {
  InUseBounds b;
  for (const game::BoxBaseData& n : chart) {
    if (n.start_time > fedUntil) continue;
    if (n.start_time + latency > m) ++b.low;
    if (n.start_time + n.length + latency + grace > m) ++b.high;
  }
  return b;
}

/// FNV-1a over score, the rating counters, hits, passes and the accuracy in 1/10000.
inline std::uint64_t ResultChecksum(const game::GameController& c) {
  const long long values[] = {c.score,     c.perfectCount, c.goodCount,        c.coolCount,
                              c.badCount,  c.missCount,    c.hitCount,         c.numPlayerBoxPassed,
                              std::llround(static_cast<double>(c.GetAccuracy()) * 10000.0)};
  std::uint64_t h = 1469598103934665603ull;
  for (long long v : values) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  return h;
}

/// Gives `stage` the response items its map would list for `eventsText`: one music-trigger
/// item per distinct event (only the map's items answer chart events).
inline void GiveStageItems(game::MapData& stage, std::string_view eventsText) {
  auto* handler = stage.gameObject().GetComponent<game::DataEventHandler>();
  if (!handler) handler = &stage.gameObject().AddComponent<game::DataEventHandler>();
  std::set<std::string> seen;
  for (const game::NoteEventData& e : game::ReadEventFile(eventsText).events)
    if (seen.insert(e.noteTag).second)
      handler->listNoteEvents.emplace_back(game::Zorb::EventHandler::ID_FOR_ALL_NOTE, e.noteTag, e.eventName,
                                           e.eventValue1, e.eventValue2, e.mustHitSection,
                                           game::NoteEventType::DATA_MUSIC_TRIGGER, e.time);
}

/// Change_Scroll_Speed events every two seconds from `from` to `to`: factor 1.3, then back to 1,
/// each eased over a second.
inline std::string SpeedEventsText(double from, double to) {
  std::string text = R"({"song":{"events":[)";
  int i = 0;
  for (double t = from; t < to; t += 2, ++i) {
    if (i) text += ",";
    text += "[" + std::to_string(std::lround(t * 1000)) + R"(,[["Change Scroll Speed",")" + (i % 2 ? "1" : "1.3") +
            R"(","1"]]])";
  }
  return text + "]}}";
}

/// CPU time of the calling thread in milliseconds.
inline double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

/// Mean frame milliseconds per (fingers, notes per second) of the plain cases, one per run
/// (repetitions add runs).
inline std::map<std::pair<int, int>, std::vector<double>>& FrameMeans() {
  static std::map<std::pair<int, int>, std::vector<double>> means;
  return means;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/// Restores the feed's window for notes on one lane at once when it goes.
struct LaneWindow {
  explicit LaneWindow(float seconds) : saved(game::GameConfig::simultaneousNoteWindow) {
    game::GameConfig::simultaneousNoteWindow = seconds;
  }
  ~LaneWindow() { game::GameConfig::simultaneousNoteWindow = saved; }
  float saved;
};

/// One frame of the measured part, apart so that a profiler can count only these
/// (scripts/frame-instructions: callgrind --toggle-collect=benchsupport::MeasuredFrame*).
[[gnu::noinline]] inline void MeasuredFrame(BattleBench& battle) { battle.Frame(); }

inline void RunBattleFrameCase(benchmark::State& state, const BattleFrameCase& cs, int fingers) {
  engine::SetLogLevel(spdlog::level::err);  // a line per judged note would swamp the figures
  const LaneWindow window(cs.notesPerSecond > 200 ? 0.004f : game::GameConfig::simultaneousNoteWindow);
  for (auto _ : state) {
    BattleBench battle(BattleBench::Player::Touch, fingers - 1);
    std::vector<game::BoxBaseData> chart = SyntheticChart(cs.notesPerSecond, cs.longPercent);
    const std::vector<game::BoxBaseData> reference = chart;
    game::GameController& gc = *battle.gc;
    if (cs.eventSpeed) {  // installed with the song, before its start, as the song's loading does
      auto& stage = gc.gameObject().scene().Create("Stage").AddComponent<game::MapData>();
      const std::string events = SpeedEventsText(kWarmUpMusicSeconds + 0.5, kSongSeconds);
      GiveStageItems(stage, events);
      game::ChartEventDriver::Install(gc, stage, "", events, "bench");
    }
    battle.Start(std::move(chart), kSongSeconds);
    // Warm-up: count-in, lead-in and the first seconds of music.
    int guard = 0;
    while ((!battle.MusicPlaying() || battle.player->time < kWarmUpMusicSeconds) && guard++ < 60 * 30)
      battle.Frame();
    if (!battle.MusicPlaying()) {
      state.SkipWithError("the music never started");
      return;
    }
    if (cs.tweenedSpeed) {
      const float base = gc.GetBoxSpeed();
      engine::tween::To([&gc] { return gc.GetBoxSpeed(); }, [&gc](float v) { gc.SetBoxSpeed(v); }, base * 1.6f,
                        static_cast<float>(kSongSeconds - kWarmUpMusicSeconds));
    }
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(kSongSeconds * 60));
    long allocs = 0, steadyFrames = 0, allocFrames = 0, worstAllocs = 0;
    int frame = 0, checks = 0, badChecks = 0;
    std::string firstBad;
    const double steadyUntil = battle.player->length - 1.0;  // the song's end is not steady
    while (battle.Playing() && battle.player->time < battle.player->length) {
      const bool steady = battle.player->time < steadyUntil;
      const long a0 = AllocationCount();
      const double t0 = ThreadCpuMs();
      MeasuredFrame(battle);
      const double t1 = ThreadCpuMs();
      const long a1 = AllocationCount();
      if (steady) {
        ++steadyFrames;
        allocs += a1 - a0;
        allocFrames += a1 > a0 ? 1 : 0;
        worstAllocs = std::max(worstAllocs, a1 - a0);
      }
      ms.push_back(t1 - t0);
      if (++frame % 60 == 0) {
        const InUseBounds b = ChartInUseBounds(reference, battle.player->time, gc.timeGenerateNote,
                                               BattleBench::LineLatency(), kGivenBackWithin);
        const std::size_t inUse = battle.NotesInUse();
        ++checks;
        if (inUse < b.low || inUse > b.high) {
          if (badChecks++ == 0)
            firstBad = "notes in use " + std::to_string(inUse) + " outside [" + std::to_string(b.low) + ", " +
                       std::to_string(b.high) + "] at music " + std::to_string(battle.player->time);
        }
      }
    }
    if (ms.empty() || steadyFrames == 0) {
      state.SkipWithError("no frame was measured");
      return;
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double v : ms) sum += v;
    const double mean = sum / static_cast<double>(ms.size());
    const double p99 = sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(0.99 * sorted.size()))];
    const std::uint64_t checksum = ResultChecksum(gc);
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["mean_ms"] = mean;
    state.counters["p99_ms"] = p99;
    state.counters["mean_budget_pct"] = 100.0 * mean / kBudgetMs;
    state.counters["p99_budget_pct"] = 100.0 * p99 / kBudgetMs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(steadyFrames);
    state.counters["alloc_frames"] = static_cast<double>(allocFrames);
    state.counters["worst_frame_allocs"] = static_cast<double>(worstAllocs);
    state.counters["worst_press_distance"] = battle.autoTouch->worstDistance();
    state.counters["pressed"] = battle.autoTouch->pressed();
    state.counters["fed"] = gc.numNoteGenerated;
    state.counters["long_share"] = LongShare(reference);
    state.counters["inuse_checks"] = checks;
    state.SetLabel("score " + std::to_string(gc.score) + ", perfect " + std::to_string(gc.perfectCount) +
                   ", miss " + std::to_string(gc.missCount) + ", accuracy " + std::to_string(gc.GetAccuracy()) +
                   ", checksum " + std::to_string(checksum));
    if (gc.numNoteGenerated != static_cast<int>(reference.size())) {
      state.SkipWithError(("the feed kept " + std::to_string(gc.numNoteGenerated) + " of " +
                           std::to_string(reference.size()) + " notes").c_str());
      return;
    }
    if (badChecks > 0) {
      state.SkipWithError(firstBad.c_str());
      return;
    }
    if (cs.longPercent == 0 && !cs.tweenedSpeed && !cs.eventSpeed) FrameMeans()[{fingers, cs.notesPerSecond}].push_back(mean);
    if (checksum != cs.checksum) {
      state.SkipWithError(("checksum " + std::to_string(checksum) + " differs from the case's (" +
                           std::to_string(fingers) + " fingers)").c_str());
      return;
    }
  }
}

inline const BattleFrameCase kBattleFrameCases[] = {
    {"empty_chart", 0, 0, false, 13119149560857033982ull},
    {"5nps", 5, 0, false, 3154881874343133791ull},
    {"5nps_30long", 5, 30, false, 7290903788663681742ull},
    {"20nps", 20, 0, false, 16170596575455061081ull},
    {"20nps_30long", 20, 30, false, 15706829077861820708ull},
    {"50nps", 50, 0, false, 8893620956560322978ull},
    {"50nps_30long", 50, 30, false, 6944504713749045001ull},
    {"100nps", 100, 0, false, 8908538613784035388ull},
    {"200nps", 200, 0, false, 12392702655666562941ull},
    {"400nps", 400, 0, false, 4917553846785051212ull},
    {"empty_chart_tween", 0, 0, true, 13119149560857033982ull},
    {"5nps_tween", 5, 0, true, 3154881874343133791ull},
    {"20nps_30long_tween", 20, 30, true, 3877223900571985698ull},
    {"50nps_tween", 50, 0, true, 8893620956560322978ull},
    {"50nps_30long_tween", 50, 30, true, 2190821627362897020ull},
    {"20nps_30long_event_speed", 20, 30, false, 3848762505526353480ull, true},
};

/// The cost per note a second of each rate (mean frame time less the empty chart's, over the
/// rate) against the 50 notes a second one, per number of fingers; with repetitions, of the
/// median runs.
inline void PrintFrameCostSummary() {
  std::map<std::pair<int, int>, double> means;
  for (const auto& [key, runs] : FrameMeans()) means[key] = Median(runs);
  std::printf("\nframe cost per note/s (median of the runs' mean ms less the empty chart's, over the rate), "
              "against 50 notes/s\n");
  std::printf("%8s %6s %6s %10s %14s %10s\n", "fingers", "nps", "runs", "mean ms", "us per nps", "vs 50");
  for (const int fingers : {1, 10}) {
    const auto empty = means.find({fingers, 0});
    const auto at50 = means.find({fingers, 50});
    if (empty == means.end() || at50 == means.end()) continue;
    const double base = (at50->second - empty->second) / 50.0;
    for (const auto& [key, mean] : means) {
      if (key.first != fingers || key.second == 0) continue;
      const double cost = (mean - empty->second) / key.second;
      std::printf("%8d %6d %6zu %10.4f %14.3f %10.2f\n", fingers, key.second, FrameMeans()[key].size(), mean,
                  cost * 1000.0, cost / base);
    }
  }
}

inline void RegisterBattleFrameCases() {
  for (const BattleFrameCase& cs : kBattleFrameCases)
    for (const int fingers : {1, 10})
      benchmark::RegisterBenchmark((std::string("BM_BattleSongFrame/") + cs.name + "/fingers:" + std::to_string(fingers)).c_str(),
                                   [&cs, fingers](benchmark::State& s) { RunBattleFrameCase(s, cs, fingers); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
}

}  // namespace benchsupport

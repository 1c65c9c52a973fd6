// Chart parsing: our simdjson On-Demand parser against the plain nlohmann parser doing the same
// work (the same records filled: notes, sections, text fields; the same checks), on generated
// charts of 1k, 10k, 50k and 100k notes in both formats (holds, tags, events, chords; the
// track format abbreviated: tests/songdata/chart/ChartSamples.h).
//
// Before a size is timed, both parsers' results are compared note for note (and the level
// record); a difference fails the row. After the run a table gives, per format and size, the
// CPU time per note of each parser, the speed ratio, each parser's time per note against its
// own at 1k notes (flat: near 1), and the bytes allocated per note (operator new is counted).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "../tests/songdata/chart/BaselineChartParser.cpp"  // the plain parser, shared with the tests
#include "../tests/songdata/chart/ChartSamples.h"
#include "songdata/chart/ChartParse.h"

namespace {

std::atomic<std::size_t> gAllocated{0};

}  // namespace

// GCC pairs the replaced operator new with std::free below and warns; they do match here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocated.fetch_add(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Row {
  double oursNs = 0, plainNs = 0, oursBytes = 0, plainBytes = 0;
};
std::map<std::pair<bool, int>, Row> gRows;  // (section, notes)

const std::string& Text(bool section, int notes) {
  static std::map<std::pair<bool, int>, std::string> texts;
  auto [it, fresh] = texts.try_emplace({section, notes});
  if (fresh) it->second = section ? chartsamples::SectionChart(notes) : chartsamples::TrackChart(notes);
  return it->second;
}

/// Empty when both parsers give the same chart; else what differs first.
std::string Difference(const game::Chart& ours, const game::Chart& plain) {
  if (!ours.ok() || !plain.ok()) return "refused: " + ours.error + " / " + plain.error;
  if (ours.notes.size() != plain.notes.size())
    return std::to_string(ours.notes.size()) + " notes against " + std::to_string(plain.notes.size());
  for (std::size_t i = 0; i < ours.notes.size(); ++i)
    if (!(ours.notes[i] == plain.notes[i])) return "note " + std::to_string(i) + " differs";
  if (ours.bpm != plain.bpm || ours.numNote != plain.numNote || ours.minLength != plain.minLength ||
      ours.offsetSpeed != plain.offsetSpeed)
    return "chart numbers differ";
  if (ours.level != plain.level) return "level record differs";
  return {};
}

template <bool kOurs>
void Run(benchmark::State& state, bool section) {
  const int notes = static_cast<int>(state.range(0));
  const std::string& text = Text(section, notes);
  if (const std::string diff = Difference(game::ParseChart(text), game::baseline::ParseChart(text)); !diff.empty()) {
    state.SkipWithError(("the parsers disagree: " + diff).c_str());
    return;
  }
  std::size_t allocated = 0, runs = 0;
  for (auto _ : state) {
    const std::size_t before = gAllocated.load();
    game::Chart chart = kOurs ? game::ParseChart(text) : game::baseline::ParseChart(text);
    allocated += gAllocated.load() - before;
    ++runs;
    benchmark::DoNotOptimize(chart);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * notes);
  const double perNote = runs ? static_cast<double>(allocated) / static_cast<double>(runs) / notes : 0;
  state.counters["alloc_B_per_note"] = perNote;
  Row& row = gRows[{section, notes}];
  (kOurs ? row.oursBytes : row.plainBytes) = perNote;
}

void OursSection(benchmark::State& s) { Run<true>(s, true); }
void PlainSection(benchmark::State& s) { Run<false>(s, true); }
void OursTrack(benchmark::State& s) { Run<true>(s, false); }
void PlainTrack(benchmark::State& s) { Run<false>(s, false); }

#define CHART_SIZES Arg(1000)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMicrosecond)
BENCHMARK(OursSection)->CHART_SIZES;
BENCHMARK(PlainSection)->CHART_SIZES;
BENCHMARK(OursTrack)->CHART_SIZES;
BENCHMARK(PlainTrack)->CHART_SIZES;

// Collects the CPU time per run (the median when repeated) for the table at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      if (run.run_type != Run::RT_Aggregate && run.repetitions > 1) continue;
      const std::string name = run.run_name.function_name;
      const bool ours = name.rfind("Ours", 0) == 0;
      const bool section = name.find("Section") != std::string::npos;
      const int notes = std::stoi(run.run_name.args);
      const double perNote = run.GetAdjustedCPUTime() * 1000.0 / notes;  // microseconds per run
      Row& row = gRows[{section, notes}];
      (ours ? row.oursNs : row.plainNs) = perNote;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nCPU time per note; 'vs 1k': the parser's time per note against its own at 1k notes\n");
  std::printf("%-8s %7s %12s %12s %9s %9s %9s %12s %12s\n", "format", "notes", "ours ns", "plain ns", "speed x",
              "ours/1k", "plain/1k", "B/note ours", "B/note plain");
  for (const bool section : {true, false}) {
    const Row* first = nullptr;
    for (const auto& [key, row] : gRows) {
      if (key.first != section || row.oursNs <= 0 || row.plainNs <= 0) continue;
      if (!first) first = &row;
      std::printf("%-8s %7d %12.1f %12.1f %9.2f %9.2f %9.2f %12.0f %12.0f\n", section ? "section" : "track",
                  key.second, row.oursNs, row.plainNs, row.plainNs / row.oursNs, row.oursNs / first->oursNs,
                  row.plainNs / first->plainNs, row.oursBytes, row.plainBytes);
    }
  }
  benchmark::Shutdown();
  return 0;
}

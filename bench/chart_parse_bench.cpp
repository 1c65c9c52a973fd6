// Chart parsing: the simdjson On-Demand parser against the plain nlohmann parser, on
// generated charts of 1k, 10k and 50k notes in both formats (holds, tags, events, chords;
// the track format abbreviated). Reports MB/s, and after the run the speed ratio and the
// bytes allocated per note of each row (operator new is counted here).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "../tests/songdata/chart/BaselineChartParser.cpp"  // the plain parser, shared with the tests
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

// Deterministic: a note every 125 ms, every 8th a chord of three, every 5th a hold, every
// 7th tagged, every 50th an event entry.
std::string SectionChart(int notes) {
  std::string text = R"({"song":{"bpm":150,"speed":1.1,"player1":"hero","notes":[)";
  int written = 0;
  for (int section = 0; written < notes; ++section) {
    text += section ? "," : "";
    text += R"({"mustHitSection":)" + std::string(section % 2 ? "true" : "false") +
            R"(,"changeBPM":)" + (section % 16 == 0 ? "true" : "false") + R"(,"bpm":150,"sectionBeats":4,"sectionNotes":[)";
    for (int i = 0; i < 16 && written < notes; ++i, ++written) {
      const int time = written * 125 - (written % 8 == 1 ? 125 : 0);
      text += i ? "," : "";
      if (written % 50 == 49) {
        text += "[" + std::to_string(time) + R"(,-1,"Play Animation","hey","1"])";
      } else {
        text += "[" + std::to_string(time) + "," + std::to_string(written % 4) + "," +
                std::to_string(written % 5 == 0 ? 375 : 0) + (written % 7 == 0 ? R"(,"fire"])" : "]");
      }
    }
    text += "]}";
  }
  return text + "]}}";
}

std::string TrackChart(int notes) {
  std::string text = R"({"a1":"hero","bpm":150,"c1":0,"d1":1.5,"e1":)" + std::to_string(notes) +
                     R"(,"speed_offset":0,"g1":[)";
  int written = 0;
  for (int segment = 0; written < notes; ++segment) {
    text += segment ? "," : "";
    text += R"({"b1":)" + std::to_string(written * 0.125) + R"(,"o1":[)";
    for (int group = 0; group < 8 && written < notes; ++group) {
      text += group ? ",[" : "[";
      for (int i = 0; i < 4 && written < notes; ++i, ++written) {
        const double time = written * 0.125 - (written % 8 == 1 ? 0.125 : 0);
        text += i ? "," : "";
        text += R"({"b1":)" + std::to_string(time) + R"(,"f1":)" + (group % 2 ? "true" : "false") +
                R"(,"h1":)" + std::to_string(written % 4) + R"(,"n1":)" + (written % 5 == 0 ? "0.375" : "0") +
                R"(,"midi":)" + std::to_string(60 + written % 12) + (written % 7 == 0 ? R"(,"q1":"fire"})" : "}");
      }
      text += "]";
    }
    text += "]}";
  }
  return text + "]}";
}

struct Row {
  double fastNs = 0, plainNs = 0, fastBytes = 0, plainBytes = 0;
};
std::map<std::string, Row> gRows;

template <bool kFast>
void Run(benchmark::State& state, bool section) {
  const int notes = static_cast<int>(state.range(0));
  const std::string text = section ? SectionChart(notes) : TrackChart(notes);
  std::size_t allocated = 0, runs = 0;
  for (auto _ : state) {
    const std::size_t before = gAllocated.load();
    game::Chart chart = kFast ? game::ParseChart(text) : game::baseline::ParseChart(text);
    allocated += gAllocated.load() - before;
    ++runs;
    if (!chart.ok() || chart.notes.size() != static_cast<std::size_t>(notes)) state.SkipWithError("bad chart");
    benchmark::DoNotOptimize(chart);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  const double perNote = runs ? static_cast<double>(allocated) / runs / notes : 0;
  state.counters["alloc_B_per_note"] = perNote;
  Row& row = gRows[std::string(section ? "section " : "track ") + std::to_string(notes)];
  (kFast ? row.fastBytes : row.plainBytes) = perNote;
}

void FastSection(benchmark::State& s) { Run<true>(s, true); }
void PlainSection(benchmark::State& s) { Run<false>(s, true); }
void FastTrack(benchmark::State& s) { Run<true>(s, false); }
void PlainTrack(benchmark::State& s) { Run<false>(s, false); }

BENCHMARK(FastSection)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainSection)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FastTrack)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainTrack)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Collects real time per run to print the ratio table at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.benchmark_name();
      const bool fast = name.rfind("Fast", 0) == 0;
      const bool section = name.find("Section") != std::string::npos;
      const std::string notes = name.substr(name.find('/') + 1);
      Row& row = gRows[std::string(section ? "section " : "track ") + notes];
      (fast ? row.fastNs : row.plainNs) = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-16s %10s %16s %16s\n", "chart", "speed x", "B/note fast", "B/note plain");
  for (const auto& [name, row] : gRows) {
    if (row.fastNs > 0 && row.plainNs > 0) {
      std::printf("%-16s %10.1f %16.0f %16.0f\n", name.c_str(), row.plainNs / row.fastNs, row.fastBytes, row.plainBytes);
    }
  }
  benchmark::Shutdown();
  return 0;
}

// songgen: makes the game's songs, charts, events, sound effects, piano samples, catalogue
// and asset packs from the scores in assets/songs. Run by the build (see CMakeLists.txt).
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "content/Generator.h"
#include "content/Layout.h"
#include "io/TextFile.h"

// Makes everything through one GenerateAll call, then walks the resulting songs once to print the
// table and collect the JSON report. Errors decide the exit code before the report or stamp is
// written.
int main(int argc, char** argv) {
  CLI::App app{"Generates the game's songs and sounds"};
  songs::GenerateOptions opt;
  std::string stamp;
  app.add_option("--scores", opt.scoresDir, "folder of the scores (assets/songs)")->required();
  app.add_option("--out", opt.outDir, "generated assets folder")->required();
  app.add_option("--jobs", opt.jobs, "worker threads (0: one per core, as many as the free memory holds)");
  app.add_option("--only", opt.only, "make only these song ids");
  app.add_option("--stamp", stamp, "file written when everything succeeded");
  CLI11_PARSE(app, argc, argv);

  // A steady clock is unaffected by changes to the system time during a long run.
  auto t0 = std::chrono::steady_clock::now();
  songs::GenerateResult r = songs::GenerateAll(opt);
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  nlohmann::json report = nlohmann::json::array();
  std::printf("%-22s %-26s %-18s %-14s %9s %7s %7s %7s %6s\n", "id", "title", "singer", "style", "bpm", "length", "LUFS", "peak", "notes");
  for (const auto& s : r.songs) {
    char bpm[32];
    // A song with one tempo prints as "120", one with changes as "90-140". The shorter format
    // ignores the extra argument.
    std::snprintf(bpm, sizeof bpm, s.bpmMin == s.bpmMax ? "%.0f" : "%.0f-%.0f", s.bpmMin, s.bpmMax);
    double peak = std::max(s.instPeak, s.voicesPeak);
    // The floor of 1e-9 keeps the logarithm finite, so silence prints as -180 dB; a peak of 0.5
    // prints as about -6.02 dB. The table shows just the last of the three note counts, while the
    // report keeps them all.
    std::printf("%-22s %-26s %-18s %-14s %9s %6.1fs %7.2f %6.2fdB %6zu\n", s.score.id.c_str(), s.score.title.c_str(),
                s.singerName.c_str(), s.score.style.c_str(), bpm, s.seconds, s.loudness, 20 * std::log10(std::max(peak, 1e-9)),
                s.notes[2]);
    report.push_back({{"id", s.score.id}, {"title", s.score.title}, {"singer", s.singerName}, {"style", s.score.style},
                      {"bpmMin", s.bpmMin}, {"bpmMax", s.bpmMax}, {"seconds", s.seconds}, {"loudness", s.loudness},
                      {"instLoudness", s.instLoudness}, {"voicesLoudness", s.voicesLoudness}, {"instPeak", s.instPeak},
                      {"voicesPeak", s.voicesPeak}, {"notes", {s.notes[0], s.notes[1], s.notes[2]}}});
  }
  std::printf("songgen: %zu songs in %.1f s\n", r.songs.size(), secs);
  for (const auto& e : r.errors) std::fprintf(stderr, "songgen: error: %s\n", e.c_str());
  // Leaving here, after listing every error, means a partly failed run writes neither report nor
  // stamp.
  if (!r.errors.empty()) return 1;
  std::string err;
  // A run limited by --only covers some of the songs, and its report would replace that of a full
  // run.
  if (opt.only.empty() &&
      !songs::WriteText(opt.outDir + "/" + songs::layout::kReport, nlohmann::json{{"seconds", secs}, {"songs", report}}.dump(2) + "\n", err)) {
    std::fprintf(stderr, "songgen: error: %s\n", err.c_str());
    return 1;
  }
  // Written last, so a new stamp means that all earlier steps succeeded.
  if (!stamp.empty() && !songs::WriteText(stamp, "done\n", err)) {
    std::fprintf(stderr, "songgen: error: %s\n", err.c_str());
    return 1;
  }
  return 0;
}

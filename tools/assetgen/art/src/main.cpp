// artgen: draws every picture of the game (characters, stages, note skins, interface, mode
// art) into the generated assets folder, plus a contact sheet for review.
//   artgen --source <assets/art> --out <generated assets> [--font <ttf>] [--threads N]
//          [--stamp <file>]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "Generator.h"

int main(int argc, char** argv) {
  art::GenerateOptions opt;
  opt.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--source") opt.sourceDir = value;
    else if (key == "--out") opt.outDir = value;
    else if (key == "--font") opt.fontPath = value;
    else if (key == "--threads") opt.threads = std::atoi(value.c_str());
    else if (key == "--stamp") stamp = value;
    else {
      std::fprintf(stderr, "artgen: unknown option %s\n", key.c_str());
      return 2;
    }
  }
  if (opt.sourceDir.empty() || opt.outDir.empty()) {
    std::fprintf(stderr, "usage: artgen --source <dir> --out <dir> [--font f] [--threads n]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> errors;
  const bool ok = art::GenerateAll(opt, &errors);
  for (const auto& e : errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %s in %.1f s\n", ok ? "done" : "FAILED", secs);
  if (ok && !stamp.empty()) std::ofstream(stamp) << "ok\n";
  return ok ? 0 : 1;
}

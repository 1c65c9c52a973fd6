// videogen: the intro clip. 4 seconds of 360x640 at 30 frames a second: each second has its
// own background colour (kBackgrounds, solid in the top-left corner, which the shapes never
// cross), a ball bouncing across, a bar turning and four lane pads lit one per beat; the
// sound is a short beep at every whole second over a soft low hum.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/render/Image.h"
#include "engine/video/VideoWriter.h"

namespace {

using engine::Image;
using engine::Rgba8;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr int kFps = 30;
constexpr int kSeconds = 4;
constexpr int kRate = 48000;
constexpr Rgba8 kBackgrounds[kSeconds] = {{20, 40, 160, 255}, {170, 30, 120, 255}, {20, 150, 140, 255}, {220, 120, 20, 255}};
constexpr Rgba8 kPads[4] = {{194, 75, 153, 255}, {0, 200, 220, 255}, {18, 250, 5, 255}, {249, 57, 63, 255}};

void Disc(Image& img, float cx, float cy, float r, Rgba8 c) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) img.set(x, y, c);
}

// A bar of half-length `len` turned by `angle` around (cx, cy).
void Bar(Image& img, float cx, float cy, float len, float angle, Rgba8 c) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  for (float t = -len; t <= len; t += 0.5f) Disc(img, cx + dx * t, cy + dy * t, 6, c);
}

Image DrawFrame(int index) {
  const float t = static_cast<float>(index) / kFps;
  const int second = std::min(index / kFps, kSeconds - 1);
  Image img(kWidth, kHeight, kBackgrounds[second]);
  // Ball: crosses the middle band and back once a second.
  const float phase = std::fmod(t, 1.0f);
  const float x = 60 + 240 * (phase < 0.5f ? phase * 2 : 2 - phase * 2);
  const float bounce = std::abs(std::sin(t * std::numbers::pi_v<float> * 2));
  Disc(img, x, 260 - 80 * bounce, 34, {255, 240, 120, 255});
  // Turning bar.
  Bar(img, 180, 420, 90, t * 2.0f, {255, 255, 255, 255});
  // Lane pads: the one of the current beat (two beats a second) lit.
  const int lit = static_cast<int>(t * 2) % 4;
  for (int i = 0; i < 4; ++i) {
    Rgba8 c = kPads[i];
    if (i != lit) c = {static_cast<uint8_t>(c.r / 3), static_cast<uint8_t>(c.g / 3), static_cast<uint8_t>(c.b / 3), 255};
    img.FillRect(30 + i * 78, 540, 66, 66, c);
  }
  return img;
}

// Interleaved stereo: a 880 Hz beep of 0.12 s at each whole second, a quiet 110 Hz hum.
std::vector<float> MakeSound() {
  const int frames = kRate * kSeconds;
  std::vector<float> pcm(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double inBeep = std::fmod(t, 1.0);
    double v = 0.08 * std::sin(2 * std::numbers::pi * 110 * t);
    if (inBeep < 0.12) v += 0.5 * std::sin(2 * std::numbers::pi * 880 * t) * (1 - inBeep / 0.12);
    pcm[static_cast<std::size_t>(i) * 2] = pcm[static_cast<std::size_t>(i) * 2 + 1] = static_cast<float>(v);
  }
  return pcm;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Generates the intro video"};
  std::filesystem::path out;
  app.add_option("--out", out, "output .mp4 or .webm")->required();
  CLI11_PARSE(app, argc, argv);
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  engine::VideoWriterConfig config;
  config.width = kWidth;
  config.height = kHeight;
  config.framesPerSecond = kFps;
  config.sampleRate = kRate;
  std::string error;
  auto writer = engine::VideoWriter::Create(out, config, error);
  if (!writer) {
    std::fprintf(stderr, "videogen: %s\n", error.c_str());
    return 1;
  }
  const auto sound = MakeSound();
  const std::size_t perFrame = kRate / kFps * 2;
  for (int f = 0; f < kFps * kSeconds; ++f) {
    if (!writer->AddFrame(DrawFrame(f)) ||
        !writer->AddAudio(std::span<const float>(sound).subspan(static_cast<std::size_t>(f) * perFrame, perFrame))) {
      std::fprintf(stderr, "videogen: %s\n", writer->error().c_str());
      return 1;
    }
  }
  if (!writer->Finish()) {
    std::fprintf(stderr, "videogen: %s\n", writer->error().c_str());
    return 1;
  }
  return 0;
}

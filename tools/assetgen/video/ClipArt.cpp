/*
 * Draws the stage pieces the clips are built from, copies a finished cairo surface into an image,
 * and feeds images and sound to the video writer. WriteClip drives the run: for each frame it
 * calls back into the caller's draw function, which paints with these helpers and returns what
 * ToImage made. The helpers keep nothing between calls, so a frame depends only on its arguments
 * and can be drawn alone or out of order.
 */
#include "ClipArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/video/VideoWriter.h"

namespace clipart {

// The pointer refers into `designs`, so it is valid only while that vector is unchanged. The first
// match wins; an unknown id gives null.
const art::CharacterDesign* Cast::Find(const std::string& id) const {
  for (const auto& d : designs)
    if (d.id == id) return &d;
  return nullptr;
}

double Ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Cubic ease-out: quick start, soft landing, so t = 0.5 already gives 0.875.
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

double Pop(double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Runs from 0 up to about 1.05 near t = 0.64, then back to 1. The clamp lets callers pass a time
  // minus a delay: before the start it stays at 0.
  return 1 + 2.2 * std::pow(t - 1, 3) + 1.2 * std::pow(t - 1, 2);
}

art::Shape Rect(double x, double y, double w, double h) {
  return [=](cairo_t* c) { cairo_rectangle(c, x, y, w, h); };
}

void Backdrop(art::Painter& p, const char* color) { p.Flat({Rect(0, 0, kWidth, kHeight)}, color); }

void Beams(art::Painter& p, double t, double alpha) {
  for (int i = 0; i < 4; ++i) {
    const double x = 90 + i * 80, swing = std::sin(t * 3 + i) * 60;
    p.Flat({art::Polygon({{x - 10, 0}, {x + 10, 0}, {x + 70 + swing, kHeight}, {x - 70 + swing, kHeight}})},
           i % 2 ? "pink" : "yellow", alpha);
  }
}

void Floor(art::Painter& p, double y) {
  p.SetOutline(4);
  p.Shaded({Rect(-10, y, kWidth + 20, 40)}, "brown");
  p.Flat({Rect(0, y + 6, kWidth, 6)}, "tan");
  p.Shaded({Rect(-10, y + 40, kWidth + 20, kHeight)}, "ink");
}

void LaneArrow(art::Painter& p, int lane, double cx, double cy, double k) {
  static const char* kColors[4] = {"purple", "sky", "mint", "orange"};
  static const double kAngle[4] = {-std::numbers::pi / 2, std::numbers::pi, 0, std::numbers::pi / 2};
  const std::vector<std::pair<double, double>> up = {{0, -66}, {66, 2}, {28, 2}, {28, 60}, {-28, 60}, {-28, 2}, {-66, 2}};
  if (k < 0.05) return;
  std::vector<std::pair<double, double>> pts;
  const double a = kAngle[lane];
  // Cairo's y axis points down, so a positive angle turns clockwise. For lane 0 the tip (0, -66)
  // turns by -90 degrees to (-66, 0), pointing left.
  for (auto [x, y] : up) pts.push_back({cx + (x * std::cos(a) - y * std::sin(a)) * k, cy + (x * std::sin(a) + y * std::cos(a)) * k});
  p.SetOutline(5);
  art::Shape s = art::RoundPolygon(pts, 12 * k);
  p.Shaded({s}, kColors[lane]);
  p.Highlight({s}, 0.6);
}

void Plate(art::Painter& p, const art::Font& font, const std::string& text, double cx, double cy, double w,
           const char* plate, const char* fill, double size) {
  if (w < size * 1.2) return;  // still popping in: too small to carry its text
  p.SetOutline(5);
  p.Shaded({art::RoundRect(cx - w / 2, cy - size * 0.85, w, size * 1.7, size * 0.5)}, plate);
  art::TextStyle st;
  st.size = size;
  st.fill = fill;
  st.outlineWidth = 6;
  art::DrawTextFit(p, font, text, cx, cy, w - 24, st);
}

engine::Image ToImage(cairo_surface_t* s) {
  // Cairo may still hold pending drawing; flush before reading pixels directly.
  cairo_surface_flush(s);
  engine::Image img(kWidth, kHeight);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < kHeight; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < kWidth; ++x) {
      // ARGB32 is a native-endian word, so these shifts work on either byte order. Alpha is
      // dropped, which keeps colours right only where the frame is fully covered, as Backdrop
      // does.
      const uint32_t v = row[x];
      img.set(x, y, {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255});
    }
  }
  return img;
}


bool WriteClip(const std::filesystem::path& out, int fps, int frames, const std::function<engine::Image(int)>& draw,
               const std::vector<float>& pcm) {
  engine::VideoWriterConfig config;
  config.width = kWidth;
  config.height = kHeight;
  config.framesPerSecond = fps;
  config.sampleRate = kRate;
  std::string error;
  auto writer = engine::VideoWriter::Create(out, config, error);
  if (!writer) {
    std::fprintf(stderr, "videogen: %s\n", error.c_str());
    return false;
  }
  // Floats per frame, both channels: 48000 / 30 * 2 = 3200. `fps` must divide kRate evenly, or
  // sound and picture drift apart.
  const std::size_t perFrame = static_cast<std::size_t>(kRate / fps) * 2;
  std::vector<float> chunk(perFrame);
  for (int f = 0; f < frames; ++f) {
    // Clamping both ends makes the range empty past the sound's end, so the fill below writes pure
    // silence.
    const std::size_t from = std::min(pcm.size(), static_cast<std::size_t>(f) * perFrame);
    const std::size_t to = std::min(pcm.size(), from + perFrame);
    std::fill(std::copy(pcm.begin() + static_cast<std::ptrdiff_t>(from), pcm.begin() + static_cast<std::ptrdiff_t>(to),
                        chunk.begin()),
              chunk.end(), 0.0f);
    if (!writer->AddFrame(draw(f)) || !writer->AddAudio(chunk)) {
      std::fprintf(stderr, "videogen: %s\n", writer->error().c_str());
      return false;
    }
  }
  if (!writer->Finish()) {
    std::fprintf(stderr, "videogen: %s\n", writer->error().c_str());
    return false;
  }
  return true;
}

}  // namespace clipart

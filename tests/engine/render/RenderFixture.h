// A headless engine plus a software canvas and a render system, for tests that draw a
// frame and look at its pixels.
#pragma once

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace rendertest {

/// The summed area of rectangles (parts of a picture, which never overlap).
inline float Area(const std::vector<SDL_FRect>& parts) {
  float a = 0;
  for (const SDL_FRect& p : parts) a += p.w * p.h;
  return a;
}

class RenderTest : public testsupport::EngineTest {
 public:
  static constexpr int kW = 200, kH = 200;
  RenderTest() : canvas_(kW, kH), rs_(canvas_.device()) {}

  engine::RenderDevice& device() { return canvas_.device(); }
  engine::RenderSystem& rs() { return rs_; }

  /// A camera at the origin showing 2 units of height (100 pixels a unit on 200 x 200).
  engine::Camera& MakeCamera(engine::Color bg = engine::Color::black()) {
    auto& o = scene().Create("Camera");
    o.transform().SetLocalPosition({0, 0, -10});
    auto& cam = o.AddComponent<engine::Camera>();
    cam.orthographicSize = 1;
    cam.backgroundColor = bg;
    return cam;
  }

  /// A solid-colour w x h pixel texture as a sprite (pivot centre).
  engine::SpritePtr Solid(engine::Rgba8 c, int w = 100, int h = 100) {
    return engine::Sprite::WholeTexture(engine::Texture::FromImage(device(), engine::Image(w, h, c), "solid"));
  }

  engine::SpriteRenderer& Place(engine::SpritePtr sprite, engine::Vec3 at, int layer = 0, int order = 0) {
    auto& o = scene().Create("Sprite");
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
  }

  /// Runs one engine frame (so Awake and Start ran), then renders and reads back.
  engine::Image Render() {
    Step();
    return rs_.Capture();
  }

 private:
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
};

/// Captures what the game logger says while it lives.
class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
    engine::Log().sinks().push_back(sink_);
  }
  ~LogCapture() {
    auto& sinks = engine::Log().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  }
  /// Lines containing `text`.
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : sink_->last_formatted()) n += line.find(text) != std::string::npos;
    return n;
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

inline constexpr engine::Rgba8 kRed{255, 0, 0, 255};
inline constexpr engine::Rgba8 kGreen{0, 255, 0, 255};
inline constexpr engine::Rgba8 kBlue{0, 0, 255, 255};
inline constexpr engine::Rgba8 kBlack{0, 0, 0, 255};

}  // namespace rendertest

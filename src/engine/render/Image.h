// Image: RGBA pixels in memory, 8 bits a channel, rows from the top. Used to make textures at
// run time, to read back what was rendered (screenshots, tests) and to encode PNG files.
// PNG files are decoded by libpng straight into the picture (ImageDecode.cpp), JPEG through
// SDL2_image. Main thread or any thread: an Image is a plain value and touches no renderer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  static constexpr Rgba8 From(Color c) {
    auto ch = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
  }
  constexpr Color color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

class Image {
 public:
  Image() = default;
  /// A width x height image filled with `fill` (empty when either side is not positive).
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  /// Pixel at (x, y) from the top-left; a transparent black pixel outside the image.
  Rgba8 at(int x, int y) const;
  /// Writes one pixel; ignored outside the image.
  void set(int x, int y, Rgba8 p);
  /// Fills the rectangle (clipped to the image).
  void FillRect(int x, int y, int w, int h, Rgba8 p);
  /// The image scaled to `width` x `height`, each new pixel the average of the area it covers
  /// (colours weighted by their alpha, so transparent pixels leave no dark fringe); empty when
  /// either side is not positive.
  Image Resized(int width, int height) const;

  /// RGBA bytes, row after row (pitch = width * 4).
  const uint8_t* data() const { return bytes_.data(); }
  uint8_t* data() { return bytes_.data(); }

  /// PNG or JPEG bytes decoded; nullopt (and a log line naming `name`) when they are not an
  /// image SDL2_image reads.
  static std::optional<Image> Decode(std::span<const uint8_t> bytes, std::string_view name = "bytes");
  /// PNG or JPEG bytes decoded a row at a time: `begin(width, height)` once, then `row(y,
  /// rgba)` for each row from the top (the row's bytes are good during the call only); false
  /// (logged) when they are not a picture, possibly after some rows. A PNG never exists
  /// whole (an interlaced one aside), so a caller that keeps less than every row holds less.
  static bool DecodeRows(std::span<const uint8_t> bytes, std::string_view name, const std::function<void(int, int)>& begin,
                         const std::function<void(int, const uint8_t*)>& row);
  /// Reads a PNG or JPEG file; nullopt (logged) when missing or unreadable.
  static std::optional<Image> Load(const std::filesystem::path& path);
  /// Copies any SDL surface (converted to RGBA); an empty image for null.
  static Image FromSurface(SDL_Surface* surface);

  /// PNG file bytes; empty on failure (logged).
  std::vector<uint8_t> EncodePng() const;
  /// Writes a PNG file, creating its folder; false (logged) on failure.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace engine

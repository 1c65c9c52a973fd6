/*
 * Pixel access on an Image, its conversion from SDL surfaces and its way to and from files. Load
 * only reads the bytes and leaves the format to Decode. Going out, EncodePng lends the pixels to
 * an SDL surface and has SDL2_image write through a VectorSink into a byte vector, which SavePng
 * puts on disk. Failures come back as an empty image, an empty vector, nullopt or false.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL_RWops that appends everything written to a byte vector (PNG encoding to memory).
struct VectorSink {
  // Returns the number of objects, not bytes, as SDL's write callback expects.
  static size_t Write(SDL_RWops* rw, const void* src, size_t size, size_t num) {
    auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(src);
    out->insert(out->end(), p, p + size * num);
    return num;
  }
  static Sint64 Size(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
  }
  // Moves nothing: Write only appends, so the position told is always the end.
  static Sint64 Seek(SDL_RWops* rw, Sint64, int) { return Size(rw); }
  // Frees the SDL_RWops alone; the vector belongs to EncodePng and outlives it.
  static int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
};

}  // namespace

// A side that is not positive leaves both sizes at 0 and no bytes, which is what empty() reports.
Image::Image(int width, int height, Rgba8 fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);  // zeroed
  if (fill != Rgba8{}) FillRect(0, 0, width, height, fill);
}

Rgba8 Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Four bytes a pixel without padding: in an image 100 wide, (3, 2) starts at byte (2 * 100 + 3)
  // * 4 = 812.
  const uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

void Image::FillRect(int x, int y, int w, int h, Rgba8 c) {
  // Clipping both ends first keeps the loops inside: x = -2 with w = 5 fills columns 0 to 2.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) set(xx, yy, c);
}

Image Image::FromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  // A palette or a colour key (a PNG's transparent colour) needs SDL's surface conversion; any
  // other format goes straight into the picture's own pixels, never through a converted copy
  // of the whole surface, so a decode holds two copies at most.
  SurfacePtr converted;
  // Borrowed either way: from the caller, who keeps the surface, or from `converted`, which frees
  // its own.
  SDL_Surface* from = surface;
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface)) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    from = converted.get();
  }
  Image img(from->w, from->h);
  if (img.empty()) return {};
  // SDL asks for the lock before the pixels of some surfaces (RLE ones) may be read.
  SDL_LockSurface(from);
  // The source steps by its own pitch, which may include padding; the target rows are tight.
  const int done = SDL_ConvertPixels(from->w, from->h, from->format->format, from->pixels, from->pitch,
                                     SDL_PIXELFORMAT_RGBA32, img.bytes_.data(), from->w * 4);
  SDL_UnlockSurface(from);
  if (done != 0) return {};
  return img;  // moved, not copied as a conditional expression would
}

std::optional<Image> Image::Load(const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  if (bytes.empty()) {
    Log().warn("image {}: cannot open", path.string());
    return std::nullopt;
  }
  return Decode(bytes, path.string());
}

std::vector<uint8_t> Image::EncodePng() const {
  std::vector<uint8_t> out;
  if (empty()) return out;
  // The surface uses bytes_ in place, without a copy, and freeing it leaves them alone. The
  // const_cast is there because SDL takes a plain pointer; encoding only reads.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_RWops* rw = SDL_AllocRW();
  if (!surface || !rw) {
    // The close callback is not set yet, so the SDL_RWops is freed directly.
    if (rw) SDL_FreeRW(rw);
    Log().error("cannot encode PNG: {}", SDL_GetError());
    return out;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->write = &VectorSink::Write;
  rw->size = &VectorSink::Size;
  rw->seek = &VectorSink::Seek;
  rw->close = &VectorSink::Close;
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // The 1 hands over `rw`: SDL2_image closes it, and so frees it through VectorSink::Close.
  if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0) {
    Log().error("cannot encode PNG: {}", IMG_GetError());
    // Drops a half-written file, so that empty always means failure to SavePng.
    out.clear();
  }
  return out;
}

bool Image::SavePng(const std::filesystem::path& path) const {
  const auto bytes = EncodePng();
  if (bytes.empty()) return false;
  std::error_code ec;
  // An error here is not looked at: without the folder the stream fails to open, and the check
  // after the write reports it.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    Log().error("cannot write PNG {}", path.string());
    return false;
  }
  return true;
}

}  // namespace engine

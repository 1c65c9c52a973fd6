// Texture: an image on the GPU side of a RenderDevice, released when the last owner lets go
// (TexturePtr is shared: every sprite cut from a sheet keeps its texture alive). Creation
// calls return null on failure and log why. A texture can hold a picture scaled down to the
// size it is drawn at: it then stands for the picture's full size (width, height: what sprite
// rectangles and sheets measure in), and its pixels (pixelWidth, pixelHeight) are fewer; the
// drawing maps the one onto the other. A texture outliving its device is harmless: it
// then only forgets its SDL handle (SDL already freed it). Each texture has a serial number
// that no other texture of the run shares, kept on its SDL handle too (SerialOf): an SDL
// handle freed and made again at the same address is another texture, which a pointer alone
// cannot tell.
//
// A texture made from a file can let its pixels go while its holders keep it (Evict: a
// character swapped off the stage, a sequence's portraits once shown): sizes and coverage stay,
// and the first use of sdl() after it fetches the pixels back (the refetch, writing them band by
// band into the texture made again; or Refill, TakePixelsOf with pixels decoded ahead), so
// whatever draws it next shows the same pixels on that frame.
// Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureCoverage.h"

namespace engine {

class PictureBand;
class RenderDevice;
class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  /// Adopts `texture`, made on `device`.
  Texture(RenderDevice& device, SDL_Texture* texture, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// A static texture with the image's pixels (alpha blended); null when the image is empty.
  static TexturePtr FromImage(RenderDevice& device, const Image& image, std::string name);
  /// The same with the image's coverage worked out already (on the worker that decoded it).
  static TexturePtr FromImage(RenderDevice& device, const Image& image, std::string name, TextureCoverage coverage);
  /// PNG or JPEG bytes; null when they do not decode.
  static TexturePtr FromBytes(RenderDevice& device, std::span<const uint8_t> bytes, std::string name);
  /// A PNG or JPEG file; null when missing or unreadable.
  static TexturePtr Load(RenderDevice& device, const std::filesystem::path& path);
  /// A texture that can be rendered to (see RenderTexture); null when the device cannot.
  static TexturePtr CreateTarget(RenderDevice& device, int width, int height, std::string name);
  /// A static texture of `width` x `height` whose pixels come later, in bands (UpdateRows):
  /// an upload spread over frames. Not for drawing until every row is in.
  static TexturePtr CreateStatic(RenderDevice& device, int width, int height, std::string name,
                                 TextureCoverage coverage);

  /// Replaces the pixels of a texture made from an image of the same size (its own pixels);
  /// false otherwise.
  bool Update(const Image& image);
  /// Replaces rows [firstRow, firstRow + rows) with those of an image of the same size as its
  /// own pixels (clipped to it); false when the sizes differ or the device refuses.
  bool UpdateRows(const Image& image, int firstRow, int rows);
  /// Replaces the rows of `band` (as wide as its own pixels, clipped to them); false when the
  /// width differs or the device refuses.
  bool UpdateBand(const PictureBand& band);
  /// Sets where the pixels are, once a texture whose rows came in bands has every row.
  void Cover(TextureCoverage coverage) { coverage_ = std::move(coverage); }

  /// The SDL texture; an evicted one fetches its pixels back first (null when that fails).
  SDL_Texture* sdl() const {
    if (!texture_ && refetch_) const_cast<Texture*>(this)->FetchBack();
    return texture_;
  }

  /// Puts the pixels of this picture again (decoded as the first time) into the texture, made
  /// again empty with its former size (UpdateBand); false when they cannot be had.
  using Refetch = std::function<bool(Texture&)>;
  /// Lets the pixels go, keeping sizes and coverage; `refetch` gives them back at the next
  /// sdl(). False (nothing done) for a texture that is not static pixels of its own (a render
  /// target, a placeholder, a texture already evicted) or without a working device.
  bool Evict(RenderDevice& device, Refetch refetch);
  /// Whether the pixels are let go (and not fetched back yet).
  bool evicted() const { return !texture_ && refetch_; }
  /// Puts back the pixels of an evicted texture from a picture decoded ahead (the size of its
  /// pixels); false otherwise.
  bool Refill(const Image& image);
  /// Puts back the pixels of an evicted texture from `other`, a texture of the same pixel size
  /// made from them (which is left without pixels); false otherwise.
  bool TakePixelsOf(Texture& other);
  /// This texture's serial number (never 0, never given again in this run).
  uint64_t serial() const { return serial_; }
  /// The serial number of the Texture that owns `texture`; 0 for a null handle or one not
  /// made through Texture.
  static uint64_t SerialOf(SDL_Texture* texture);
  /// The size of the picture it stands for.
  int width() const { return width_; }
  int height() const { return height_; }
  /// The size of its own pixels (smaller than width x height for a scaled-down picture).
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  /// Makes the texture stand for a picture of `width` x `height` (its pixels scaled from it).
  void StandFor(int width, int height);
  const std::string& name() const { return name_; }
  /// True for the device's missing-texture checker (and textures standing in for one).
  bool placeholder() const { return placeholder_; }
  /// Where the pixels are (worked out by FromImage; unknown, so nothing is skipped, after Update
  /// and for adopted textures).
  const TextureCoverage& coverage() const { return coverage_; }
  void MarkPlaceholder() { placeholder_ = true; }

  /// Nearest-neighbour (pixel art) or linear filtering when scaled.
  void SetSmooth(bool smooth);

 private:
  SDL_Texture* texture_ = nullptr;
  uint64_t serial_ = 0;
  std::weak_ptr<const void> deviceLife_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  bool placeholder_ = false;
  bool smooth_ = true;
  bool target_ = false;
  TextureCoverage coverage_;
  // While evicted: where the pixels come back from, and on what.
  Refetch refetch_;
  RenderDevice* device_ = nullptr;
  void FetchBack();
};

}  // namespace engine

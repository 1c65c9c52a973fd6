// Texture: an image on the GPU side of a RenderDevice, released when the last owner lets go
// (TexturePtr is shared: every sprite cut from a sheet keeps its texture alive). Creation
// calls return null on failure and log why. A texture can hold a picture scaled down to the
// size it is drawn at: it then stands for the picture's full size (width, height: what sprite
// rectangles and sheets measure in), and its pixels (pixelWidth, pixelHeight) are fewer; the
// drawing maps the one onto the other. A texture outliving its device is harmless: it
// then only forgets its SDL handle (SDL already freed it). Each texture has a serial number
// that no other texture of the run shares, kept on its SDL handle too (SerialOf): an SDL
// handle freed and made again at the same address is another texture, which a pointer alone
// cannot tell. Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureCoverage.h"

namespace engine {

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

  SDL_Texture* sdl() const { return texture_; }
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
  TextureCoverage coverage_;
};

}  // namespace engine

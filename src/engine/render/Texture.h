// Texture: an image on the GPU side of a RenderDevice, released when the last owner lets go
// (TexturePtr is shared: every sprite cut from a sheet keeps its texture alive). Creation
// calls return null on failure and log why. A texture outliving its device is harmless: it
// then only forgets its SDL handle (SDL already freed it). Main thread only.
#pragma once

#include <SDL.h>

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

  /// Replaces the pixels of a texture made from an image of the same size; false otherwise.
  bool Update(const Image& image);

  SDL_Texture* sdl() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }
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
  std::weak_ptr<const void> deviceLife_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool placeholder_ = false;
  TextureCoverage coverage_;
};

}  // namespace engine

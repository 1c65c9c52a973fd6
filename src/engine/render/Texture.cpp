/*
 * Wraps an SDL texture together with an identity and a size that outlast its pixels. Pixels arrive
 * whole, by rows or by decoded bands, and writes are reported to LayerCache first. Evict frees the
 * SDL texture but keeps the object, so holders of the pointer keep a valid one; Refill,
 * TakePixelsOf or FetchBack then give it pixels again under the same serial. Operations on the SDL
 * texture first check that the device is still alive.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SdlBigBlocks.h"
#include "engine/render/LayerCache.h"
#include "engine/render/PictureBands.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// Counts from 1, which leaves 0 for SerialOf to return for a null or untagged texture. Unlike an
// address, a serial is not reused after its texture is gone.
uint64_t NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

SDL_Texture* MakeStatic(RenderDevice& device, int width, int height, const std::string& name, bool smooth) {
  // On the software renderer a streaming texture is the same memory as a static one, and its
  // pixels can be read back for the copies that stretch only what shows (SoftwareCopy).
  const int access = device.software() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* t = SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (!t) {
    Log().error("texture {}: cannot create ({})", name, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

}  // namespace

// Takes ownership of the SDL texture, which the destructor destroys. The serial is also stored as
// the texture's user data, so SerialOf can identify it from the raw SDL pointer alone.
Texture::Texture(RenderDevice& device, SDL_Texture* texture, std::string name)
    : texture_(texture), serial_(NextSerial()), deviceLife_(device.lifeToken()), name_(std::move(name)) {
  if (texture_) {
    SDL_QueryTexture(texture_, nullptr, nullptr, &pixelWidth_, &pixelHeight_);
    SDL_SetTextureUserData(texture_, reinterpret_cast<void*>(static_cast<uintptr_t>(serial_)));
  }
  width_ = pixelWidth_;
  height_ = pixelHeight_;
}

uint64_t Texture::SerialOf(SDL_Texture* texture) {
  return texture ? static_cast<uint64_t>(reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture))) : 0;
}

// Changes only the reported size. Uploads still compare against the pixel size, so a 1x1 texture
// standing for 640x480 accepts only a 1x1 image.
void Texture::StandFor(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
}

Texture::~Texture() {
  LayerCache::ForgetTexture(serial_);
  // Destroying an SDL renderer frees its textures too, so once the device is gone this pointer
  // must not be destroyed again.
  if (texture_ && !deviceLife_.expired()) SDL_DestroyTexture(texture_);
}

// The device and image are checked before the coverage is built, so no scan is spent on a picture
// that cannot be uploaded.
TexturePtr Texture::FromImage(RenderDevice& device, const Image& image, std::string name) {
  if (!device.ok() || image.empty()) return nullptr;
  return FromImage(device, image, std::move(name), TextureCoverage(image));
}

TexturePtr Texture::FromImage(RenderDevice& device, const Image& image, std::string name, TextureCoverage coverage) {
  if (image.empty()) return nullptr;
  TexturePtr texture = CreateStatic(device, image.width(), image.height(), std::move(name), std::move(coverage));
  if (texture) texture->UpdateRows(image, 0, image.height());
  return texture;
}

TexturePtr Texture::CreateStatic(RenderDevice& device, int width, int height, std::string name,
                                 TextureCoverage coverage) {
  if (!device.ok() || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* t = MakeStatic(device, width, height, name, true);
  if (!t) return nullptr;
  auto texture = std::make_shared<Texture>(device, t, std::move(name));
  texture->coverage_ = std::move(coverage);
  return texture;
}

// Takes the whole picture, not just the rows to write: its size must match the texture's, and the
// row offset is counted from its top. Coverage is left alone, since CreateStatic receives it up
// front. Rows outside the picture are dropped, and an empty range counts as success.
bool Texture::UpdateRows(const Image& image, int firstRow, int rows) {
  if (!texture_ || deviceLife_.expired() || image.width() != pixelWidth_ || image.height() != pixelHeight_)
    return false;
  const int first = std::clamp(firstRow, 0, pixelHeight_);
  // With a height of 100, rows 90 to 110 are cut to 90 to 100, so ten rows are uploaded.
  const int last = std::clamp(firstRow + rows, first, pixelHeight_);
  if (last == first) return true;
  LayerCache::NoteTextureWrite(serial_);
  const SDL_Rect band{0, first, pixelWidth_, last - first};
  const uint8_t* pixels = image.data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(pixelWidth_) * 4;
  return SDL_UpdateTexture(texture_, &band, pixels, pixelWidth_ * 4) == 0;
}

bool Texture::UpdateBand(const PictureBand& band) {
  if (!texture_ || deviceLife_.expired() || band.width() != pixelWidth_) return false;
  const int first = std::clamp(band.firstRow(), 0, pixelHeight_);
  const int last = std::clamp(band.firstRow() + band.rows(), first, pixelHeight_);
  if (last == first) return true;
  LayerCache::NoteTextureWrite(serial_);
  const SDL_Rect rows{0, first, pixelWidth_, last - first};
  // The band's data begins at its own first row, so the offset is relative to that: a band
  // starting at row -2 is clamped to 0 and skips its first two rows.
  const uint8_t* pixels = band.data() + static_cast<std::size_t>(first - band.firstRow()) * static_cast<std::size_t>(pixelWidth_) * 4;
  return SDL_UpdateTexture(texture_, &rows, pixels, pixelWidth_ * 4) == 0;
}

TexturePtr Texture::FromBytes(RenderDevice& device, std::span<const uint8_t> bytes, std::string name) {
  auto img = Image::Decode(bytes, name);
  return img ? FromImage(device, *img, std::move(name)) : nullptr;
}

TexturePtr Texture::Load(RenderDevice& device, const std::filesystem::path& path) {
  auto img = Image::Load(path);
  return img ? FromImage(device, *img, path.string()) : nullptr;
}

TexturePtr Texture::CreateTarget(RenderDevice& device, int width, int height, std::string name) {
  if (!device.ok() || width <= 0 || height <= 0) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    Log().error("render target {}: cannot create ({})", name, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(device, t, std::move(name));
  // Marks it so that Evict refuses it: a target's content was drawn, not loaded from a picture.
  texture->target_ = true;
  return texture;
}

bool Texture::Update(const Image& image) {
  if (!texture_ || deviceLife_.expired() || image.width() != pixelWidth_ || image.height() != pixelHeight_)
    return false;
  LayerCache::NoteTextureWrite(serial_);
  if (SDL_UpdateTexture(texture_, nullptr, image.data(), image.width() * 4) != 0) return false;
  coverage_ = {};  // unknown from now on (video frames change every frame: not worth a scan)
  return true;
}

// The choice is remembered even while the pixels are evicted; whichever way they return, it is
// applied to the new SDL texture.
void Texture::SetSmooth(bool smooth) {
  smooth_ = smooth;
  if (texture_ && !deviceLife_.expired())
    SDL_SetTextureScaleMode(texture_, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// Frees the pixels and keeps what is needed to restore them: the callback and the device. Size,
// serial, smoothing and coverage stay as they were. The device is held as a plain pointer, so the
// restoring methods check deviceLife_ before using it.
bool Texture::Evict(RenderDevice& device, Refetch refetch) {
  if (!texture_ || deviceLife_.expired() || target_ || placeholder_ || !refetch || !device.ok()) return false;
  LayerCache::NoteTextureWrite(serial_);  // what was drawn of it may come back from other memory
  SDL_DestroyTexture(texture_);
  // Its pixels go back to the system, not into the blocks kept for scratch copies.
  LetGoOfKeptSdlBlocks(static_cast<std::size_t>(pixelWidth_) * static_cast<std::size_t>(pixelHeight_) * 4);
  texture_ = nullptr;
  refetch_ = std::move(refetch);
  device_ = &device;
  return true;
}

// Restores an evicted texture from a picture already in memory, which must have the original pixel
// size. False means nothing changed and the texture can still be fetched back later.
bool Texture::Refill(const Image& image) {
  if (!evicted() || deviceLife_.expired() || image.width() != pixelWidth_ || image.height() != pixelHeight_)
    return false;
  SDL_Texture* t = MakeStatic(*device_, pixelWidth_, pixelHeight_, name_, smooth_);
  if (!t) return false;
  texture_ = t;
  // A new SDL texture carries no user data; without this tag SerialOf would return 0 for it.
  SDL_SetTextureUserData(texture_, reinterpret_cast<void*>(static_cast<uintptr_t>(serial_)));
  refetch_ = nullptr;
  device_ = nullptr;
  if (UpdateRows(image, 0, pixelHeight_)) return true;
  Log().error("texture {}: its pixels could not be put back", name_);
  return true;  // drawn as it is rather than fetched again every frame
}

// Moves the SDL texture over from another one of equal pixel size without copying pixels. The
// other is left without a texture, so its destructor has nothing to destroy and its later uploads
// return false.
bool Texture::TakePixelsOf(Texture& other) {
  if (!evicted() || deviceLife_.expired() || !other.texture_ || other.deviceLife_.expired() ||
      other.pixelWidth_ != pixelWidth_ || other.pixelHeight_ != pixelHeight_)
    return false;
  texture_ = std::exchange(other.texture_, nullptr);
  SDL_SetTextureUserData(texture_, reinterpret_cast<void*>(static_cast<uintptr_t>(serial_)));
  // The taken texture still has the other's filtering and serial, so both are replaced by this
  // one's.
  SDL_SetTextureScaleMode(texture_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  refetch_ = nullptr;
  device_ = nullptr;
  return true;
}

// Call this only on an evicted texture, because it uses the device and callback that Evict stored.
// Both are cleared before the attempt, so a failure does not leave them behind for another try.
void Texture::FetchBack() {
  const Refetch fetch = std::exchange(refetch_, nullptr);
  RenderDevice* device = std::exchange(device_, nullptr);
  if (deviceLife_.expired()) return;
  // Made again empty, then written band by band as the picture decodes: the picture is never
  // whole beside it.
  if (SDL_Texture* t = MakeStatic(*device, pixelWidth_, pixelHeight_, name_, smooth_)) {
    texture_ = t;
    SDL_SetTextureUserData(texture_, reinterpret_cast<void*>(static_cast<uintptr_t>(serial_)));
    // The texture has to be in place and tagged before this call, because the callback writes
    // through this object and UpdateRows and UpdateBand refuse a null texture. If it reports
    // failure, the partly written texture is destroyed.
    if (fetch(*this)) return;
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  Log().error("texture {}: its pixels could not be fetched back; it is not drawn", name_);
}

}  // namespace engine

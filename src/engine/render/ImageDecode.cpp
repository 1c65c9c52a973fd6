// Image::Decode and Image::DecodeRows. A PNG is read by libpng straight into the picture's own
// rows (or, a row at a time, into one row buffer for DecodeRows), every colour type expanded to
// 8-bit RGBA as SDL2_image's surface would give it: palettes and grey levels to colour,
// a transparent colour (tRNS) to alpha, 16-bit channels to their high byte, no gamma change.
// Other formats (JPEG) and interlaced PNGs go through SDL2_image's whole surface.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kMaxSide = 1 << 15;  // larger is no picture of ours (and would overflow a pitch)

/// Reads one PNG from memory, row by row. Every libpng call that can fail sits in a function of
/// its own that sets the jump point first (libpng reports errors by a long jump).
class PngReader {
 public:
  PngReader(std::span<const uint8_t> bytes, std::string_view name) : bytes_(bytes), name_(name) {}
  ~PngReader() {
    if (png_) png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  static bool IsPng(std::span<const uint8_t> bytes) { return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0; }

  /// Reads the header and sets the expansion to RGBA; false (logged) when it is broken.
  bool Open() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReader::OnError, &PngReader::OnWarning);
    if (!png_) return false;
    info_ = png_create_info_struct(png_);
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, this, &PngReader::Read);
    png_read_info(png_, info_);
    const png_uint_32 w = png_get_image_width(png_, info_), h = png_get_image_height(png_, info_);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
      Log().warn("image {}: {}x{} is no picture", name_, w, h);
      return false;
    }
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    interlaced_ = png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE;
    const int type = png_get_color_type(png_, info_);
    png_set_expand(png_);  // palettes to colour, low bit depths to 8, tRNS to alpha
    png_set_strip_16(png_);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png_);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png_, info_, PNG_INFO_tRNS))
      png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
    if (interlaced_) png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != static_cast<std::size_t>(width_) * 4) {
      Log().warn("image {}: an unexpected pixel layout", name_);
      return false;
    }
    return true;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool interlaced() const { return interlaced_; }

  /// Reads the next row into `row` (width * 4 bytes); not for an interlaced picture.
  bool ReadRow(uint8_t* row) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, row, nullptr);
    return true;
  }

  /// Reads the whole picture into `image` (of the picture's size).
  bool ReadAll(Image& image) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) rows[static_cast<std::size_t>(y)] = image.data() + static_cast<std::size_t>(y) * width_ * 4;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_image(png_, rows.data());
    return true;
  }

 private:
  static void Read(png_structp png, png_bytep out, png_size_t size) {
    auto* self = static_cast<PngReader*>(png_get_io_ptr(png));
    if (size > self->bytes_.size() - self->at_) png_error(png, "the file ends early");
    std::memcpy(out, self->bytes_.data() + self->at_, size);
    self->at_ += size;
  }
  static void OnError(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngReader*>(png_get_error_ptr(png));
    Log().warn("image {}: cannot decode ({})", self->name_, message);
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}  // a picture that decodes is good enough

  std::span<const uint8_t> bytes_;
  std::string_view name_;
  std::size_t at_ = 0;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int width_ = 0, height_ = 0;
  bool interlaced_ = false;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

/// Any format SDL2_image reads, through its surface.
std::optional<Image> DecodeSurface(std::span<const uint8_t> bytes, std::string_view name) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!surface) {
    Log().warn("image {}: cannot decode ({})", name, IMG_GetError());
    return std::nullopt;
  }
  return Image::FromSurface(surface.get());
}

bool Sized(std::span<const uint8_t> bytes, std::string_view name) {
  if (!bytes.empty() && bytes.size() <= static_cast<std::size_t>(INT32_MAX)) return true;
  Log().warn("image {}: {} bytes is no picture", name, bytes.size());
  return false;
}

}  // namespace

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes, std::string_view name) {
  if (!Sized(bytes, name)) return std::nullopt;
  if (!PngReader::IsPng(bytes)) return DecodeSurface(bytes, name);
  PngReader png(bytes, name);
  if (!png.Open()) return std::nullopt;
  Image image(png.width(), png.height());
  if (!png.ReadAll(image)) return std::nullopt;
  return image;
}

bool Image::DecodeRows(std::span<const uint8_t> bytes, std::string_view name, const std::function<void(int, int)>& begin,
                       const std::function<void(int, const uint8_t*)>& row) {
  if (!Sized(bytes, name)) return false;
  auto whole = [&](const Image& image) {
    begin(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) row(y, image.data() + static_cast<std::size_t>(y) * image.width() * 4);
    return true;
  };
  if (!PngReader::IsPng(bytes)) {
    const std::optional<Image> image = DecodeSurface(bytes, name);
    return image && whole(*image);
  }
  PngReader png(bytes, name);
  if (!png.Open()) return false;
  if (png.interlaced()) {  // every pass touches every row: read whole
    Image image(png.width(), png.height());
    return png.ReadAll(image) && whole(image);
  }
  begin(png.width(), png.height());
  std::vector<uint8_t> buffer(static_cast<std::size_t>(png.width()) * 4);
  for (int y = 0; y < png.height(); ++y) {
    if (!png.ReadRow(buffer.data())) return false;
    row(y, buffer.data());
  }
  return true;
}

}  // namespace engine

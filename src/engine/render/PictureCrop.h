// PictureCrop: the part of a picture that is ever drawn, so the texture cache keeps only that
// (a stage layer much wider and taller than the camera can show). A texture name carries it as
// its use, "stages/hall/floor.png#view:320,180,1920,1560" (x, y, width, height in the whole
// picture's pixels, from its top left; see UseName): the cache loads that rectangle alone, at
// the scale of the picture's folder, as a texture standing for the rectangle's size, whose
// pixels are exactly those of the whole picture loaded at that scale (the area average is taken
// on the whole picture's grid). A crop that does not fall on that grid covers the grid cells it
// touches; AlignCrop widens it onto the grid beforehand so the texture stands for exactly its
// pixels. Plain values, any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureCrop {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PictureCrop&) const = default;
};

/// The use naming `crop` ("view:x,y,w,h").
std::string CropUse(const PictureCrop& crop);
/// The crop a texture name carries as its use; none when its use is not a crop (or is broken).
std::optional<PictureCrop> CropOf(std::string_view name);

/// The output rectangle of `crop` on the grid of a `fromWidth` x `fromHeight` picture resized to
/// `toWidth` x `toHeight`: the new pixels the crop touches.
PictureCrop ScaledCrop(const PictureCrop& crop, int fromWidth, int fromHeight, int toWidth, int toHeight);

/// `crop` clamped to the picture and widened onto whole cells of its grid at `scale` (the
/// sizes the cache resizes it to), so its scaled rectangle stands for exactly its size; none
/// when the grid's cells are coarser than `maxCell` pixels (the whole picture is kept then), or
/// when nothing of the picture is left out.
std::optional<PictureCrop> AlignCrop(const PictureCrop& crop, int width, int height, float scale, int maxCell = 64);

/// The size a picture of `size` pixels loads at for `scale` (what the cache resizes to).
int ScaledSize(int size, float scale);

}  // namespace engine

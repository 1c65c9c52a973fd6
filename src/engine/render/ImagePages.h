// Uploading a decoded picture a band of rows at a time and letting each band's memory go as soon
// as it is on the texture, so a picture and its texture are never whole side by side (a big
// character sheet is about 20 MB each way): what a load peaks at is then the textures and a band.
// Main thread (the texture's upload); the picture is the caller's and is spent by it.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

/// Rows of a picture's memory let go together (about 1 MB).
inline constexpr std::size_t kUploadSpendBytes = std::size_t{1} << 20;

/// Gives the memory of rows [first, first + rows) of `image` back to the system (whole pages
/// inside them); their pixels read as zero afterwards. For rows that are not needed again.
void LetRowsGo(Image& image, int first, int rows);

/// Puts every row of `image` (the size of the texture's pixels) on `texture`, letting each band
/// go once it is up; false when the sizes differ or the device refuses. `image` is spent.
bool UploadSpending(Texture& texture, Image& image);

}  // namespace engine

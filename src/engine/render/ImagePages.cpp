/*
 * UploadSpending alternates between copying a band of rows to the texture and dropping that band's
 * pages, from the top down.
 */
#include "engine/render/ImagePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace engine {

void LetRowsGo(Image& image, int first, int rows) {
  first = std::clamp(first, 0, image.height());
  const int last = std::clamp(first + rows, first, image.height());
  if (last == first) return;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 4;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = reinterpret_cast<std::uintptr_t>(image.data() + first * rowBytes);
  const auto to = reinterpret_cast<std::uintptr_t>(image.data() + last * rowBytes);
  // Rounds the start up and the end down: with 4096-byte pages, bytes 5000 to 13000 give 8192 to
  // 12288, one page. Rows within a single page can give none.
  const std::uintptr_t begin = (from + page - 1) / page * page, end = to / page * page;
  // Whole pages inside the rows only: the allocator's own words around the block stay.
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

bool UploadSpending(Texture& texture, Image& image) {
  if (image.width() != texture.pixelWidth() || image.height() != texture.pixelHeight() || image.width() <= 0) return false;
  // A row 2048 pixels wide takes 8192 bytes, so a band is 128 rows; wider rows than a band still
  // go one at a time.
  const int band = std::max<int>(1, static_cast<int>(kUploadSpendBytes / (static_cast<std::size_t>(image.width()) * 4)));
  for (int row = 0; row < image.height(); row += band) {
    // After a failure the bands above are already gone, so the image cannot be used for another
    // try.
    if (!texture.UpdateRows(image, row, band)) return false;
    LetRowsGo(image, row, band);
  }
  return true;
}

}  // namespace engine

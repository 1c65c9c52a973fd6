/*
 * Collects images, lays their visible boxes out in rows and writes one PNG with an XML index. Add
 * measures and stores an image; Write picks a starting width, retries Pack at doubled widths until
 * the layout fits, then paints the sheet, extrudes the frames that ask for it and writes both
 * files. items_ and placed_ share their indices, which is how a rectangle finds its image again.
 * Add calls belong before Write, because a successful Write releases the images.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numeric>

namespace art {
namespace {

// Bounding box of the pixels with any alpha.
void VisibleBox(cairo_surface_t* s, int* x, int* y, int* w, int* h) {
  // Pending cairo drawing has to reach the pixel memory before it is read directly.
  cairo_surface_flush(s);
  const int W = cairo_image_surface_get_width(s), H = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int x0 = W, y0 = H, x1 = -1, y1 = -1;
  for (int j = 0; j < H; ++j) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + j * stride);
    for (int i = 0; i < W; ++i) {
      // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte, so this test does
      // not depend on byte order.
      if (row[i] >> 24) {
        x0 = std::min(x0, i); x1 = std::max(x1, i);
        y0 = std::min(y0, j); y1 = std::max(y1, j);
      }
    }
  }
  // x1 is still -1 when no pixel was visible; a blank frame then gets a 1x1 box, so it keeps a
  // place and a non-zero size.
  if (x1 < 0) {
    *x = *y = 0; *w = *h = 1;
    return;
  }
  *x = x0; *y = y0; *w = x1 - x0 + 1; *h = y1 - y0 + 1;
}

// Writes 1 px outside the frame on each side, which stays inside the sheet because Pack leaves
// kPadding (2) around every frame. Two extruded neighbours exactly fill the gap between them.
void Extrude(cairo_surface_t* sheet, const PlacedFrame& f) {
  cairo_surface_flush(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  unsigned char* data = cairo_image_surface_get_data(sheet);
  auto px = [&](int x, int y) -> uint32_t& {
    return reinterpret_cast<uint32_t*>(data + y * stride)[x];
  };
  for (int i = 0; i < f.width; ++i) {
    px(f.x + i, f.y - 1) = px(f.x + i, f.y);
    px(f.x + i, f.y + f.height) = px(f.x + i, f.y + f.height - 1);
  }
  // Starts at -1 and ends at height so that the corners are copied too; they come from the rows
  // written just above, so this loop must run second.
  for (int j = -1; j <= f.height; ++j) {
    px(f.x - 1, f.y + j) = px(f.x, f.y + j);
    px(f.x + f.width, f.y + j) = px(f.x + f.width - 1, f.y + j);
  }
  cairo_surface_mark_dirty(sheet);
}

}  // namespace

std::string FrameName(const std::string& prefix, int index) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", index);
  return prefix + digits;
}

std::string XmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    // One pass over the input, so the ampersands added here are not escaped again.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

void Atlas::Add(std::string name, Surface image, bool trim, bool extrude) {
  Item it{std::move(name), std::move(image), trim, extrude};
  if (trim) {
    VisibleBox(it.image.get(), &it.cx, &it.cy, &it.cw, &it.ch);
  } else {
    it.cw = Width(it.image);
    it.ch = Height(it.image);
  }
  items_.push_back(std::move(it));
}

bool Atlas::Pack(int width, int* height) {
  std::vector<size_t> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first keeps the frames of a shelf close in height; the stable sort leaves equal sizes
  // in the order they were added.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (items_[a].ch != items_[b].ch) return items_[a].ch > items_[b].ch;
    return items_[a].cw > items_[b].cw;
  });
  placed_.assign(items_.size(), {});
  int x = kPadding, y = kPadding, shelf = 0;
  for (size_t idx : order) {
    const Item& it = items_[idx];
    if (it.cw + 2 * kPadding > width) return false;
    // At width 256, frames 100 wide go to x = 2 and 104; the third would need 206 + 100 + 2 = 308,
    // so it opens a new shelf.
    if (x + it.cw + kPadding > width) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    PlacedFrame& f = placed_[idx];
    f.name = it.name;
    f.x = x; f.y = y; f.width = it.cw; f.height = it.ch;
    f.frameWidth = Width(it.image); f.frameHeight = Height(it.image);
    f.frameX = -it.cx; f.frameY = -it.cy;
    f.trimmed = it.trim;
    x += it.cw + kPadding;
    shelf = std::max(shelf, it.ch);
  }
  *height = y + shelf + kPadding;
  return *height <= kMaxSize;
}

bool Atlas::Write(const std::string& dir, const std::string& base, std::string* error) {
  double area = 0;
  int widest = 1;
  for (const auto& it : items_) {
    // Estimates the start width with 10% slack: 100 frames of 98x98 count as 1,000,000 px, and
    // 1024 squared is below 1,100,000, so the search starts at 2048.
    area += double(it.cw + kPadding) * (it.ch + kPadding);
    widest = std::max(widest, it.cw + 2 * kPadding);
  }
  int width = 256;
  while (width < widest || double(width) * width < area * 1.1) width *= 2;
  int height = 0;
  while (width <= kMaxSize && !Pack(width, &height)) width *= 2;
  if (width > kMaxSize) {
    *error = base + ": frames do not fit a " + std::to_string(kMaxSize) + " px sheet";
    return false;
  }
  sheet_ = MakeSurface(width, height);
  cairo_t* c = cairo_create(sheet_.get());
  // SOURCE replaces the pixels inside the rectangle, alpha included, instead of blending.
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  for (size_t i = 0; i < items_.size(); ++i) {
    const PlacedFrame& f = placed_[i];
    // frameX is negative: with a 10 px left margin and f.x = 2 the image starts at -8, so its
    // column 10 lands on x = 2.
    cairo_set_source_surface(c, items_[i].image.get(), f.x + f.frameX, f.y + f.frameY);
    cairo_rectangle(c, f.x, f.y, f.width, f.height);
    cairo_fill(c);
  }
  cairo_destroy(c);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].extrude) Extrude(sheet_.get(), placed_[i]);
  }
  const std::string png = dir + "/" + base + ".png";
  if (cairo_surface_write_to_png(sheet_.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    *error = "cannot write " + png;
    return false;
  }
  std::ofstream xml(dir + "/" + base + ".xml");
  xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  xml << "<TextureAtlas imagePath=\"" << XmlEscape(base) << ".png\" width=\"" << width
      << "\" height=\"" << height << "\">\n";
  for (const PlacedFrame& f : placed_) {
    xml << "  <SubTexture name=\"" << XmlEscape(f.name) << "\" x=\"" << f.x << "\" y=\"" << f.y
        << "\" width=\"" << f.width << "\" height=\"" << f.height << "\"";
    if (f.trimmed) {
      xml << " frameX=\"" << f.frameX << "\" frameY=\"" << f.frameY << "\" frameWidth=\""
          << f.frameWidth << "\" frameHeight=\"" << f.frameHeight << "\"";
    }
    xml << "/>\n";
  }
  xml << "</TextureAtlas>\n";
  if (!xml) {
    *error = "cannot write " + dir + "/" + base + ".xml";
    return false;
  }
  // Images are no longer needed once packed.
  for (auto& it : items_) it.image.reset();
  return true;
}

}  // namespace art

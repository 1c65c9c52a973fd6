// Sprite sheets: frames are trimmed to their visible pixels, packed on shelves with 2 px of
// transparent padding (no bleeding between neighbours), and written as PNG + XML:
//   <TextureAtlas imagePath="x.png" width=".." height="..">
//     <SubTexture name=".." x y width height [frameX frameY frameWidth frameHeight]/>
// frameX/frameY are minus the trimmed-away left/top margins, so a frame drawn at
// (-frameX, -frameY) inside a frameWidth x frameHeight box is exactly the untrimmed picture.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

struct PlacedFrame {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;          // rectangle in the sheet
  int frameX = 0, frameY = 0;                       // minus the trimmed margins
  int frameWidth = 0, frameHeight = 0;              // untrimmed size
  bool trimmed = false;
};

class Atlas {
 public:
  static constexpr int kPadding = 2;
  static constexpr int kMaxSize = 4096;

  // Adds a frame. trim: cut transparent margins (recorded as frameX..); extrude: copy the
  // edge pixels 1 px into the padding (tiles that are drawn side by side).
  void Add(std::string name, Surface image, bool trim = true, bool extrude = false);
  bool empty() const { return items_.empty(); }

  // Packs and writes <dir>/<base>.png and <dir>/<base>.xml. Returns false with *error when
  // the frames do not fit into kMaxSize or a file cannot be written.
  bool Write(const std::string& dir, const std::string& base, std::string* error);

  const std::vector<PlacedFrame>& placed() const { return placed_; }
  // The packed sheet (valid after Write).
  cairo_surface_t* sheet() const { return sheet_.get(); }

 private:
  struct Item {
    std::string name;
    Surface image;
    bool trim, extrude;
    int cx = 0, cy = 0, cw = 0, ch = 0;  // visible box inside image
  };
  bool Pack(int width, int* height);
  std::vector<Item> items_;
  std::vector<PlacedFrame> placed_;
  Surface sheet_;
};

// The name of frame i of an animation: the prefix and four digits ("idle0003"); sheets group
// frames into animations by the name without its trailing digits.
std::string FrameName(const std::string& prefix, int index);

// Escapes &, <, >, " for an XML attribute.
std::string XmlEscape(const std::string& s);

}  // namespace art

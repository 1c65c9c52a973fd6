// Fonts: the UI's TrueType fonts (DejaVu Sans, regular and bold, which cover Vietnamese),
// opened once per pixel size and outline width and kept until the library goes. Each file is
// read from the disk once, when its first size is asked for; every size is opened from those
// bytes. A font file that cannot be opened is logged once; Get then answers null and text
// draws nothing.
// Main thread only. SDL_ttf must be initialised (the UI system does it when nobody has).
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace engine::ui {

class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  FontLibrary(std::filesystem::path regular = kRegularPath, std::filesystem::path bold = kBoldPath);

  /// The font at `pixelSize` (clamped to 1..512), with a glyph outline of `outline` pixels;
  /// null when the file cannot be opened.
  TTF_Font* Get(bool bold, int pixelSize, int outline = 0);

  std::size_t openCount() const { return fonts_.size(); }

 private:
  struct Closer {
    void operator()(TTF_Font* f) const { if (f) TTF_CloseFont(f); }
  };
  std::filesystem::path paths_[2];
  std::vector<uint8_t> bytes_[2];  // the files' bytes, read at the first Get (fonts read from them)
  std::map<std::tuple<bool, int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
  std::set<std::string> failed_;
};

}  // namespace engine::ui

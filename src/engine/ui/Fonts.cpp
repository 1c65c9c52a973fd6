/*
 * Opens fonts on demand and caches them by boldness, clamped size and outline, all over file bytes
 * that are loaded once and shared.
 */
#include "engine/ui/Fonts.h"

#include <algorithm>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace engine::ui {
FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold)
    : paths_{std::move(regular), std::move(bold)} {}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize, int outline) {
  // Clamped before the key is built, so requests for 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 64);
  const auto key = std::make_tuple(bold, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const int file = bold ? 1 : 0;
  const std::string path = paths_[file].string();
  if (failed_.count(path)) return nullptr;
  if (bytes_[file].empty()) bytes_[file] = ReadFileBytes(paths_[file]);
  SDL_RWops* rw = bytes_[file].empty() ? nullptr
                                       : SDL_RWFromConstMem(bytes_[file].data(), static_cast<int>(bytes_[file].size()));
  // The font keeps reading from bytes_ while it is open, so that buffer must not change; the 1
  // hands rw to SDL_ttf to close.
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
  if (!f) {
    Log().error("font '{}' cannot be opened ({}); text is not drawn", path, TTF_GetError());
    // One failure rules out every size of this file not yet cached.
    failed_.insert(path);
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(f));
  return f;
}

}  // namespace engine::ui

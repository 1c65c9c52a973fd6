#include "engine/ui/Fonts.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::ui {

FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold)
    : paths_{std::move(regular), std::move(bold)} {}

TTF_Font* FontLibrary::Get(bool bold, int pixelSize, int outline) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 64);
  const auto key = std::make_tuple(bold, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const std::string path = paths_[bold ? 1 : 0].string();
  if (failed_.count(path)) return nullptr;
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f) {
    Log().error("font '{}' cannot be opened ({}); text is not drawn", path, TTF_GetError());
    failed_.insert(path);
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(f));
  return f;
}

}  // namespace engine::ui

// InterfaceCut: one frame of a big sprite sheet in a small texture of its own, for an interface
// image that shows that frame alone (a picker's cell, a week's figure), drawn upright exactly as
// the interface draws the frame from the whole sheet, so a screen shows it without decoding or
// holding the sheet.
//
// The sheet may load scaled (its folder's scale, TextureCache::DrawAtScale), and an upright
// interface copy takes whole pixels of the texture (the frame's rectangle mapped onto the
// texture's pixels and rounded) into a box fitted to the frame's shape. The cut is a crop of the
// picture (PictureCrop) whose pixels are those of the whole picture at that scale; its edges are
// picked where they fall close to that scale's pixel grid, and its sprite's rectangle is set so
// that the copy rounds to the same pixels of the sheet and keeps the frame's width to height.
// Turned or world-space draws are not held to the same pixels (SpriteSheet::CutFrame is, for a
// picture drawn at its own size).
//
// The name depends only on the picture's size and the cache's folder scales, so it can be
// fetched ahead on a worker; the sprite needs the texture. Main thread only (CutForInterface).
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

class TextureCache;

/// The texture name of the cut of entry `e` of picture `texturePath` (a PNG under `cache`'s
/// roots); empty when the picture's size does not read or `e` has no size inside it.
std::string InterfaceCutName(const TextureCache& cache, const std::string& texturePath, const SheetEntry& e);

/// The sprite of entry `e` on its cut, its pivot and size in units as the sheet gives them
/// under `options`; null (logged) when the cut cannot be made or does not load.
SpritePtr CutForInterface(TextureCache& cache, const std::string& texturePath, const SheetEntry& e,
                          SheetOptions options = {});

}  // namespace engine

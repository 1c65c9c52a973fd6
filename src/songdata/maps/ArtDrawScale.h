// ArtDrawScale: how large the biggest installed pictures are ever drawn, as a share of their
// own size on a window of kReferenceHeight pixels, so the texture cache loads them scaled to
// it (TextureCache::DrawAtScale): the character sheets, the stage layers and the interface
// pictures are painted for a screen twice the default window's, and even the battle camera's
// closest zoom shows them under their size. A taller window raises the share (up to the whole
// picture). A character drawn as a background dancer (stage dressing) takes the dressing's scale,
// the same sheet singing its own. TEMPO_CLASH_FULL_TEXTURES=1 loads every picture whole (to compare looks and memory).
// The first screen's pictures decode before the window opens, at the scales of the window asked
// for (ArtScalesForWindow); the cache lets go of those the opened window needs at another.
// Main thread only.
#pragma once

#include "engine/render/FolderScales.h"

namespace engine {
class TextureCache;
}

namespace game {

/// The use of art drawn as stage dressing (engine::UseName): background dancers are character
/// sheets drawn at under half their singers' size, so their pictures load at a scale of their own.
inline constexpr const char* kDressingArtUse = "dressing";

/// The scales of the art folders on a window `outputHeight` pixels high (none when it has no
/// size, or when the environment asks for whole pictures).
engine::FolderScales ArtScalesForWindow(int outputHeight);
/// Sets those scales in `textures`.
void ScaleArtToWindow(engine::TextureCache& textures, int outputHeight);

}  // namespace game

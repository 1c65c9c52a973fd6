// ArtDrawScale: how large the biggest installed pictures are ever drawn, as a share of their
// own size on a window of kReferenceHeight pixels, so the texture cache loads them scaled to
// it (TextureCache::DrawAtScale): the character sheets and the stage layers are painted for a
// screen twice the default window's, and even the battle camera's closest zoom shows them
// under their size. A taller window raises the share (up to the whole picture).
// TEMPO_CLASH_FULL_TEXTURES=1 loads every picture whole (to compare looks and memory).
// Main thread only.
#pragma once

namespace engine {
class TextureCache;
}

namespace game {

/// Sets the scale of the art folders in `textures` for a window `outputHeight` pixels high.
void ScaleArtToWindow(engine::TextureCache& textures, int outputHeight);

}  // namespace game

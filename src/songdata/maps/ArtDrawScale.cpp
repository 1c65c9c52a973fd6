#include "songdata/maps/ArtDrawScale.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

namespace game {
namespace {

constexpr int kReferenceHeight = 960;

struct ArtFolder {
  const char* folder;
  float share;  // the largest share of its size a picture is drawn at on the reference window
};

// The largest drawn shares measured on the reference window over the battles of several maps
// and a walk through the menus: 0.69 for a character sheet (the battle's closest zoom), 0.9
// for a stage layer. Characters get a margin; the stage layers are drawn at that share all
// through a battle, so they load at just it (a texel a pixel).
constexpr ArtFolder kFolders[] = {
    {"chars/", 0.75f},
    {"stages/", 0.9f},
};

}  // namespace

void ScaleArtToWindow(engine::TextureCache& textures, int outputHeight) {
  if (const char* full = SDL_getenv("TEMPO_CLASH_FULL_TEXTURES"); full && std::strcmp(full, "0") != 0 && *full) {
    engine::Log().info("art: every picture loads whole (TEMPO_CLASH_FULL_TEXTURES)");
    return;
  }
  if (outputHeight <= 0) return;
  for (const ArtFolder& f : kFolders) {
    const float scale = std::min(1.0f, f.share * static_cast<float>(outputHeight) / kReferenceHeight);
    textures.DrawAtScale(f.folder, scale);
    engine::Log().debug("art: pictures under {}/ load at {:.2f} of their size", f.folder, scale);
  }
}

}  // namespace game

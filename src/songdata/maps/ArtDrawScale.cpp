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
  const char* folder;  // a folder ("chars/") or one picture
  float share;  // the largest share of its size a picture is drawn at on the reference window
  const char* use = "";  // only for pictures named for this use
};

// The largest drawn shares measured on the reference window over the battles of several maps
// (the camera's beat pulses included) and a walk through the menus: 0.84 for the two singers'
// character sheets, 0.72 for the partner's (always "pippa", beside the stage), 0.39 for the
// background dancers' (the dressing draws them at 0.42 of a unit where the singers stand at
// 0.9), 0.94 for a stage layer at the top of a pulse and 0.9 the rest of the time. The sheets
// load at their share (a texel a pixel at the largest); the stage layers at their resting
// share, the pulses magnifying them by 4 % at most for a moment. The full-screen pictures of the interface are painted for a
// screen twice the reference's and always cover it: half. The mode tiles' sheet is drawn at
// 0.17 at most: a quarter. The interface kit is not here (some of its pieces are drawn at twice
// their size), nor is anything drawn near its size.
constexpr ArtFolder kFolders[] = {
    {"chars/", 0.85f},
    {"chars/pippa.png", 0.75f},
    {"chars/", 0.4f, kDressingArtUse},
    {"stages/", 0.9f},
    {"ui/loading.png", 0.5f},
    {"ui/home_background.png", 0.5f},
    {"ui/menu_background.png", 0.5f},
    {"ui/modes.png", 0.25f},
};

}  // namespace

engine::FolderScales ArtScalesForWindow(int outputHeight) {
  engine::FolderScales scales;
  if (const char* full = SDL_getenv("TEMPO_CLASH_FULL_TEXTURES"); full && std::strcmp(full, "0") != 0 && *full)
    return scales;
  if (outputHeight <= 0) return scales;
  for (const ArtFolder& f : kFolders)
    scales.Set(f.folder, std::min(1.0f, f.share * static_cast<float>(outputHeight) / kReferenceHeight), f.use);
  return scales;
}

void ScaleArtToWindow(engine::TextureCache& textures, int outputHeight) {
  const engine::FolderScales scales = ArtScalesForWindow(outputHeight);
  if (scales.empty() && outputHeight > 0) engine::Log().info("art: every picture loads whole (TEMPO_CLASH_FULL_TEXTURES)");
  for (const ArtFolder& f : kFolders) {
    const float scale = scales.For(engine::UseName(f.folder, f.use));
    textures.DrawAtScale(f.folder, scale, f.use);
    engine::Log().debug("art: pictures under {}{}{} load at {:.2f} of their size", f.folder, *f.use ? " for " : "", f.use, scale);
  }
}

}  // namespace game

/*
 * Looks pictures up by name in a sheet that is loaded on demand and shared between calls through
 * function statics.
 */
#include "modes/action/ball/world/BallArt.h"

#include <optional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"

namespace game::ball {

engine::SpritePtr BallArt::Find(std::string_view name) {
  // Returns before tried is set, so a call made too early does not use up the single load attempt.
  if (!engine::RenderSystem::Exists() || name.empty()) return nullptr;
  static std::optional<engine::SpriteSheet> sheet;
  static bool tried = false;
  static std::set<std::string, std::less<>> missing;
  if (!tried) {
    tried = true;
    engine::SheetOptions options;
    options.pivot = {0.5f, 0.5f};
    auto loaded = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "modes/ball.png", "modes/ball.xml", options);
    if (loaded) sheet = std::move(*loaded);
    else engine::Log().error("ball art: the sheet modes/ball cannot be read");
  }
  engine::SpritePtr found = sheet ? sheet->Find(name) : nullptr;
  // emplace reports true just for a new name; a failed sheet stays quiet here, having logged its
  // own error.
  if (!found && sheet && missing.emplace(name).second) engine::Log().warn("ball art: no picture '{}'", name);
  return found;
}

}  // namespace game::ball

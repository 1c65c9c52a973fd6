// AchievementIcons: the pictures the progression content names by sprite name - a picture
// `name`.png ("achievements/unlock_mode_icon"), or the frame after the last "/" of the sheet
// named by the part before it ("progression/badges/badge_song": frame "badge_song" of
// "progression/badges.png" and ".xml"). Null without a renderer (headless tests) or for a name
// that resolves to nothing (logged once per name). Pictures are shared while anything holds
// them. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace game {

struct AchievementIcons {
  static engine::SpritePtr Load(std::string_view name);
  /// The picture file Load reads for `name` (the picture, or its sheet's picture), to fetch it
  /// ahead; empty without a renderer or when the name resolves to nothing.
  static std::string PictureOf(std::string_view name);
};

}  // namespace game

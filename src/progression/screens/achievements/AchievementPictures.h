// AchievementPictures: the two pictures a row of the achievement list or of the notification
// stack shows. The badge is the achievement's icon, or the default badge when the icon it
// names cannot be read (logged once per achievement); without a renderer (headless) there
// is no picture at all and nothing is logged. The character face shows only while the
// achievement uses one (UseAvatarAchievementFilter). Main thread only.
#pragma once

#include "engine/render/Sprite.h"
#include "progression/achievements/IAchievement.h"

namespace engine::ui {
class Image;
}

namespace game {

struct AchievementPictures {
  static constexpr const char* kDefaultBadge = "achievements/unlock_mode_icon";

  static engine::SpritePtr Badge(const IAchievement& achievement);
  /// The badge on `image` (kept see-through while there is no picture).
  static void ShowBadge(const IAchievement& achievement, engine::ui::Image* image);
  /// `image`'s object shown exactly when the achievement uses a face, with that face.
  static void ShowFace(const IAchievement& achievement, engine::ui::Image* image);
};

}  // namespace game

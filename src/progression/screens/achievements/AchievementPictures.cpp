/*
 * Chooses the pictures for an achievement and puts them on images. ShowBadge and ShowFace both end
 * in Put, which pairs the sprite with a matching colour, so an image reused for another
 * achievement never keeps the old picture.
 */
#include "progression/screens/achievements/AchievementPictures.h"

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "progression/achievements/AchievementIcons.h"

namespace game {

namespace {

void Put(engine::ui::Image& image, engine::SpritePtr sprite) {
  // The colour is set first because the move below empties `sprite`. Alpha 0 hides the image when
  // there is no sprite.
  image.SetColor(sprite ? engine::Color::white() : engine::Color{1, 1, 1, 0});
  image.sprite = std::move(sprite);
}

}  // namespace

engine::SpritePtr AchievementPictures::Badge(const IAchievement& achievement) {
  if (engine::SpritePtr own = achievement.Icon()) return own;
  if (!engine::RenderSystem::Exists()) return nullptr;
  // Kept for the whole run, so a list that is refilled many times does not repeat the warning for
  // the same id.
  static std::set<std::string, std::less<>> told;
  if (told.insert(achievement.Id()).second)
    engine::Log().warn("Achievements: {} has no icon to show; the default badge stands in", achievement.Id());
  return AchievementIcons::Load(kDefaultBadge);
}

void AchievementPictures::ShowBadge(const IAchievement& achievement, engine::ui::Image* image) {
  if (image) Put(*image, Badge(achievement));
}

void AchievementPictures::ShowFace(const IAchievement& achievement, engine::ui::Image* image) {
  if (!image) return;
  const bool face = achievement.UseAvatarAchievementFilter();
  // Switching the whole object off also covers an image that showed a face before.
  image->gameObject().SetActive(face);
  if (face) Put(*image, achievement.SecondaryIcon());
}

}  // namespace game

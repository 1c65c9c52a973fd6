// Food and FoodList: what a won plate serves in the food mode. A Food is a value: every
// plate keeps its own copy, so the health written into one plate's food never reaches
// another plate that shows the same kind. `health` is set when the plate's song is loaded
// (FoodHealth); `weight` is carried for the content but read by nothing; `color` is matched
// against the opponent's health-bar colour (ClosestColor). FoodList is the content's list of
// foods ("modes/food-list.json"); the table's default foods are a setting of the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

struct Food {
  engine::SpritePtr foodImage;
  int health = 0;
  float weight = 1;
  engine::Color color = engine::Color::white();
  /// The frame of "modes/food" the picture comes from ("food_burger"); for logs and tests.
  std::string name;
};

struct FoodList {
  std::vector<Food> list;
};

}  // namespace game

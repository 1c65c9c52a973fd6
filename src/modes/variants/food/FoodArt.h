// FoodArt: the food table's pictures, the sheet "modes/food" (foods "food_<kind>", the plate
// "disk", its cover "disk_cover", the "table" and the frame animations "enter", "eat" and
// "end"), and the table's default foods, read from "modes/food-list.json":
//   {"foods": [{"food": "food_burger", "weight": 1, "color": "#E8893A"}, ...]}
// Without a renderer or without the files every picture is none and the list is empty
// (logged once per missing file); the table still plays. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteSheet.h"
#include "modes/variants/food/Food.h"

namespace game {

class FoodArt {
 public:
  static constexpr float kFrameSeconds = 1.0f / 12;
  /// The sheet's picture.
  static constexpr const char* kPicture = "modes/food.png";

  static FoodArt Load();
  engine::SpritePtr Find(std::string_view frame) const;
  std::vector<engine::SpritePtr> Animation(std::string_view prefix) const;
  /// The list's foods with their pictures; a food whose picture is missing is left out.
  std::vector<Food> DefaultFoods() const;
  /// The list from its text: entries without a food name are skipped, a missing weight is 1,
  /// a missing or unreadable colour is white. Empty for text that is not such a list.
  static FoodList ParseFoodList(std::string_view json);

 private:
  std::optional<engine::SpriteSheet> sheet_;
  FoodList list_;
};

}  // namespace game

/*
 * Loads the food table's sprite sheet and its default food list, and joins the two on request.
 * Load reads them independently, so a missing sheet does not stop the list from being read.
 * Parsing keeps only names, weights and colours; DefaultFoods looks the pictures up by name later,
 * so a food can be in the list and still be absent from its result.
 */
#include "modes/variants/food/FoodArt.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "platform/files/DataFolders.h"

namespace game {
namespace {

constexpr const char* kListPath = "modes/food-list.json";

// Takes a hash sign and six digits, so "#E8893A" becomes 0xE8893A. Text of another length or
// without the hash is white, and so is text where std::stoul finds no number and throws.
engine::Color ParseColor(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return engine::Color::white();
  try {
    return engine::Color::fromHex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
  } catch (const std::exception&) {
    return engine::Color::white();
  }
}

}  // namespace

FoodArt FoodArt::Load() {
  FoodArt art;
  if (engine::RenderSystem::Exists()) {
    engine::SheetOptions options;
    options.pivot = {0.5f, 0.5f};
    auto loaded = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), kPicture, "modes/food.xml", options);
    if (loaded) art.sheet_ = std::move(*loaded);
    else engine::Log().warn("Food: the table's pictures (modes/food) are missing");
  }
  std::ifstream in(platform::InstalledAssetsFolder() / kListPath);
  if (!in) {
    engine::Log().warn("Food: no default food list ({})", kListPath);
    return art;
  }
  std::stringstream text;
  text << in.rdbuf();
  art.list_ = ParseFoodList(text.str());
  return art;
}

engine::SpritePtr FoodArt::Find(std::string_view frame) const { return sheet_ ? sheet_->Find(frame) : nullptr; }

std::vector<engine::SpritePtr> FoodArt::Animation(std::string_view prefix) const {
  return sheet_ ? sheet_->Animation(prefix) : std::vector<engine::SpritePtr>{};
}

std::vector<Food> FoodArt::DefaultFoods() const {
  std::vector<Food> foods;
  // Each food is copied, so setting its picture and moving it out leaves the stored list intact
  // for the next call.
  for (Food f : list_.list) {
    f.foodImage = Find(f.name);
    if (f.foodImage) foods.push_back(std::move(f));
  }
  return foods;
}

FoodList FoodArt::ParseFoodList(std::string_view json) {
  FoodList list;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so fails the next check.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("foods") || !doc["foods"].is_array()) return list;
  for (const nlohmann::json& entry : doc["foods"]) {
    // The type is checked before the value is read, because get throws on a mismatch; one bad
    // entry is skipped and the rest still load.
    if (!entry.is_object() || !entry.contains("food") || !entry["food"].is_string()) continue;
    Food f;
    f.name = entry["food"].get<std::string>();
    // A weight of the wrong type is treated like a missing one, so the default in Food stands.
    if (entry.contains("weight") && entry["weight"].is_number()) f.weight = entry["weight"].get<float>();
    if (entry.contains("color") && entry["color"].is_string()) f.color = ParseColor(entry["color"].get<std::string>());
    list.list.push_back(std::move(f));
  }
  return list;
}

}  // namespace game

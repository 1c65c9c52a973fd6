// The lucky items of the lane battles: the item templates ("LuckyItems/LuckyStar",
// "LuckyItems/LuckyStarBoost", drawn from "modes/lucky"), and a "LuckyItems" object - the
// manager with one controller per lucky-item info of the progression content - added to every
// lane-battle scene when it has loaded.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "progression/boosts/LuckyItemInfo.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class LuckyItemManager;

/// The lane-battle scenes that carry lucky items.
bool IsLuckyItemScene(std::string_view scene);

/// Registers the item templates (idempotent).
void RegisterLuckyItemTemplates(engine::Engine& engine);

/// Builds the "LuckyItems" object in the active scene: the manager and one controller per
/// info (a missing kind is logged once per build and gets no controller).
LuckyItemManager& CreateLuckyItems(const std::vector<LuckyItemInfo>& infos);

/// Keeps the scene hook alive: adds the lucky items to every lucky-item scene loaded while it
/// lives.
class LuckyItemsHook {
 public:
  explicit LuckyItemsHook(engine::Engine& engine);

 private:
  engine::Connection loaded_;
};

}  // namespace game

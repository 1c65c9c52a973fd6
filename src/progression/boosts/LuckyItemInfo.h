// LuckyItemInfo: one kind of lucky item of a lane battle, as "lucky_items.json" describes it
// (how many may appear, how likely, how long they last and what they give while active).
#pragma once

#include <string>

#include "frame/views/Boosts.h"

namespace game {

struct LuckyItemInfo {
  LuckyItemType type = LuckyItemType::LuckyStar;
  int numberItemMax = -1;     // items its controller may make while the scene lives; -1: no limit
  int probabilityActive = 0;  // percent chance that a request makes an item
  float timeActivating = 0;   // seconds an item stays active once tapped
  std::string itemPrefab;     // template name of the item
  float scoreBoostRate = 0;   // added to the score factor while active
  bool isNotLoseHpWhenTouchWrong = false;
  bool isNotLoseHPWhenMissNote = false;
  // Falling stars only: the health thresholds (percent) of the star chance, and the beats
  // between lane changes.
  int percentHp1 = 50;
  int percentHp2 = 20;
  int numBpmChangeLane = 4;
};

}  // namespace game

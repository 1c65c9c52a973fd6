// WeekInfo: what a week's header or strip item shows of one story week, taken from the first
// song of the week in the level state's list: its number and id, the singer as the week's
// name, and the icons of the two characters (null when the song names none). A plain record:
// the free-play header row and the story week strip fill and read it alike.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace game {

struct WeekInfo {
  int week = 0;
  std::string weekId;
  std::string weekName;
  engine::SpritePtr iconMyPlayer;
  engine::SpritePtr iconOP;
};

}  // namespace game

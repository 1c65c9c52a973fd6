// EventData: the live event a live-event catalogue describes (its id, name, weeks and week
// rewards). Plain data read with the catalogue; the event screens give it behaviour.
#pragma once

#include <string>
#include <vector>

#include "frame/views/GameModes.h"

namespace game {

enum class EventRewardType { MyCharacter = 0, Partner = 1, OpponentCharacter = 2, ArrowTheme = 3 };

/// One week of an event: its number from 0, its name and the difficulty it is played at.
struct EventWeekSetting {
  int index = 0;
  std::string weekName;
  DifficultMode hardMode = DifficultMode::normal;
};

/// What finishing week `weekIndex` grants.
struct EventReward {
  int weekIndex = 0;
  EventRewardType rewardType = EventRewardType::MyCharacter;
  std::string rewardId;
  std::string rewardName;
  std::string rewardIcon;  // sprite resource name; empty when none
  int number = 1;
};

struct EventData {
  std::string eventId;  // also the event scene's name and the prefix of its preference keys
  std::string eventName;
  std::vector<EventReward> listEventReward;
  std::vector<EventWeekSetting> listWeekSetting;
};

}  // namespace game

// Remote switches read by name: each member carries its remote key as its description.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "frame/util/EnumDescription.h"

namespace game {

// Code names a switch by member, and the table below gives its key. A new member needs a row there
// as well, and the array size of 11 has to grow with it.
enum class RemoteSwitch {
  DEFAULT = 0,
  NOTE_UP_MODE = 1,
  TWO_JAMBER_MODE = 2,
  CHALLENGE_MODE = 3,
  GLIMBER_MODE = 4,
  SHOOTING_GAME_MODE = 5,
  CHARACTER_TEST_MODE = 6,
  LUCKY_STAR_BOOST_ITEM = 7,
  IS_CALL_API_REQUEST = 8,
  FOOD_MODE = 9,
  CHARACTER_TEST_MODE2 = 10,
};

namespace detail {
// Rows are matched by the enum value they carry. Too many rows fail to compile, but too few would
// leave value-initialised pairs at the end, each reading as DEFAULT with an empty key.
inline constexpr std::array<std::pair<RemoteSwitch, std::string_view>, 11> kRemoteSwitchKeys{{
    {RemoteSwitch::DEFAULT, "ODEFAULT"},
    {RemoteSwitch::NOTE_UP_MODE, "ONOTEUP"},
    {RemoteSwitch::TWO_JAMBER_MODE, "OTWOJB"},
    {RemoteSwitch::CHALLENGE_MODE, "OCHALLEGE"},
    {RemoteSwitch::GLIMBER_MODE, "OGLIMBER"},
    {RemoteSwitch::SHOOTING_GAME_MODE, "OSHOOTINGG"},
    {RemoteSwitch::CHARACTER_TEST_MODE, "OCHARTEST"},
    {RemoteSwitch::LUCKY_STAR_BOOST_ITEM, "OLSBT"},
    {RemoteSwitch::IS_CALL_API_REQUEST, "ISCLLAPI"},
    {RemoteSwitch::FOOD_MODE, "FOOD_MODE"},
    {RemoteSwitch::CHARACTER_TEST_MODE2, "OCHARTEST2"},
}};
}  // namespace detail

template <>
struct EnumDescriptions<RemoteSwitch> {
  // Only a view: the array it points to has static storage, so the span stays valid for the whole
  // run.
  static constexpr std::span<const std::pair<RemoteSwitch, std::string_view>> table{detail::kRemoteSwitchKeys};
};

}  // namespace game

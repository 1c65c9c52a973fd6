// The names the player reads for the game modes (EnumDescription of a GameMode). Include this
// wherever a mode's description is asked, so every caller sees the same table.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "frame/util/EnumDescription.h"
#include "frame/views/GameModes.h"

namespace game {

namespace detail {
inline constexpr std::array<std::pair<GameMode, std::string_view>, kGameModeCount> kGameModeDescriptions{{
    {GameMode::FreePlay, "Free Play"},
    {GameMode::StoryMode, "Story"},
    {GameMode::EventMode, "Event"},
    {GameMode::Challenge, "Challenge"},
    {GameMode::GlimberFreePlay, "Glimber"},
    {GameMode::FreePlayShottingGame, "Shooting"},
    {GameMode::CharacterTest, "Character Test"},
    {GameMode::FreePlayNoteUp, "Note Up"},
    {GameMode::StoryModeNoteUp, "Story Note Up"},
    {GameMode::TwoJamber, "Two Jamber"},
    {GameMode::Food, "Food"},
    {GameMode::CharacterTestV2, "Character Test V2"},
}};
}  // namespace detail

template <>
struct EnumDescriptions<GameMode> {
  static constexpr std::span<const std::pair<GameMode, std::string_view>> table{detail::kGameModeDescriptions};
};

}  // namespace game

// The side choice of a song row: "Play as" and two character chips, the song's usual side
// (character 1) and the opponent's (character 2). Each chip is a button with the character's
// picture; the chosen one sits on a lit frame, and character 2 carries the ad lock while it is
// locked for the song. The chips drive a SwapCharacterSelect on the band's object. Main
// thread only.
#pragma once

namespace engine::ui {
class RectTransform;
}

namespace game {

class SwapCharacterSelect;

namespace screens {

class ScreenArt;

/// Height of the band the choice is drawn for (canvas units).
inline constexpr float kSideChoiceHeight = 56;

/// Builds the choice into `band` (at least 250 x kSideChoiceHeight) and returns its
/// component; the caller shows a song with SwapCharacterSelect::Init.
SwapCharacterSelect& MakeSideChoice(engine::ui::RectTransform& band, const ScreenArt& art);

}  // namespace screens
}  // namespace game

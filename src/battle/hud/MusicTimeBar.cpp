/*
 * Turns the battle's music time into a slider position and two texts. Each frame Update finds the
 * battle, takes a clip length from the player or else from the music controller, and lets
 * ReadTimeBar do the arithmetic before writing the results to the widgets that exist.
 */
#include "battle/hud/MusicTimeBar.h"

#include <fmt/format.h>

#include "battle/controller/GameController.h"
#include "battle/hud/HudRules.h"
#include "battle/music/MusicController.h"
#include "battle/music/MusicPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/util/MiscUtils.h"

namespace game {

GameController* MusicTimeBar::Battle() const {
  if (GameController* c = controller.get()) return c;
  return GameController::THIS.get();
}

void MusicTimeBar::Start() {
  // Set without notifying, so the slider's listeners do not take the bar's own movement for a
  // change made by the player.
  if (auto* slider = sliderTime.get()) slider->SetValueWithoutNotify(0);
  if (auto* left = txtTimeLeft.get()) left->SetText("00:00");
  if (auto* played = txtTime.get()) played->gameObject().SetActive(engine::Engine::Get().platform().isEditor);
  if (auto* skip = buttonSkipTime.get()) skip->gameObject().SetActive(false);
}

void MusicTimeBar::Update() {
  GameController* battle = Battle();
  if (!battle || !battle->isPlaying()) return;
  MusicController* music = battle->musicController.get();
  MusicPlayer* player = music ? music->musicPlayer.get() : nullptr;
  // The clip's presence is its length: IsAudioLoaded turns false again once a song with a
  // voice track has finished loading.
  // A clock without audio (the character test) gives its own length.
  const double clipLength = player && player->GetLength() > 0 ? player->GetLength() : music ? music->GetTotalTimePlay() : 0;
  // Written as a negated comparison so that a NaN length is turned away along with zero and
  // negative ones.
  if (!(clipLength > 0)) return;
  const Song& song = music->currentSong;
  const TimeBarReading reading = ReadTimeBar(music->GetCurrentTimePlay(), song.startTime, song.endTime, clipLength);
  if (auto* left = txtTimeLeft.get()) {
    std::string text = reading.secondsLeft > 0 ? MiscUtils::FormatClock(reading.secondsLeft) : "00:00";
    // The whole seconds change far less often than frames pass, so the text is set only when it
    // differs from what is shown.
    if (text != left->text()) left->SetText(std::move(text));
  }
  // Start decides whether this text is active; while it is off, the formatting is skipped too.
  if (auto* played = txtTime.get(); played && played->gameObject().activeSelf())
    played->SetText(fmt::format("{:.1f}", reading.elapsed));
  if (auto* slider = sliderTime.get()) slider->SetValueWithoutNotify(reading.slider);
}

void MusicTimeBar::OnBtnSkipTimeClick() {
  GameController* battle = Battle();
  MusicController* music = battle ? battle->musicController.get() : nullptr;
  // The widgets are not touched here: the next Update that gets past its checks reads the new time
  // and moves the bar.
  if (music) music->SetTimePlayMusic(music->GetCurrentTimePlay() + timeSkip);
}

}  // namespace game

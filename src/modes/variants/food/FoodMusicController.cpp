/*
 * Chooses which part of a freshly loaded song is played and writes it to currentSong before the
 * base's step runs, or reports a clip without a usable length to the music's owner.
 */
#include "modes/variants/food/FoodMusicController.h"

#include <fmt/format.h>

#include "battle/music/MusicOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "modes/variants/food/FoodRules.h"

namespace game {

void FoodMusicController::OnSongAudioLoaded() {
  const MusicPlayer* player = musicPlayer.get();
  const double length = player ? player->GetLength() : 0.0;
  // Written as a negation so that a NaN length fails too, along with a missing player, which
  // counts as 0.
  if (!(length > 0)) {
    canStartGame = false;
    if (MusicOwner* o = owner()) o->OnSongAudioLoadFailed(fmt::format("the audio is {} s long", length));
    return;
  }
  const double window = GameConfig::foodSongWindow;
  const double from = engine::Rng().Range(0.0f, static_cast<float>(LatestWindowStart(length, window)));
  const SongWindow w = PickSongWindow(*this, length, window, from);
  currentSong.startTime = static_cast<float>(w.start);
  currentSong.endTime = static_cast<float>(w.end);
  engine::Log().info("Food: window {:.2f} s to {:.2f} s of {:.2f} s", w.start, w.end, length);
  MusicController::OnSongAudioLoaded();
}

}  // namespace game

// MusicVideoPlayer: a music player for a map that shows a clip of its own beside the song's
// audio. The song loads and plays as usual; the map's clip (`videoPlayer`, set by whoever
// picks this player) does not start by itself and plays and pauses with the song.
// Main thread only.
#pragma once

#include "battle/music/MusicPlayer.h"
#include "engine/core/Handle.h"
#include "engine/video/VideoPlayerComponent.h"

namespace game {

class MusicVideoPlayer : public MusicPlayer {
 public:
  engine::Handle<engine::VideoPlayerComponent> videoPlayer;

  void LoadSongAudio(SongPtr songToPlay, const MapClips* map) override;
  void Play() override;
  void Pause() override;
};

}  // namespace game

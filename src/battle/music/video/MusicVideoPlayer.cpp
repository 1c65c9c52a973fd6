/*
 * Runs the base music operation first, then passes it on to the map's clip if one is set; without
 * a clip the song plays as usual.
 */
#include "battle/music/video/MusicVideoPlayer.h"

namespace game {

void MusicVideoPlayer::LoadSongAudio(SongPtr songToPlay, const MapClips* map) {
  MusicPlayer::LoadSongAudio(std::move(songToPlay), map);
  // Keeps the clip waiting for Play, so that picture and song begin together.
  if (engine::VideoPlayerComponent* v = videoPlayer.get(); v && map) v->player.playOnAwake = false;
}

void MusicVideoPlayer::Play() {
  MusicPlayer::Play();
  if (engine::VideoPlayerComponent* v = videoPlayer.get()) v->player.Play();
}

void MusicVideoPlayer::Pause() {
  MusicPlayer::Pause();
  if (engine::VideoPlayerComponent* v = videoPlayer.get()) v->player.Pause();
}

}  // namespace game

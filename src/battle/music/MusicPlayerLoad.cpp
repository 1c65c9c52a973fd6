// The file side of MusicPlayer: finding "MusicData/<file id>.mp3" and decoding it off the main
// thread.
#include <chrono>
#include <string>
#include <system_error>

#include "battle/music/MusicPlayer.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLoad.h"
#include "engine/core/Log.h"
#include "frame/state/SongFiles.h"
#include "platform/files/DataFolders.h"

namespace game {
namespace {

bool IsFile(const std::filesystem::path& p) {
  // The error_code overload does not throw: a missing or unreadable path simply counts as no file.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

engine::Routine MusicPlayer::CompleteAfterPhysicsStep() {
  co_await engine::FixedStep{};
  OnLoadPartComplete();
}

// A lost voice track is survivable, a lost instrumental is not. In the voice case voiceFailed_
// must be set before OnLoadPartComplete, which then completes if the instrumental is in; otherwise
// the instrumental's own arrival does it.
void MusicPlayer::OnFileFailed(Track track, const std::string& what) {
  if (track == Track::Voice) {
    engine::Log().warn("music: {}; playing the instrumental alone", what);
    voiceFailed_ = true;
    OnLoadPartComplete();  // the instrumental may be in already
    return;
  }
  engine::Log().error("music: {}; the song cannot start", what);
  // Stored before the event, so listeners can read the reason and IsLoadPending is already false
  // for them.
  loadError = what;
  onLoadMusicError.Invoke();
}

// Takes the name by value because the coroutine outlives the call: the caller's local string is
// gone while this one is suspended. The same holds for the other load routines.
engine::Routine MusicPlayer::LoadClipFromFile(Track track, std::string fileId) {
  // Checked before the name becomes part of a path, so a refused name never reaches the file
  // system.
  if (!SongFiles::IsSafeName(fileId)) {
    OnFileFailed(track, "refused audio file name \"" + fileId + "\"");
    co_return;
  }
  const std::filesystem::path relative = std::filesystem::path("MusicData") / (fileId + ".mp3");
  const std::filesystem::path data = (dataFolder.empty() ? SongFiles{}.DataFolder() : dataFolder) / relative;
  const std::filesystem::path packaged =
      (packagedFolder.empty() ? platform::InstalledAssetsFolder() : packagedFolder) / relative;
  // The data folder wins when both places hold the file; the packaged path is the fallback and is
  // tested next.
  const std::filesystem::path path = IsFile(data) ? data : packaged;
  if (!IsFile(path)) {
    OnFileFailed(track, "no audio file " + data.string() + " nor " + packaged.string());
    co_return;
  }
  const int rate = engine::AudioSystem::Exists() ? engine::Audio().sampleRate() : 48000;
  // Through the audio system when there is one: it keeps an abandoned load until its worker
  // ends, so leaving the scene mid-load never waits for the decode.
  const engine::ClipLoadPtr load =
      engine::AudioSystem::Exists()
          ? engine::Audio().LoadMusicFileAsync(path, fileId)
          : engine::ClipLoad::Start(fileId, [path, fileId, rate] { return engine::DecodeAudioFile(path, fileId, rate); });
  engine::Routine finish = FinishLoad(track, load, "audio file " + path.string());
  co_await std::move(finish);
}

engine::Routine MusicPlayer::LoadClipByName(Track track, std::string resource) {
  if (!engine::AudioSystem::Exists()) {
    OnFileFailed(track, "no audio system for \"" + resource + "\"");
    co_return;
  }
  engine::Routine finish = FinishLoad(track, engine::Audio().LoadMusicAsync(resource), "audio \"" + resource + "\"");
  co_await std::move(finish);
}

engine::Routine MusicPlayer::FinishLoad(Track track, engine::ClipLoadPtr load, std::string what) {
  // The steady clock measures real time, so neither a change of the system clock nor the game's
  // own time affects the limit.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(loadTimeoutSeconds);
  const engine::Until over([load, deadline] { return load->isDone() || std::chrono::steady_clock::now() >= deadline; });
  co_await over;
  // Asks the load again, not the clock: a decode that finished just as the deadline passed still
  // counts as done.
  if (!load->isDone()) {
    OnFileFailed(track, what + " still decoding after " + std::to_string(static_cast<int>(loadTimeoutSeconds)) + " s");
    co_return;
  }
  const engine::AudioClipPtr clip = load->clip();
  // A decode can end without a usable result, so both a null clip and one with zero samples fail
  // here, with the decoder's reason when it gave one.
  if (!clip || clip->samples() == 0) {
    const std::string reason = load->error().empty() ? "no samples" : load->error();
    OnFileFailed(track, what + " unusable (" + reason + ")");
    co_return;
  }
  // The clip must be on its source before OnLoadPartComplete, because IsAudioLoaded judges the
  // load by what the sources hold.
  if (auto* source = Source(track)) source->SetClip(clip);
  // Lets Dispose take the clips off again; it leaves the sources alone while this is false.
  isLoadedFromFile = true;
  OnLoadPartComplete();
}

}  // namespace game

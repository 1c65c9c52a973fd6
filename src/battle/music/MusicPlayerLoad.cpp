// The file side of MusicPlayer: finding "MusicData/<file id>.mp3" and decoding it off the main
// thread.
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
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

engine::Routine MusicPlayer::CompleteAfterPhysicsStep() {
  co_await engine::FixedStep{};
  OnLoadPartComplete();
}

void MusicPlayer::OnFileFailed(Track track, const std::string& what) {
  if (track == Track::Voice) {
    engine::Log().warn("music: {}; playing the instrumental alone", what);
    voiceFailed_ = true;
    OnLoadPartComplete();  // the instrumental may be in already
    return;
  }
  engine::Log().error("music: {}; the song cannot start", what);
  loadError = what;
  onLoadMusicError.Invoke();
}

engine::Routine MusicPlayer::LoadClipFromFile(Track track, std::string fileId) {
  if (!SongFiles::IsSafeName(fileId)) {
    OnFileFailed(track, "refused audio file name \"" + fileId + "\"");
    co_return;
  }
  const std::filesystem::path relative = std::filesystem::path("MusicData") / (fileId + ".mp3");
  const std::filesystem::path data = (dataFolder.empty() ? SongFiles{}.DataFolder() : dataFolder) / relative;
  const std::filesystem::path packaged =
      (packagedFolder.empty() ? platform::InstalledAssetsFolder() : packagedFolder) / relative;
  const std::filesystem::path path = IsFile(data) ? data : packaged;
  if (!IsFile(path)) {
    OnFileFailed(track, "no audio file " + data.string() + " nor " + packaged.string());
    co_return;
  }
  const int rate = engine::AudioSystem::Exists() ? engine::Audio().sampleRate() : 48000;
  const engine::ClipLoadPtr load = engine::ClipLoad::Start(
      fileId, [path, fileId, rate] { return engine::DecodeAudioFile(path, fileId, rate); });
  co_await load;
  const engine::AudioClipPtr clip = load->clip();
  if (!clip || clip->samples() == 0) {
    const std::string reason = load->error().empty() ? "no samples" : load->error();
    OnFileFailed(track, "audio file " + path.string() + " unusable (" + reason + ")");
    co_return;
  }
  if (auto* source = Source(track)) source->SetClip(clip);
  isLoadedFromFile = true;
  OnLoadPartComplete();
}

}  // namespace game

// GameStatic: the component itself, song presence, PlaySong and the platform calls.
#include "frame/state/GameStatic.h"

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/AlphaLoading.h"
#include "platform/device/DeviceAccess.h"

namespace game {

// The object is made on the first call and returned by reference, so assigning to the result
// changes where all later presence checks look.
SongFiles& GameStatic::Files() {
  static SongFiles files = SongFiles::Defaults();
  return files;
}

void GameStatic::Awake() { ins = this; }

// The next scene's component may wake before this one is destroyed. `ins` then already names the
// newer one, and clearing it without the test would lose it.
void GameStatic::OnDestroy() {
  if (ins.get() == this) ins.reset();
}

bool GameStatic::hasSongData(std::string_view songId) { return Files().HasSongData(songId); }
bool GameStatic::HasSongAudioFile(const Song& song) { return Files().HasSongAudioFile(song); }

namespace {

/// The fade overlay shown while a song gets ready: faded in when made, faded out when the
/// wait ends in any way (ready, given up, or the routine's host gone with its scene).
class SongWaitFade {
 public:
  static constexpr float kSeconds = 0.5f;
  SongWaitFade() {
    if (AlphaLoading* fade = AlphaLoading::Instance()) fade->StartLoading(kSeconds);
  }
  ~SongWaitFade() {
    if (AlphaLoading* fade = AlphaLoading::Existing()) fade->EndLoading(kSeconds);
  }
  // Each copy would end the fade again in its destructor, so there is one object per wait.
  SongWaitFade(const SongWaitFade&) = delete;
  SongWaitFade& operator=(const SongWaitFade&) = delete;
};

}  // namespace

engine::RoutineHandle GameStatic::PlaySong(SongPtr song, std::function<void()> onReady, std::function<void()> onFailed) {
  return StartRoutine(SongReadyRoutine(std::move(song), std::move(onReady), std::move(onFailed)));
}

engine::Routine GameStatic::SongReadyRoutine(SongPtr song, std::function<void()> onReady,
                                             std::function<void()> onFailed) {
  if (!song) {
    engine::Log().warn("PlaySong: no song");
    if (onFailed) onFailed();
    co_return;
  }
  // A song whose `hasSongData` is false needs no chart file and passes at once. The capture by
  // reference holds across waits because `song` lives in the coroutine's frame.
  const auto dataReady = [&] { return !song->hasSongData || hasSongData(song->id); };
  bool audioReady = song->IsOnline || HasSongAudioFile(*song);
  // Held by pointer so it can be released before a callback runs; if the routine is dropped while
  // waiting, destroying its frame releases it too.
  auto fade = std::make_unique<SongWaitFade>();
  // Tried once, before the loop, so a shipped song can be ready on the first pass.
  if (!audioReady) audioReady = Files().ReadBuiltInAudio(*song);

  const double start = engine::RoutineRealTime();
  // Readiness is tested before the time limit, so a song already present starts without a wait,
  // and one that arrives just as the limit passes still succeeds.
  for (;;) {
    const bool data = dataReady();
    if (data && audioReady) {
      fade.reset();
      if (onReady) onReady();
      co_return;
    }
    if (engine::RoutineRealTime() - start >= kReadyTimeout) {
      const SongFiles& files = Files();
      if (!data)
        engine::Log().warn("PlaySong: song \"{}\" not ready after {} s: chart data missing ({})", song->id,
                           kReadyTimeout, (files.DataFolder() / (song->id + ".json")).string());
      if (!audioReady)
        engine::Log().warn("PlaySong: song \"{}\" not ready after {} s: audio missing ({})", song->id, kReadyTimeout,
                           (files.DataFolder() / "MusicData" / (song->GetInstFileName() + ".mp3")).string());
      fade.reset();
      if (onFailed) onFailed();
      co_return;
    }
    co_await engine::RealSeconds(kReadyCheckInterval);
    // Only missing audio is looked up again; the chart is checked on each pass.
    if (!audioReady) audioReady = HasSongAudioFile(*song);
  }
}

// A failed sign-in leaves the flag false, so the next call tries again; after a success, calls
// return at once.
void GameStatic::ConnectToGooglePlayService() {
  if (IsConnectedGooglePlayService) return;
  platform::IDevice* device = platform::Device();
  const bool connected = device && device->SignIn();
  engine::Log().info("Connected to google play service :: {}", connected ? "True" : "False");
  IsConnectedGooglePlayService = connected;
}

void GameStatic::openStore() {
  const std::string& link = GameConfig::storePageUrl;
  if (link.empty()) {
    engine::Log().warn("openStore: no store page link");
    return;
  }
  if (!platform::IsOpenableUrl(link)) {
    engine::Log().warn("openStore: refused store page link \"{}\" (not an https address)", link);
    return;
  }
  platform::IDevice* device = platform::Device();
  if (!device) {
    engine::Log().warn("openStore: no device service");
    return;
  }
  device->OpenUrl(link);
}

}  // namespace game

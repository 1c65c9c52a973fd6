// The generated songs through the music controller and a real (clocked) mixer: load from the
// files, report ready once, hand the chart out in time order as the music passes it, tick on
// the beat, keep the voices on the instrumental's sample, pause in place and end at the limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "MusicFixture.h"
#include "frame/views/BeatLength.h"
#include "frame/views/ITickListener.h"
#include "battle/music/MusicController.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/RhythmAnalysis.h"
#include "platform/files/DataFolders.h"

namespace {

using game::MusicController;

class TickTimes : public engine::Component, public game::ITickListener {
 public:
  void Tick(int) override { times.push_back(clock ? clock->GetCurrentTimePlay() : 0); }
  std::vector<double> times;
  MusicController* clock = nullptr;
};

class GeneratedSongTest : public musictest::MusicTest {
 protected:
  void SetUp() override {
    auto loaded = game::SongData::Load(platform::InstalledAssetsFolder() / "Data" / "SongData.json");
    if (!loaded || loaded.value().listSong.empty()) GTEST_SKIP() << "generated songs not built (target assets)";
    catalogue = loaded.value();
  }
  game::SongPtr Find(bool vocal) const {
    for (const auto& s : catalogue.listSong)
      if (s->hasVocal == vocal && s->id != game::Song::TutorialId) return s;
    return nullptr;
  }
  /// Frames (and real time for the decoding threads) until `done`, at most 30 s of real time.
  template <typename Pred>
  bool WaitFor(Pred done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  game::SongData catalogue;
  musictest::ScratchFolder emptyDataFolder;
};

TEST_F(GeneratedSongTest, SongsWithAndWithoutVoicesPlayFromTheirFiles) {
  for (bool vocal : {true, false}) {
    const game::SongPtr song = Find(vocal);
    ASSERT_TRUE(song) << "the catalogue has songs with and without voices";
    SCOPED_TRACE(song->id);
    auto& o = engine::CreateObject("music");
    auto& player = o.AddComponent<game::MusicPlayer>();
    player.dataFolder = emptyDataFolder.path();
    auto& mc = o.AddComponent<MusicController>();
    mc.musicPlayer = &player;
    auto& owner = engine::CreateObject("battle").AddComponent<musictest::FakeOwner>();
    auto& ticks = engine::CreateObject("ticks").AddComponent<TickTimes>();
    ticks.clock = &mc;
    mc.Add(&ticks.gameObject());
    Step();

    mc.Init(*song, &owner);
    ASSERT_TRUE(mc.levelData);
    ASSERT_GT(mc.levelData->numNote, 0);
    ASSERT_GT(mc.bpm, 0);
    mc.LoadMusic(song);
    ASSERT_TRUE(WaitFor([&] { return !owner.starts.empty(); })) << "ready within 30 s";
    Step(10);
    EXPECT_EQ(owner.starts, std::vector<int>{1}) << "ready once";
    EXPECT_NEAR(mc.GetTotalTimePlay(), player.GetLength(), 1e-3);
    EXPECT_GT(mc.GetTotalTimePlay(), 30);

    // Four seconds of play from the start: aligned, never going back, ticking on the beat.
    engine::AudioSource& inst = player.instSource->source;
    engine::AudioSource& voice = player.voiceSource->source;
    double previous = 0;
    auto frame = [&](bool seeked = false) {
      Step();
      const double t = mc.GetCurrentTimePlay();
      if (!seeked) { EXPECT_GE(t, previous); }
      if (vocal) { EXPECT_EQ(voice.timeSamples(), inst.timeSamples()); }
      previous = t;
    };
    ticks.times.clear();
    mc.PlayMusic();
    for (int i = 0; i < 240; ++i) frame();
    EXPECT_NEAR(previous, 4.0, 1e-6) << "music time follows the frame clock";
    if (!vocal) { EXPECT_FALSE(voice.isPlaying()); }

    // One tick per beat of the music clock (beat 0 waits for 0.1 s of music, so the
    // spacing is measured from the next one on).
    const double beat = game::BeatLength(mc.bpm);
    std::vector<double> musicTicks;
    for (double t : ticks.times)
      if (t >= 0.1) musicTicks.push_back(t);
    ASSERT_GE(musicTicks.size(), 4u);
    for (std::size_t i = 2; i < musicTicks.size(); ++i)
      EXPECT_NEAR(musicTicks[i] - musicTicks[i - 1], beat, 1.0 / 60 + 1e-6) << "tick " << i;
    EXPECT_NEAR(static_cast<double>(musicTicks.size()), 4.0 / beat, 1.0);

    // From a second before the first note, the chart is handed out as the music passes it.
    const float first = mc.levelData->boxes.front().start_time;
    mc.SetTimePlayMusic(first - 1.0);
    frame(true);
    mc.SkipNoteToTime(mc.GetCurrentTimePlay());
    float lastStart = -1e9f;
    int handed = 0;
    for (int i = 0; i < 300; ++i) {
      const double before = previous;
      frame();
      while (const game::BoxBaseData* n = mc.GetNextNote(previous)) {
        EXPECT_LE(n->start_time, previous + 1e-9);
        EXPECT_GT(n->start_time, before - 1e-9) << "handed out on the first frame past its start";
        EXPECT_GE(n->start_time, lastStart) << "in time order";
        lastStart = n->start_time;
        ++handed;
      }
    }
    EXPECT_GT(handed, 0);

    // Pause and resume in place.
    mc.PauseMusic();
    Step();
    const double paused = mc.GetCurrentTimePlay();
    Step(30);
    EXPECT_DOUBLE_EQ(mc.GetCurrentTimePlay(), paused);
    mc.PlayMusic();
    Step(30);
    EXPECT_NEAR(mc.GetCurrentTimePlay(), paused + 0.5, 1e-6);
    if (vocal) { EXPECT_EQ(voice.timeSamples(), inst.timeSamples()); }

    // The end: two seconds before the clip ends, play on until the limit.
    const double length = player.GetLength();
    mc.SetTimePlayMusic(length - 2);
    mc.PlayMusic();
    bool ended = false;
    for (int frame = 0; frame < 180 && !ended; ++frame) {
      Step();
      ended = mc.CheckEndSong();
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(mc.CanGenerateNextNote());
    const double limit = length - 2.0 / 60 - 0.1;
    EXPECT_GE(mc.GetCurrentTimePlay(), limit - 1e-4);
    EXPECT_LT(mc.GetCurrentTimePlay(), limit + 1.0 / 60 + 1e-6);
    Step(5);
    EXPECT_FALSE(inst.isPlaying()) << "the music pauses at the end";

    mc.Dispose();
    engine::Destroy(&o);
    Step();
  }
}

// With the desktop's latency terms (0), a note meets the line at its chart time, so the
// chart times must be where the music's notes start: compare them with the onsets found in
// the first 30 s of the song's tracks.
TEST_F(GeneratedSongTest, ChartTimesSitOnTheMusicsOnsets) {
  const game::SongPtr song = Find(true);
  ASSERT_TRUE(song);
  auto& o = engine::CreateObject("music");
  auto& player = o.AddComponent<game::MusicPlayer>();
  player.dataFolder = emptyDataFolder.path();
  auto& mc = o.AddComponent<MusicController>();
  mc.musicPlayer = &player;
  auto& owner = engine::CreateObject("battle").AddComponent<musictest::FakeOwner>();
  Step();
  mc.Init(*song, &owner);
  mc.LoadMusic(song);
  ASSERT_TRUE(WaitFor([&] { return !owner.starts.empty(); }));
  std::vector<double> onsets;
  for (const engine::AudioSource* s : {&player.instSource->source, &player.voiceSource->source}) {
    const engine::AudioClipPtr clip = s->clip();
    ASSERT_TRUE(clip);
    const auto frames = std::min<int64_t>(clip->samples(), static_cast<int64_t>(clip->frequency()) * 30);
    const std::vector<float> all = clip->pcm();
    std::vector<float> head(all.begin(), all.begin() + frames * clip->channels());
    const engine::AudioClip part("head", clip->channels(), clip->frequency(), std::move(head));
    const auto found = engine::AnalyseRhythm(part).onsets;
    onsets.insert(onsets.end(), found.begin(), found.end());
  }
  std::sort(onsets.begin(), onsets.end());
  ASSERT_FALSE(onsets.empty());
  std::vector<double> gaps;
  for (const auto& n : mc.levelData->boxes) {
    if (n.start_time > 29) break;
    const auto it = std::lower_bound(onsets.begin(), onsets.end(), n.start_time);
    double best = 1e9;
    if (it != onsets.end()) best = std::min(best, std::abs(*it - n.start_time));
    if (it != onsets.begin()) best = std::min(best, std::abs(*(it - 1) - n.start_time));
    gaps.push_back(best);
  }
  ASSERT_GE(gaps.size(), 10u);
  std::sort(gaps.begin(), gaps.end());
  EXPECT_LT(gaps[gaps.size() / 2], 0.012) << "median distance from a note to the nearest onset";
}

// A song's music is long: loaded from its file or by its map's names, it plays from its file
// and the clips hold no decoded samples, while its length is the whole decode's.
TEST_F(GeneratedSongTest, ASongsMusicHoldsNoDecodedSamplesLoadedByFileOrByName) {
  const game::SongPtr song = Find(true);
  ASSERT_TRUE(song);
  audio_.resolver().SetRoot(platform::InstalledAssetsFolder());
  for (const bool byName : {false, true}) {
    SCOPED_TRACE(byName ? "by name" : "by file");
    auto& o = engine::CreateObject("music");
    auto& player = o.AddComponent<game::MusicPlayer>();
    player.dataFolder = emptyDataFolder.path();
    Step();
    game::MapClips names;
    names.musicInstName = "MusicData/" + song->GetInstFileName();
    names.musicVoiceName = "MusicData/" + song->GetVoicesFileName();
    player.LoadSongAudio(song, byName ? &names : nullptr);
    ASSERT_TRUE(WaitFor([&] { return player.isLoaded; }));
    const std::string files[] = {song->GetInstFileName(), song->GetVoicesFileName()};
    const engine::AudioSource* sources[] = {&player.instSource->source, &player.voiceSource->source};
    for (int t = 0; t < 2; ++t) {
      const engine::AudioClipPtr clip = sources[t]->clip();
      ASSERT_TRUE(clip) << files[t];
      EXPECT_EQ(clip->data16(), nullptr) << files[t];
      EXPECT_EQ(clip->data(), nullptr) << files[t];
      const auto whole = engine::DecodeAudioFile(
          platform::InstalledAssetsFolder() / "MusicData" / (files[t] + ".mp3"), "whole", audio_.sampleRate());
      ASSERT_TRUE(whole) << whole.error;
      EXPECT_EQ(clip->samples(), whole.clip->samples()) << files[t];
      EXPECT_EQ(clip->channels(), whole.clip->channels()) << files[t];
    }
    player.Dispose();
    engine::Destroy(&o);
    Step();
  }
}

}  // namespace

/*
 * Checks how the music player loads a song's instrumental and voices from files, from clips or
 * resource names given by the map, or from one chosen clip, and how it then plays, pauses, seeks
 * and unloads. The fixture counts the player's completion and error events, and most tests load,
 * let frames pass and compare those counts. Decoding runs on worker threads in real time while
 * music time follows the virtual clock, so file loads are waited for with Settle and playback is
 * measured in frames. The counts must be cleared before a second load is settled, or the wait ends
 * at once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>

#include "MusicFixture.h"
#include "engine/audio/AudioDecoder.h"
#include "battle/music/MusicPlayer.h"

namespace {

using game::MapClips;
using game::MusicPlayer;
using musictest::MakeClip;
using musictest::MakeSong;
using musictest::WriteWav;

class MusicPlayerTest : public musictest::MusicTest {
 protected:
  struct Counts {
    int completed = 0;
    int errors = 0;
  };

  // Made on first use and then kept, so several loads in one test go through the same player and
  // each event is counted by a single subscription.
  MusicPlayer& Player() {
    if (!player_) {
      player_ = &MakePlayer();
      player_->dataFolder = data_.path();
      player_->packagedFolder = packaged_.path();
      completed_ = player_->onLoadMusicCompleted.Subscribe([this] { ++counts_.completed; });
      errors_ = player_->onLoadMusicError.Subscribe([this] { ++counts_.errors; });
    }
    return *player_;
  }
  engine::AudioSource& Inst() { return Player().instSource->source; }
  engine::AudioSource& Voice() { return Player().voiceSource->source; }
  // DataFile("duet_Inst") is MusicData/duet_Inst.mp3 under the data folder; the name has to match
  // what the player builds from the song id.
  std::filesystem::path DataFile(const std::string& name) { return data_.path() / "MusicData" / (name + ".mp3"); }
  std::filesystem::path PackagedFile(const std::string& name) {
    return packaged_.path() / "MusicData" / (name + ".mp3");
  }
  /// Frames until the loads settle (a completion or an error). The files decode on a worker,
  /// so the wait is bounded in real time, not in frames: a busy machine may need many frames.
  void Settle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Running out of time is not reported here: both counts stay 0 and the caller's expectations
    // fail instead.
    while (counts_.completed + counts_.errors == 0 && std::chrono::steady_clock::now() < giveUp) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A few more frames let a late second event show up in the counts.
    Step(3);
  }

  Counts counts_;
  musictest::ScratchFolder data_;
  musictest::ScratchFolder packaged_;

 private:
  MusicPlayer* player_ = nullptr;
  // Declared after counts_, so they are destroyed before the counters their callbacks write to.
  engine::Connection completed_, errors_;
};

TEST_F(MusicPlayerTest, VocalSongFromFilesCompletesOnceWithBothClipsInPlace) {
  WriteWav(DataFile("duet_Inst"), 0.5);
  WriteWav(PackagedFile("duet_Voices"), 0.25);  // not downloaded: the packaged copy is used
  auto song = MakeSong("duet", true);
  // The cast picks the overload for map clips; null means the map has none, which sends the load
  // to the files.
  Player().LoadSongAudio(song, static_cast<const MapClips*>(nullptr));
  Settle();
  Step(10);
  EXPECT_EQ(counts_.completed, 1);
  EXPECT_EQ(counts_.errors, 0);
  ASSERT_TRUE(Inst().clip() && Voice().clip());
  // The song's length is the instrumental's 0.5 s, not the voices' 0.25 s.
  EXPECT_NEAR(Player().GetLength(), 0.5, 1e-9);
  EXPECT_NEAR(Voice().clip()->length(), 0.25, 1e-9);
  EXPECT_TRUE(Player().isLoaded);
  EXPECT_TRUE(Player().isLoadedFromFile);
}

// Whichever part arrives last completes the load, once; later reports change nothing.
TEST_F(MusicPlayerTest, CompletionComesWithTheLastPartInEitherOrder) {
  for (bool instFirst : {true, false}) {
    SCOPED_TRACE(instFirst ? "instrumental first" : "voices first");
    counts_ = {};
    MusicPlayer& p = Player();
    p.song = MakeSong("duet", true);
    // The second turn reuses the player, so the first turn's state is undone. With the old clips
    // still in place the first report would already find both parts and complete too early.
    p.isLoaded = false;
    Inst().SetClip(nullptr);
    Voice().SetClip(nullptr);
    engine::AudioSource& first = instFirst ? Inst() : Voice();
    engine::AudioSource& second = instFirst ? Voice() : Inst();
    first.SetClip(MakeClip(0.2));
    p.OnLoadPartComplete();
    EXPECT_EQ(counts_.completed, 0);
    second.SetClip(MakeClip(0.2));
    p.OnLoadPartComplete();
    p.OnLoadPartComplete();
    EXPECT_EQ(counts_.completed, 1);
    EXPECT_FALSE(p.IsAudioLoaded()) << "a reported load is not reported again";
  }
}

TEST_F(MusicPlayerTest, MapClipsCompleteOneFixedStepLater) {
  const MapClips clips{MakeClip(1, "inst"), MakeClip(1, "voice")};
  uint64_t completedAtStep = 0;
  // Notes the fixed step in which the event fires, so the delay can be checked as exactly one step
  // rather than "some frames later".
  auto c = Player().onLoadMusicCompleted.Subscribe([&] { completedAtStep = eng().fixedStepCount(); });
  Step();
  const uint64_t loadedAtStep = eng().fixedStepCount();
  Player().LoadSongAudio(MakeSong("duet", true), &clips);
  EXPECT_EQ(counts_.completed, 0);
  Step(10);
  EXPECT_EQ(counts_.completed, 1);
  EXPECT_EQ(completedAtStep, loadedAtStep + 1);
  EXPECT_EQ(Inst().clip(), clips.musicInst);
  EXPECT_EQ(Voice().clip(), clips.musicVoice);
  EXPECT_FALSE(Player().isLoadedFromFile);
}

TEST_F(MusicPlayerTest, SongWithoutVoicesNeverStartsTheVoiceSourceButSetsItsPitch) {
  // The map offers a voice clip all the same: whether voices play is decided by the song's
  // hasVocal, not by the clip being there.
  const MapClips clips{MakeClip(1), MakeClip(1)};
  Player().LoadSongAudio(MakeSong("solo", false), &clips);
  Step(5);
  ASSERT_EQ(counts_.completed, 1);
  Player().ChangePlaybackSpeed(1.5f);
  Player().Play();
  Step(5);
  EXPECT_TRUE(Inst().isPlaying());
  EXPECT_FALSE(Voice().isPlaying());
  EXPECT_FLOAT_EQ(Voice().pitch(), 1.5f);
  EXPECT_FLOAT_EQ(Inst().pitch(), 1.5f);
}

TEST_F(MusicPlayerTest, ChosenClipPlaysAloneAndTheSongLosesItsVoices) {
  auto song = MakeSong("duet", true);
  const auto clip = MakeClip(0.5, "mine");
  Player().LoadSongAudio(song, clip);
  // No frame has run yet, so a chosen clip completes inside the call, unlike map clips.
  EXPECT_EQ(counts_.completed, 1);
  EXPECT_FALSE(song->hasVocal);
  EXPECT_EQ(Inst().clip(), clip);
  EXPECT_FALSE(Player().isLoadedFromFile);
  Player().Play();
  Step(3);
  EXPECT_FALSE(Voice().isPlaying());
}

TEST_F(MusicPlayerTest, DisposeUnloadsFileClipsAndLeavesMapClips) {
  WriteWav(DataFile("duet_Inst"), 0.3);
  WriteWav(DataFile("duet_Voices"), 0.3);
  Player().LoadSongAudio(MakeSong("duet", true), static_cast<const MapClips*>(nullptr));
  Settle();
  ASSERT_EQ(counts_.completed, 1);
  // A weak pointer watches the samples without keeping them alive; a shared one would stop them
  // from ever being freed.
  std::weak_ptr<const engine::AudioClip> fileClip = Inst().clip();
  Player().Dispose();
  Step(2);
  EXPECT_FALSE(Inst().clip());
  EXPECT_FALSE(Voice().clip());
  EXPECT_TRUE(fileClip.expired()) << "the decoded samples are freed";

  const MapClips clips{MakeClip(0.3), MakeClip(0.3)};
  // The same player loads again after Dispose. This time the clips belong to the map, so Dispose
  // must leave them on the sources.
  Player().LoadSongAudio(MakeSong("duet", true), &clips);
  Step(5);
  Player().Dispose();
  EXPECT_EQ(Inst().clip(), clips.musicInst);
  EXPECT_EQ(Voice().clip(), clips.musicVoice);
}

// Scripted play, pause, seek and play: the voices sit on the instrumental's sample in every
// frame, and the music time only goes back at the seek.
TEST_F(MusicPlayerTest, VoicesStayOnTheInstrumentalsSampleThroughPauseAndSeek) {
  const MapClips clips{MakeClip(8), MakeClip(8)};
  MusicPlayer& p = Player();
  p.LoadSongAudio(MakeSong("duet", true), &clips);
  Step(3);
  ASSERT_EQ(counts_.completed, 1);

  double last = -1;
  // Runs one frame and checks both rules. The frame of a seek is excused from the comparison with
  // the last time but still sets the new starting point for it.
  auto frame = [&](bool seeked = false) {
    Step();
    EXPECT_EQ(Voice().timeSamples(), Inst().timeSamples()) << "at " << p.GetTime();
    if (!seeked) {
      EXPECT_GE(p.GetTime(), last);
    }
    last = p.GetTime();
  };
  p.Play();
  for (int i = 0; i < 40; ++i) frame();
  // One frame is 48000 / 60 = 800 whole samples, so no rounding builds up and the tolerance can be
  // finer than one sample, about 0.00002 s.
  EXPECT_NEAR(p.GetTime(), 40.0 / 60.0, 1e-6);
  p.Play();  // already playing: stays where it is
  frame();
  EXPECT_NEAR(p.GetTime(), 41.0 / 60.0, 1e-6);

  p.Pause();
  frame();
  const double paused = p.GetTime();
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_DOUBLE_EQ(p.GetTime(), paused);
  p.Play();  // resumes in place
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_NEAR(p.GetTime(), paused + 0.5, 1e-6);

  p.ChangeTime(3.3);
  frame(true);
  for (int i = 0; i < 30; ++i) frame();
  // The frame run right after the seek counts too: 1 + 30 = 31 frames past 3.3 s.
  EXPECT_NEAR(p.GetTime(), 3.3 + 31.0 / 60.0, 1e-6);
}

TEST_F(MusicPlayerTest, PositionRestsAtTheClipEndAndSeeksClamp) {
  const MapClips clips{MakeClip(1), nullptr};
  MusicPlayer& p = Player();
  p.LoadSongAudio(MakeSong("solo", false), &clips);
  Step(3);
  p.Play();
  SetFrame(0.25);
  // Eight frames of 0.25 s run well past the one-second clip.
  Step(8);
  EXPECT_DOUBLE_EQ(p.GetTime(), 1.0);
  p.Play();  // at the end: no restart
  Step(2);
  EXPECT_DOUBLE_EQ(p.GetTime(), 1.0);

  // Finite seeks are clamped to the clip, so -3 gives 0 and 99 gives 1.0. Infinity goes to 0 like
  // NaN, not to the end. The position is read without a frame in between, so a seek shows at once.
  const struct {
    double seek, expected;
  } rows[] = {{0.5, 0.5}, {-3, 0}, {99, 1.0}, {std::nan(""), 0}, {INFINITY, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.seek);
    p.ChangeTime(r.seek);
    EXPECT_NEAR(p.GetTime(), r.expected, 1e-9);
  }
}

// Every failure gives one line naming the file and what happens instead.
TEST_F(MusicPlayerTest, BadFilesReportOnceWithTheFileName) {
  struct Row {
    const char* name;
    bool vocal;
    std::function<void(const std::filesystem::path& dir)> prepare;  // dir: the data folder's MusicData
    int completed, errors;
    const char* logged;
  };
  // A song without voices is looked up as gone.mp3, one with voices as gone_Inst.mp3 and
  // gone_Voices.mp3. Missing voices alone are no error: the load completes and the instrumental
  // plays by itself.
  const Row rows[] = {
      {"no instrumental anywhere", false, [](const std::filesystem::path&) {}, 0, 1, "gone.mp3"},
      {"not audio", false,
       [](const std::filesystem::path& dir) {
         // An ofstream does not create folders, and the loop has just removed this one.
         std::filesystem::create_directories(dir);
         std::ofstream(dir / "gone.mp3") << "{\"this\": \"is text\"}";
       },
       0, 1, "gone.mp3"},
      {"no samples", false, [](const std::filesystem::path& dir) { WriteWav(dir / "gone.mp3", 0); }, 0, 1, "gone.mp3"},
      {"voices missing", true, [](const std::filesystem::path& dir) { WriteWav(dir / "gone_Inst.mp3", 0.2); }, 1, 0,
       "gone_Voices.mp3"},
      {"refused name", false, [](const std::filesystem::path&) {}, 0, 1, "refused"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh log for each row keeps the counts below free of earlier rows' lines.
    musictest::LogLines log;
    std::filesystem::remove_all(data_.path() / "MusicData");
    r.prepare(data_.path() / "MusicData");
    counts_ = {};
    // This id would lead out of the MusicData folder, so the load ends in an error, with "refused"
    // in the log.
    auto song = MakeSong(std::string(r.name) == "refused name" ? "../gone" : "gone", r.vocal);
    Player().LoadSongAudio(song, static_cast<const MapClips*>(nullptr));
    Settle();
    EXPECT_EQ(counts_.completed, r.completed);
    EXPECT_EQ(counts_.errors, r.errors);
    EXPECT_EQ(log.Count(r.logged), 1);
    EXPECT_EQ(log.Count(r.errors ? "cannot start" : "instrumental alone"), 1);
    if (r.completed) {
      Player().Play();
      Step(2);
      EXPECT_TRUE(Inst().isPlaying());
      EXPECT_FALSE(Voice().isPlaying());
    }
  }
}

}  // namespace

namespace {

/// A checksum of a clip's samples (bit for bit).
uint64_t Checksum(const engine::AudioClip& clip) {
  // Multiplying after each xor makes the order of the samples matter as well as their values;
  // unsigned overflow simply wraps.
  uint64_t h = 1469598103934665603ull;
  for (float v : clip.pcm()) {
    // The raw bits are compared, not the float values, so even 0.0 and -0.0 count as different.
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return h;
}

// The map names its audio resources: both decode on workers while frames go on, and the clips
// on the sources hold the same samples as a decode on the spot.
TEST_F(MusicPlayerTest, MapNamedClipsDecodeOnWorkersWithTheSameSamples) {
  audio_.resolver().SetRoot(packaged_.path());
  WriteWav(packaged_.path() / "MusicData" / "duet_Inst.wav", 0.5);
  WriteWav(packaged_.path() / "MusicData" / "duet_Voices.wav", 0.25);
  MapClips clips;
  // Resource names carry no extension and are relative to the resolver's root: this one finds
  // MusicData/duet_Inst.wav.
  clips.musicInstName = "MusicData/duet_Inst";
  clips.musicVoiceName = "MusicData/duet_Voices";
  Player().LoadSongAudio(MakeSong("duet", true), &clips);
  EXPECT_EQ(counts_.completed, 0);  // nothing decoded inside the call
  Settle();
  ASSERT_EQ(counts_.completed, 1);
  EXPECT_EQ(counts_.errors, 0);
  ASSERT_TRUE(Inst().clip() && Voice().clip());
  // Decoded at the same rate as the audio system, since a different rate would give other samples
  // and the checksums could not match.
  const auto direct = engine::DecodeAudioFile(packaged_.path() / "MusicData" / "duet_Inst.wav", "direct", musictest::kRate);
  ASSERT_TRUE(direct);
  EXPECT_EQ(Checksum(*Inst().clip()), Checksum(*direct.clip));
  EXPECT_NEAR(Voice().clip()->length(), 0.25, 1e-3);
}

// A named clip that does not decode ends through the error event (the battle's failure popup),
// naming the resource; a voice that fails alone leaves the instrumental playing.
TEST_F(MusicPlayerTest, MapNamedClipThatFailsReachesTheErrorEvent) {
  audio_.resolver().SetRoot(packaged_.path());
  std::filesystem::create_directories(packaged_.path() / "MusicData");
  // The text starts like a WAV header, but no sound data follows, so the file is found and the
  // decoding fails.
  std::ofstream(packaged_.path() / "MusicData" / "broken_Inst.wav") << "RIFF but not a sound";
  WriteWav(packaged_.path() / "MusicData" / "solo_Inst.wav", 0.3);
  MapClips broken;
  broken.musicInstName = "MusicData/broken_Inst";
  Player().LoadSongAudio(MakeSong("broken", false), &broken);
  Settle();
  EXPECT_EQ(counts_.errors, 1);
  EXPECT_EQ(counts_.completed, 0);
  EXPECT_NE(Player().loadError.find("broken_Inst"), std::string::npos) << Player().loadError;

  // Without this, the error from the broken song would end the next Settle at once.
  counts_ = {};
  MapClips voiceMissing;
  voiceMissing.musicInstName = "MusicData/solo_Inst";
  voiceMissing.musicVoiceName = "MusicData/solo_Voices";  // no such file
  Player().LoadSongAudio(MakeSong("solo", true), &voiceMissing);
  Settle();
  EXPECT_EQ(counts_.completed, 1);
  EXPECT_EQ(counts_.errors, 0);
  // The song still asked for voices; the failed voice load is what turns them off.
  EXPECT_FALSE(Player().UsesVoice());
}

}  // namespace

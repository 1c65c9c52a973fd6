// The audio manager against an offline mix: stored volumes, pools, music fades and the ranged
// loop, read from the samples the mixer produces.
#include <cmath>
#include <limits>

#include "AudioFixture.h"
#include "frame/audio/AudioManager2.h"
#include "frame/storage/AudioPrefsKeys.h"
#include "support/LogCapture.h"

namespace {

using audiomgrtest::AudioManagerTest;
using game::AudioManager2;
using game::AudioPrefsKeys;

// Moves the game and the offline mixer forward in step. Audio time passes only when a test
// renders, so a test that calls Step alone leaves the music where it was.
class ManagerTest : public AudioManagerTest {
 protected:
  // Looked up on each call instead of being kept, because a test may destroy the manager and go on
  // with a new one.
  AudioManager2& mgr() { return *AudioManager2::Instance(); }
  /// One frame of the game, then its share of audio (1/60 s).
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The game steps first, so volumes and seeks set in this frame are heard in the 800 samples
      // per channel rendered after it.
      Step();
      audio.Render(kRate / 60);
    }
  }
  /// Music playing at its full stored level (the fade in done).
  void StartMusic(const std::string& name = "menuTheme") {
    mgr().PlayBGMusic(name);
    // 45 frames are 0.75 s, which leaves over three seconds of the four-second themes for the test
    // itself.
    Frames(45);
  }
  static constexpr int kRate = audiomgrtest::kRate;
};

TEST_F(ManagerTest, FirstRunStoresDefaultsAndPlaysAtThem) {
  // Must come before the first mgr() call, since the manager is what stores the defaults. The -1
  // fallbacks below tell a missing key from a stored value.
  ASSERT_FALSE(prefs.HasKey(AudioPrefsKeys::MUSIC_VOLUME_KEY));
  StartMusic();
  EXPECT_FLOAT_EQ(prefs.GetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY, -1), 0.3f);
  EXPECT_FLOAT_EQ(prefs.GetFloat(AudioPrefsKeys::SFX_VOLUME_KEY, -1), 0.5f);
  EXPECT_FLOAT_EQ(prefs.GetFloat(AudioPrefsKeys::VOICES_VOLUME_KEY, -1), 0.5f);
  EXPECT_TRUE(AudioManager2::bgmISLOOP());
  EXPECT_TRUE(mgr().music().loop());
  EXPECT_NEAR(Level(), 0.5f * 0.3f, 1e-4f);
}

TEST_F(ManagerTest, ConfirmMenuSoundsAtTheStoredEffectVolume) {
  prefs.SetFloat(AudioPrefsKeys::SFX_VOLUME_KEY, 0.8f);
  // The stored 0.8 gives 0.5 × 0.8 = 0.4. A volume of -1, 0 or NaN falls back to it, 0.1 is used
  // as given (0.05), and 3.0 is held to 1, which gives 0.5.
  struct Case {
    float volume;
    float expected;  // clip level 0.5 × the source's volume
  } cases[] = {{-1, 0.4f}, {0.1f, 0.05f}, {0, 0.4f}, {3.0f, 0.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    mgr().PlaySFX("confirmMenu", "", c.volume);
    EXPECT_NEAR(Level(), c.expected, 1e-4f);
    audio.Render(kRate);  // the one-second clip ends before the next row
    Step();
  }
  EXPECT_EQ(mgr().sfxPool().size(), 1u) << "a finished source is reused";
}

TEST_F(ManagerTest, TheSeventhEffectStopsAndReusesTheFirstSource) {
  mgr().PlaySFX("confirmMenu", "", -1);
  // Puts the first source 0.1 s ahead of the five that follow, so its time shows whether it was
  // restarted.
  audio.Render(kRate / 10);
  for (int i = 0; i < 5; ++i) mgr().PlaySFX("clickText", "", -1);
  const engine::AudioSource* first = &mgr().sfxPool().front();
  EXPECT_GT(first->time(), 0.09);
  mgr().PlaySFX("clickText", "", -1);
  // 16 samples are about 0.3 ms, far below the 0.01 s limit, while a source left running would
  // still be past 0.09.
  audio.Render(16);
  EXPECT_EQ(mgr().sfxPool().size(), 6u);
  EXPECT_EQ(&mgr().sfxPool().front(), first);
  EXPECT_EQ(first->clip()->name(), mgr().LoadClip(game::AudioChannel::SFX, "clickText", "")->name());
  EXPECT_LT(first->time(), 0.01) << "restarted with the seventh effect";
  for (const auto& s : mgr().sfxPool()) EXPECT_TRUE(s.isPlaying());
}

TEST_F(ManagerTest, MissingOrBrokenClipsPlayNothingAndTakeNoSource) {
  testsupport::LogCapture log;
  mgr().PlaySFX("noSuchEffect", "", -1);
  EXPECT_TRUE(log.Contains("Not found"));
  mgr().PlaySFX("broken", "", -1);
  mgr().PlaySFX("broken", "", -1);
  EXPECT_TRUE(log.Contains("Audio/broken.wav")) << "logged with its path";
  mgr().PlayBGMusic("noSuchTheme");
  EXPECT_TRUE(log.Contains("Not found BGMusic: noSuchTheme"));
  mgr().PlayVoiceClip("noSuchLine");
  // A null clip passed directly must be ignored just like a name that cannot be loaded.
  mgr().PlaySFX(engine::AudioClipPtr{});
  EXPECT_TRUE(mgr().sfxPool().empty());
  EXPECT_TRUE(mgr().voicePool().empty());
  EXPECT_FALSE(mgr().music().isPlaying());
}

TEST_F(ManagerTest, ClipsAreDecodedOnceAndKept) {
  const auto a = mgr().LoadClip(game::AudioChannel::SFX, "confirmMenu", "");
  mgr().PlaySFX("confirmMenu", "", -1);
  ASSERT_TRUE(a);
  EXPECT_EQ(mgr().sfxPool().front().clip(), a) << "the same decoded clip, not a new one";
}

// The other clips lie in the Audio folder; a name with a folder in it is looked up beside that
// one, not inside it.
TEST_F(ManagerTest, MapMusicNamedByResourcePathPlaysFromItsOwnFolder) {
  std::filesystem::create_directories(dir / "MusicData");
  audiomgrtest::WriteDcWav(dir / "MusicData" / "song_Inst.wav", 4 * kRate, 0.5f);
  StartMusic("MusicData/song_Inst");
  ASSERT_TRUE(mgr().music().clip());
  EXPECT_TRUE(mgr().music().isPlaying());
  EXPECT_NEAR(Level(), 0.15f, 1e-4f);
}

TEST_F(ManagerTest, PlayingTheSameMusicAgainNeitherFadesNorRestarts) {
  StartMusic();
  const double before = mgr().music().time();
  mgr().PlayBGMusic("menuTheme");
  Frames(3);
  EXPECT_GT(mgr().music().time(), before);
  // Full level right after three frames shows that no fade is running, and the later position
  // above shows that there was no restart.
  EXPECT_NEAR(Level(), 0.15f, 1e-4f);
}

TEST_F(ManagerTest, MusicSwitchedOffStaysOffAfterARestartAndComesBackAtTheDefault) {
  // Switching off stores 0 over this 0.7, so switching on again can only return to the default
  // 0.3.
  mgr().ChangeBGMusicVolume(0.7f);
  mgr().MusicOn(false);
  EXPECT_EQ(prefs.GetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY, -1), 0.0f);
  engine::Destroy(&mgr().gameObject());
  Step();
  StartMusic();  // a new manager, as after a restart
  EXPECT_TRUE(mgr().music().isPlaying());
  EXPECT_EQ(Level(), 0.0f);
  mgr().MusicOn(true);
  EXPECT_FLOAT_EQ(prefs.GetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY, -1), 0.3f);
  EXPECT_NEAR(Level(), 0.15f, 1e-4f);
}

TEST_F(ManagerTest, MuteKeepsTheStoredVolumes) {
  StartMusic();
  mgr().Mute(true);
  EXPECT_TRUE(mgr().IsMute());
  EXPECT_EQ(Level(), 0.0f);
  mgr().PlaySFX("confirmMenu", "", -1);
  EXPECT_EQ(Level(), 0.0f) << "effects started while muted are silent too";
  EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
  mgr().Mute(false);
  EXPECT_FALSE(mgr().IsMute());
  // Music at 0.5 × 0.3 plus the effect at 0.5 × 0.5. The effect kept running while muted, and its
  // one second is far from over.
  EXPECT_NEAR(Level(), 0.15f + 0.25f, 1e-4f);
}

// Mute(true) also makes IsMute true while the stored volumes stay as they are; here the stored
// zeros alone do it, and one volume above zero ends it.
TEST_F(ManagerTest, IsMuteOnlyWhenAllThreeStoredVolumesAreZero) {
  mgr().MusicOn(false);
  mgr().EffectOn(false);
  EXPECT_FALSE(mgr().IsMute()) << "voices still at 0.5";
  mgr().ChangeVoiceVolume(0);
  EXPECT_TRUE(mgr().IsMute());
  mgr().ChangeMasterVolume(0.4f);
  EXPECT_FALSE(mgr().IsMute());
}

TEST_F(ManagerTest, VolumesOutOfRangeAreClampedBeforeTheyAreStored) {
  mgr().ChangeSFXVolume(-2);
  EXPECT_EQ(AudioManager2::sfxVolume(), 0.0f);
  // NaN is stored as 0 here, unlike in PlaySFX, where it selects the stored volume.
  mgr().ChangeBGMusicVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(AudioManager2::musicVolume(), 0.0f);
  mgr().ChangeVoiceVolume(5);
  EXPECT_EQ(AudioManager2::voiceVolume(), 1.0f);
}

TEST_F(ManagerTest, AFadeWhilePausedRunsOnRealTimeWithoutJumps) {
  StartMusic();
  // Scaled time stands still from here on, so a fade that counted it would never finish.
  eng().time().timeScale = 0;
  mgr().PlayBGMusic("otherTheme");
  std::vector<float> levels;
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    // No settling time, so each reading catches the fade as it is in that frame.
    levels.push_back(Level(0));
  }
  EXPECT_GT(levels.front(), 0.12f) << "no drop to 0.3 of the level at the start";
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_LT(std::abs(levels[i] - levels[i - 1]), 0.03f) << i;
  EXPECT_EQ(mgr().GetBgmClip()->name().find("otherTheme") != std::string::npos, true) << mgr().GetBgmClip()->name();
  EXPECT_NEAR(Level(), 0.15f, 1e-4f);
  const auto min = *std::min_element(levels.begin(), levels.end());
  EXPECT_LT(min, 0.01f) << "it did fade out";
}

TEST_F(ManagerTest, ANewerFadeReplacesTheRunningOne) {
  StartMusic();
  const auto theme = mgr().GetBgmClip();
  mgr().PlayBGMusic("otherTheme");
  // Five frames leave the first fade still on its way out, with the old theme's clip in place.
  Frames(5);
  const auto third = mgr().LoadClip(game::AudioChannel::Background, "thirdTheme", "");
  mgr().PlayBGMusic(third, true);
  bool otherHeard = false;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // Catches any clip other than the old and the newest one, even if it is on for a single frame.
    otherHeard |= mgr().GetBgmClip() != theme && mgr().GetBgmClip() != third;
  }
  EXPECT_FALSE(otherHeard) << "the replaced fade never put its clip on";
  EXPECT_EQ(mgr().GetBgmClip(), third);
  EXPECT_NEAR(Level(), 0.15f, 1e-4f);
}

TEST_F(ManagerTest, VoiceCapSetterSetsTheVoiceCap) {
  mgr().SetAudioSourceVoiceMax(2);
  EXPECT_EQ(mgr().maxVoiceSources(), 2);
  EXPECT_EQ(mgr().maxSfxSources(), 6);
  for (int i = 0; i < 3; ++i) mgr().PlayVoiceClip("voiceLine");
  EXPECT_EQ(mgr().voicePool().size(), 2u);
}

TEST_F(ManagerTest, TheRangedLoopFollowsTheSourcesPosition) {
  mgr().PlayBGMusic(mgr().LoadClip(game::AudioChannel::Background, "menuTheme", ""), false);
  mgr().SetBGMLoop(true, 1.0f, 1.5f);
  // Starts above the clip's four seconds so that the first reading replaces it.
  double lowest = 10, highest = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lowest = std::min(lowest, mgr().music().time());
    highest = std::max(highest, mgr().music().time());
  }
  EXPECT_GE(lowest, 1.0);
  // The position may run past the end before a frame notices, so two frames of slack are allowed:
  // 1.5 + 0.033 s.
  EXPECT_LE(highest, 1.5 + 2.0 / 60);
  EXPECT_TRUE(mgr().music().isPlaying());
  EXPECT_TRUE(AudioManager2::bgmISLOOP());

  // Without looping, the range plays to its end once, then the music stops and its clip is taken
  // off. 40 frames are 0.67 s, longer than the 0.5 s range.
  mgr().SetBGMLoop(false, 1.0f, 1.5f);
  Frames(40);
  EXPECT_FALSE(mgr().music().isPlaying());
  EXPECT_EQ(mgr().GetBgmClip(), nullptr);
  EXPECT_FALSE(AudioManager2::bgmISLOOP());
}

TEST_F(ManagerTest, BadLoopRangesLogTheirErrors) {
  mgr().PlayBGMusic(mgr().LoadClip(game::AudioChannel::Background, "menuTheme", ""), false);
  // Moves the music to 0.5 s, so that a refused range that restarted it would show as a step back.
  audio.Render(kRate / 2);
  struct Case {
    float start, end;
    const char* error;
    // The last row logs its error yet still takes effect: 9 lies past the four-second clip, but
    // the music jumps to 3.
    bool applied;
  } cases[] = {{2, 1, "Loop end time must be bigger than loop start time", false},
               {1, 1, "Loop end time must be bigger than loop start time", false},
               {-1, 1, "Loop time must be bigger than 0", false},
               {3, 9, "Loop time must be bigger than audio clip length", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // A fresh capture for each row, because the first two expect the same message.
    testsupport::LogCapture log;
    const double before = mgr().music().time();
    mgr().SetBGMLoop(true, c.start, c.end);
    // No Step comes before the check, so the jump to the start must happen inside SetBGMLoop
    // itself.
    audio.Render(16);
    EXPECT_TRUE(log.Contains(c.error));
    if (c.applied)
      EXPECT_NEAR(mgr().music().time(), c.start, 0.01);
    else
      EXPECT_GE(mgr().music().time(), before) << "the music goes on as it was";
    EXPECT_TRUE(mgr().music().isPlaying());
  }
}

}  // namespace

// What each tone is set to play: clip, pitch and volume on the engine source it plays on, for
// notes on lanes, piano keys and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Slider.h"
#include "modes/variants/piano/PianoFixture.h"

namespace pianotest {
namespace {

using Tone = engine::AudioSourceComponent;

// Each test asks the shared PianoSoundController for a tone and reads clip, pitch and volume back
// from the source it returns. Lane notes go through PlaySound, which transposes a sample from the
// lane's entry in InstOffsets; piano keys go through playSound or PlayPianoNote, which choose a
// recording or fall back to Instrument1. Within a test Player() is the same object, so offsets and
// the record of what was already logged carry over from one case to the next. The fixture has
// files for Instrument1 and keys 21 and 108 only.
TEST_F(PianoTest, CreationLoadsTheDefaultSampleAndOutputsToThePianoGroup) {
  PianoSoundController& player = Player();
  EXPECT_EQ(PianoSoundController::Instance(), &player);
  ASSERT_NE(player.Instrument1, nullptr);
  EXPECT_EQ(player.InstOffsets, (std::vector<int>{48, 50, 52, 54}));
  EXPECT_EQ(player.fallbackInstOffsets, (std::vector<int>{60, 62, 64, 66}));
  EXPECT_EQ(player.instOffset, 60);
  EXPECT_TRUE(player.checkInit());

  const std::optional<engine::MixerGroup> group = audio.mixer().Find("PianoMixer");
  ASSERT_TRUE(group.has_value());
  const std::optional<engine::MixerGroup> parent = audio.mixer().Find("PianoSound");
  ASSERT_TRUE(parent.has_value());
  // Lowering the parent by 6 dB gives a gain of about 0.5. The child must follow it exactly, and
  // the check below 0.6 rules out that the two agree only because neither moved.
  audio.mixer().SetVolumeDb(*parent, -6.0f);
  EXPECT_NEAR(audio.mixer().EffectiveGain(*group), audio.mixer().EffectiveGain(*parent), 1e-6) << "a child of it";
  EXPECT_LT(audio.mixer().EffectiveGain(*group), 0.6f);
  Tone* tone = player.PlaySound(60, 1, 1, player.Instrument1, 0);
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(tone->source.output(), *group);
  EXPECT_TRUE(tone->source.isPlaying());
}

// One lane tone: the expected pitch is 2^((midi - lane offset) / 12). With no offsets given,
// SetInstOffsets is not called and the offsets from creation apply.
struct PitchCase {
  int midi;
  std::optional<std::vector<int>> offsets;  // passed to SetInstOffsets first
  int lane;
  float pitch;
};

// Note 72 against offset 60 is 12 semitones up, so pitch 2. Note 55 against 60 is 5 down,
// 2^(-5/12) = 0.7492. A list of three entries is not used at all: note 74 on lane 1 is measured
// from the fallback's 62, not from the 2 that was passed.
TEST_F(PianoTest, LaneTonesPlayTheirSampleTransposedFromTheLaneNote) {
  const PitchCase cases[] = {
      {72, std::vector<int>{60, 60, 60, 60}, 0, 2.0f},
      {55, std::vector<int>{60, 60, 60, 60}, 3, 0.7492f},
      {48, std::nullopt, 0, 1.0f},
      {64, std::nullopt, 2, 2.0f},   // lane 2 sounds 52 at creation
      {74, std::vector<int>{1, 2, 3}, 1, 2.0f},  // three entries: the fallback, lane 1 is 62
      {54, std::vector<int>{1, 2, 3}, 3, 0.5f},  // lane 3 of the fallback is 66
      {55, std::vector<int>{1, 2, 3}, 0, 0.7492f},  // lane 0 of the fallback is 60
  };
  // A clip other than Instrument1, so the clip check below shows that the sample passed in was
  // played and not the default.
  const engine::AudioClipPtr sample = audiotest::MakeDc(kRate, 0.25f);
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "midi " << c.midi << " lane " << c.lane);
    PianoSoundController& player = Player();
    // The player is shared by all rows, so the creation offsets are put back first; otherwise a
    // row without offsets would use those of the row before.
    player.InstOffsets = {48, 50, 52, 54};
    if (c.offsets) player.SetInstOffsets(*c.offsets);
    Tone* tone = player.PlaySound(c.midi, 0.5f, 0.7f, sample, c.lane);
    ASSERT_NE(tone, nullptr);
    EXPECT_NEAR(tone->source.pitch(), c.pitch, 1e-4);
    EXPECT_EQ(tone->source.clip(), sample);
    EXPECT_FLOAT_EQ(tone->source.volume(), 0.7f);
    EXPECT_TRUE(tone->source.isPlaying());
  }
}

TEST_F(PianoTest, SetInstOffsetsCopiesFourEntriesAndOtherwiseTakesTheFallback) {
  PianoSoundController& player = Player();
  std::vector<int> mine{40, 41, 42, 43};
  player.SetInstOffsets(mine);
  // Changing the caller's list afterwards must not reach the player, which keeps its own copy.
  mine[0] = 99;
  EXPECT_EQ(player.InstOffsets, (std::vector<int>{40, 41, 42, 43}));

  for (const std::vector<int>& bad : {std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{}}) {
    // Four valid entries go in before each bad list. Without them the second and third lists would
    // find the fallback already in place, and the check would pass even if they were ignored.
    player.SetInstOffsets({40, 41, 42, 43});
    player.SetInstOffsets(bad);
    EXPECT_EQ(player.InstOffsets, (std::vector<int>{60, 62, 64, 66})) << bad.size() << " entries";
  }
}

// One piano key and what it should play. Recordings are indexed by key - 21, so key 21 is entry 0
// and key 108 is entry 87, and they play unshifted. Instrument1 is shifted by key - instOffset -
// 45 semitones: key 20 with offset 60 gives -85.
struct KeyCase {
  int key;
  bool flag;
  bool throughPlaySound;  // playSound (the flag ignored) rather than PlayPianoNote
  int recording;          // index in listPianoNotes, or -1 for Instrument1
  double semitones;       // pitch = 2^(semitones / 12)
  float volume;
  const char* log;        // a line it must write, or null
};

// Two different cases end on Instrument1: keys outside 21 to 108, which are reported as unwanted,
// and key 60, which is in range but has no file in the fixture. The flag lowers the volume by 0.4,
// and only when PlayPianoNote is called directly.
TEST_F(PianoTest, KeysPlayTheirRecordingOrInstrument1ShiftedByTheOffset) {
  const KeyCase cases[] = {
      {21, false, true, 0, 0, 0.9f, nullptr},
      {108, false, true, 87, 0, 0.9f, nullptr},
      {108, true, true, 87, 0, 0.9f, nullptr},  // playSound never passes the flag on
      {21, true, false, 0, 0, 0.9f - 0.4f, nullptr},
      {20, false, true, -1, 20 - 60 - 45, 0.9f, "PLAY UNWANT NOTE ID 20"},
      {109, false, true, -1, 109 - 60 - 45, 0.9f, "PLAY UNWANT NOTE ID 109"},
      {60, false, true, -1, 60 - 60 - 45, 0.9f, "key 60 has no recording"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key " << c.key << " flag " << c.flag);
    // A new capture for each row, made before the key is played, so a message from an earlier row
    // cannot satisfy this one.
    testsupport::LogCapture log;
    PianoSoundController& player = Player();
    // PlayPianoNote takes no volume and reads noteVolume, so that is set first; the comma
    // guarantees the order.
    Tone* tone = c.throughPlaySound ? player.playSound(c.key, 0.5f, c.flag, 0.9f)
                                    : (player.noteVolume = 0.9f, player.PlayPianoNote(c.key, 0.5f, c.flag));
    ASSERT_NE(tone, nullptr);
    const engine::AudioClipPtr expected =
        c.recording < 0 ? player.Instrument1 : player.listPianoNotes[static_cast<std::size_t>(c.recording)];
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(tone->source.clip(), expected);
    EXPECT_NEAR(tone->source.pitch(), std::exp2(c.semitones / 12.0), 1e-6);
    EXPECT_FLOAT_EQ(tone->source.volume(), c.volume);
    if (c.log) {
      EXPECT_TRUE(log.Contains(c.log));
    } else {
      EXPECT_FALSE(log.Contains("PLAY UNWANT NOTE ID"));
    }
  }
  // The two recordings must be different clips, or the clip checks above could not tell key 21
  // from key 108.
  EXPECT_NE(Player().listPianoNotes.front(), Player().listPianoNotes.back());
}

TEST_F(PianoTest, TheOffsetSliderSetsTheOffsetOfKeysOutsideTheRange) {
  PianoSoundController& player = Player();
  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
  engine::ui::Slider& slider = engine::ui::CreateSlider(canvas, "Offset", 0, 100, 60);
  engine::ui::Text& label = engine::ui::CreateText(canvas, "Label", "");
  player.offsetInstSlider = &slider;
  player.offsetInstText = &label;
  // The slider's fraction is cut off, not rounded: 48.7 becomes 48.
  slider.SetValue(48.7f);
  player.UpdateOffsetInst();
  EXPECT_EQ(player.instOffset, 48);
  EXPECT_EQ(label.text(), "Offset: 48");
  // Key 20 has no recording, so its pitch shows the new offset: 20 - 48 - 45 = -73 semitones.
  Tone* tone = player.playSound(20, 0.5f, false, 1);
  ASSERT_NE(tone, nullptr);
  EXPECT_NEAR(tone->source.pitch(), std::exp2((20 - 48 - 45) / 12.0), 1e-6);
}

TEST_F(PianoTest, MissingSamplesAndUnknownLanesPlayInstrument1AndAreLoggedOncePerLane) {
  PianoSoundController& player = Player();
  const engine::AudioClipPtr own = audiotest::MakeDc(kRate, 0.25f);
  testsupport::LogCapture log;
  // The second round repeats every call, so the counts of 1 below prove that a message comes once
  // per lane while the tone still plays each time.
  for (int round = 0; round < 2; ++round) {
    for (int lane : {1, 2}) {
      Tone* tone = player.PlaySound(60, 0.2f, 1, nullptr, lane);
      ASSERT_NE(tone, nullptr);
      EXPECT_EQ(tone->source.clip(), player.Instrument1);
    }
    // A lane outside 0 to 3 has no offset of its own. The sample passed in is set aside too:
    // Instrument1 plays against 60, so note 72 gives pitch 2.
    for (int lane : {4, -1, 1000}) {
      Tone* tone = player.PlaySound(72, 0.2f, 1, own, lane);
      ASSERT_NE(tone, nullptr);
      EXPECT_EQ(tone->source.clip(), player.Instrument1) << "lane " << lane;
      EXPECT_NEAR(tone->source.pitch(), 2.0f, 1e-5) << "against the fallback offset 60";
    }
  }
  EXPECT_EQ(log.Count("lane 1 has no sample"), 1);
  EXPECT_EQ(log.Count("lane 2 has no sample"), 1);
  EXPECT_EQ(log.Count("has no sample"), 2);
  for (const char* lane : {"lane 4 is not", "lane -1 is not", "lane 1000 is not"}) EXPECT_EQ(log.Count(lane), 1) << lane;

  // With Instrument1 gone there is nothing left to fall back on, so the call returns null, and
  // this too is logged only once.
  player.Instrument1 = nullptr;
  EXPECT_EQ(player.PlaySound(60, 0.2f, 1, nullptr, 0), nullptr);
  EXPECT_EQ(player.PlaySound(60, 0.2f, 1, nullptr, 0), nullptr);
  EXPECT_EQ(log.Count("Instrument1 is missing"), 1);
}

// Lane 0 sounds 48 at creation. Note 108 is 60 semitones above it and would need pitch 32, and
// note 100 about 20.2; both are held at 8. Note 84 is 36 above and needs exactly 8, which is
// within the limit, so it is not logged.
TEST_F(PianoTest, PitchesBeyondTheSourceLimitAreClampedAndLoggedOncePerNote) {
  PianoSoundController& player = Player();
  const engine::AudioClipPtr sample = audiotest::MakeDc(kRate, 0.25f);
  testsupport::LogCapture log;
  for (int round = 0; round < 2; ++round)
    for (int midi : {108, 100, 84}) {  // against 48: 2^5, 2^(52/12), exactly 8
      Tone* tone = player.PlaySound(midi, 0.2f, 1, sample, 0);
      ASSERT_NE(tone, nullptr);
      EXPECT_FLOAT_EQ(tone->source.pitch(), 8.0f) << midi;
    }
  EXPECT_EQ(log.Count("note 108 needs pitch 32.00"), 1);
  EXPECT_EQ(log.Count("note 100 needs pitch"), 1);
  EXPECT_EQ(log.Count("note 84 needs"), 0);
}

TEST_F(PianoTest, ATonePlayedWithNoVoiceLeftIsDroppedAndNeverPooled) {
  PianoSoundController& player = Player();
  std::vector<engine::AudioSource> taken;
  // Takes voices until a new source comes back invalid. The sources are kept in the vector because
  // each one gives its voice back when destroyed.
  for (;;) {
    engine::AudioSource s(audio);
    if (!s.valid()) break;
    taken.push_back(std::move(s));
  }
  testsupport::LogCapture log;
  EXPECT_EQ(player.PlaySound(60, 0.2f, 1, player.Instrument1, 0), nullptr);
  EXPECT_EQ(player.playSound(21, 0.2f, false, 1), nullptr);
  // Unlike the messages for lanes and pitches, this one is written for every dropped tone.
  EXPECT_EQ(log.Count("every audio voice is taken"), 2);
  // A dropped tone must leave nothing in the pool, neither in use nor free, or a later call could
  // be handed a source without a voice.
  EXPECT_EQ(Sources(), 0u);

  // Destroying one source frees one voice, which is enough for the next tone to play and be the
  // only one pooled.
  taken.pop_back();
  Step();  // the dropped objects go
  Tone* tone = player.PlaySound(60, 0.2f, 1, player.Instrument1, 0);
  ASSERT_NE(tone, nullptr);
  EXPECT_TRUE(tone->source.valid());
  EXPECT_EQ(Sources(), 1u);
}

}  // namespace
}  // namespace pianotest

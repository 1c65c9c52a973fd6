// The sound components on scene objects: what they put in the mix and when.
#include "AudioFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "frame/audio/AudioManager2.h"
#include "frame/audio/AudioSessionSetter.h"
#include "frame/audio/ButtonSound.h"
#include "frame/audio/PlayOnEnable.h"
#include "frame/audio/PlaySoundOnEnable.h"
#include "frame/audio/SoundManager.h"
#include "frame/storage/AudioPrefsKeys.h"

namespace {

using audiomgrtest::AudioManagerTest;
using audiomgrtest::kRate;
using game::AudioManager2;

class SoundComponentsTest : public AudioManagerTest {
 protected:
  AudioManager2& mgr() { return *AudioManager2::Instance(); }
  engine::AudioClipPtr Clip(const char* name) { return mgr().LoadClip(game::AudioChannel::SFX, name, ""); }
  // Counts the sources that are playing now, not the pool's size, so a pooled source whose clip
  // has ended does not count.
  std::size_t Playing() const {
    std::size_t n = 0;
    for (const auto& s : AudioManager2::Instance()->sfxPool()) n += s.isPlaying() ? 1 : 0;
    return n;
  }
};

TEST_F(SoundComponentsTest, PlaySoundOnEnableAfterItsDelayOrNever) {
  // The half-second delay must run out between the two checks: at frame 29 nothing plays yet, and
  // by frame 40 both clips do. Two clips are passed, so a full start counts 2.
  struct Case {
    const char* what;
    float delay;
    int destroyAtFrame;  // -1: never
    int playingAtFrame29, playingAtFrame40;
  } cases[] = {{"at once", 0, -1, 2, 2}, {"half a second later", 0.5f, -1, 0, 2}, {"destroyed first", 0.5f, 10, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& obj = engine::CreateObject("shown");
    obj.AddComponent<game::PlaySoundOnEnable>(std::vector{Clip("confirmMenu"), Clip("clickText")}, c.delay);
    // Checked before any Step, so a zero delay has to start its clips while the component is being
    // added.
    if (c.delay == 0) {
      EXPECT_EQ(Playing(), 2u) << "in the frame it is enabled, on two sources";
    }
    for (int frame = 1; frame <= 40; ++frame) {
      Step();
      // Frame 10 falls inside the delay, so a pending start has to end with its object. Otherwise
      // the check at frame 40 would count 2.
      if (frame == c.destroyAtFrame) engine::Destroy(&obj);
      if (frame == 29) {
        EXPECT_EQ(Playing(), static_cast<std::size_t>(c.playingAtFrame29));
      }
    }
    EXPECT_EQ(Playing(), static_cast<std::size_t>(c.playingAtFrame40));
    // The case with a destroy frame has already lost its object inside the loop, so it must not be
    // destroyed a second time here.
    if (c.destroyAtFrame < 0) engine::Destroy(&obj);
    // Rendering is what moves the clips forward. Two seconds are rendered so that the next case
    // starts with no source playing, since Playing() counts the whole pool.
    audio.Render(kRate * 2);  // let every clip end
    Step();
  }
}

TEST_F(SoundComponentsTest, PlaySoundOnDisablePlaysWhenHidden) {
  auto& obj = engine::CreateObject("hidden");
  obj.AddComponent<game::PlaySoundOnDisable>(std::vector{Clip("confirmMenu")});
  EXPECT_EQ(Playing(), 0u);
  // Hiding the object is the trigger. The count is read straight after with no Step between, so
  // the clip must start within SetActive itself.
  obj.SetActive(false);
  EXPECT_EQ(Playing(), 1u);
  EXPECT_NEAR(Level(), 0.25f, 1e-4f);
}

TEST_F(SoundComponentsTest, AClickedButtonSoundsAtTheStoredEffectVolume) {
  prefs.SetFloat(game::AudioPrefsKeys::SFX_VOLUME_KEY, 0.6f);
  auto& obj = engine::CreateObject("ok");
  auto& button = obj.AddComponent<engine::ui::Button>();
  obj.AddComponent<game::ButtonSound>(game::ButtonSoundType::se_bt_ok);
  Step();
  // The second click shows that the button sounds again after its first clip is done. A second of
  // audio is rendered between clicks, since an unfinished first clip would make Playing() return
  // 2.
  for (int click = 0; click < 2; ++click) {
    button.Press();
    ASSERT_EQ(Playing(), 1u);
    EXPECT_NE(mgr().sfxPool().front().clip()->name().find("se_bt_ok"), std::string::npos);
    EXPECT_NEAR(Level(), 0.5f * 0.6f, 1e-4f);
    audio.Render(kRate);
    Step();
  }
}

TEST_F(SoundComponentsTest, ButtonSoundNamesAreTheEffectNames) {
  EXPECT_EQ(game::EffectName(game::ButtonSoundType::se_bt), "se_bt");
  EXPECT_EQ(game::EffectName(game::ButtonSoundType::se_bt_ok), "se_bt_ok");
  EXPECT_EQ(game::EffectName(game::ButtonSoundType::se_bt_cancel), "se_bt_cancel");
}

TEST_F(SoundComponentsTest, PlayOnEnablePlaysParticlesAndItsEffect) {
  auto& quiet = engine::CreateObject("sparks");
  // The object is inactive while its components are added, so the enable comes later, at
  // SetActive(true). The particles are stopped first, so isPlaying can become true just through
  // that enable.
  quiet.SetActive(false);
  auto& particles = quiet.AddComponent<engine::ParticleSystem>();
  particles.Stop();
  quiet.AddComponent<game::PlayOnEnable>();
  quiet.SetActive(true);
  EXPECT_TRUE(particles.isPlaying());
  EXPECT_EQ(Playing(), 0u) << "no effect name, no sound";

  auto& loud = engine::CreateObject("burst");
  loud.AddComponent<game::PlayOnEnable>("confirmMenu");
  EXPECT_EQ(Playing(), 1u);
  loud.AddComponent<game::AudioSessionSetter>();  // nothing to set on this platform
}

// The beats run in a cycle of four, one blip and then three blops. The two clips have different
// levels, 0.5 and 0.25, so the level tells which one played, and the fifth call shows the cycle
// starting again.
TEST_F(SoundComponentsTest, BitSoundGoesBlipBlopBlopBlop) {
  auto* sounds = game::SoundManager::Instance();
  ASSERT_NE(sounds, nullptr);
  sounds->blip = Clip("blip");
  sounds->blop = Clip("blop");
  std::vector<float> heard;
  for (int i = 0; i < 5; ++i) {
    sounds->BitSound();
    heard.push_back(Level(0));
    audio.Render(1024);  // each beat is 5 ms: over before the next
  }
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.25f, 0.25f, 0.25f, 0.5f}));
}

TEST_F(SoundComponentsTest, TheSoundSwitchDrivesTheMusicGroup) {
  // The case with nothing stored has to come first: the later ones write the "Sound" key, and it
  // stays in the preferences for the rest of the loop.
  struct Case {
    const char* what;
    int stored;  // -1: nothing stored
    float db;
  } cases[] = {{"first run", -1, 0.0f}, {"stored on", 1, 0.0f}, {"stored off", 0, -80.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored >= 0) prefs.SetInt("Sound", c.stored);
    auto& obj = engine::CreateObject("sounds");
    obj.AddComponent<game::SoundManager>();
    Step();
    // 99 is no expected value, so a read that left db untouched would fail the comparison below.
    float db = 99;
    ASSERT_TRUE(audio.mixer().GetFloat("Music Volume", db));
    EXPECT_EQ(db, c.db);
    // The manager goes before the next case adds its own, so each case sees a new component read
    // the value stored for it.
    engine::Destroy(&obj);
    Step();
  }
}

TEST_F(SoundComponentsTest, SettingFlipsShowsStoresAndSilencesOnlyTheMusic) {
  // The music starts first so that there is a level to lose when the switch is flipped.
  mgr().PlayBGMusic(mgr().LoadClip(game::AudioChannel::Background, "menuTheme", ""), false);
  game::SoundManager::Instance();
  auto& on = engine::CreateObject("on");
  auto& off = engine::CreateObject("off");
  auto& row = engine::CreateObject("row").AddComponent<game::Setting>("Sound", &on, &off);
  Step();
  EXPECT_TRUE(row.isOn);
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(off.activeSelf());
  EXPECT_NEAR(Level(), 0.15f, 1e-4f);

  row.ChangeSetting();
  EXPECT_FALSE(on.activeSelf());
  EXPECT_TRUE(off.activeSelf());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs.GetInt("Sound", -1), 0);
  // The off position is -80 dB, a factor of 0.0001, so music at 0.15 drops to about 0.000015. That
  // is not quite zero, hence the wider tolerance of 0.001.
  EXPECT_NEAR(Level(), 0.0f, 1e-3f) << "music goes through the switched group";
  mgr().PlaySFX("confirmMenu", "", -1);
  // With the music silenced, the whole 0.25 comes from the effect. Had it gone through the music
  // group, the level would stay near zero.
  EXPECT_NEAR(Level(), 0.25f, 1e-3f) << "effects do not";

  // A row without on and off objects must work too. isOn is read with no Step between, so the
  // component has to load the stored value while it is being added.
  auto& again = engine::CreateObject("row2").AddComponent<game::Setting>("Sound", nullptr, nullptr);
  EXPECT_FALSE(again.isOn) << "the stored switch survives";
}

}  // namespace

// A source on a scene object goes with the object.
#include <gtest/gtest.h>

#include "AudioTestUtil.h"
#include "engine/audio/AudioCore.h"
#include "engine/audio/AudioSourceComponent.h"
#include "support/EngineFixture.h"

namespace {

using namespace audiotest;

// The tests create scene objects carrying a source and follow the source's voice through the
// object's life. The fixture's system is offline, so Step() runs the objects but mixes nothing,
// and a test moves the sound itself with Render().
class AudioSourceComponentTest : public testsupport::EngineTest {
 protected:
  engine::AudioSystem audio_{OfflineConfig()};
};

TEST_F(AudioSourceComponentTest, PlaysOnAwakeAndStopsWithItsObject) {
  const int freeAtStart = audio_.core()->freeVoices();
  auto& obj = engine::CreateObject("music");
  auto& comp = obj.AddComponent<engine::AudioSourceComponent>(MakeDc(kRate, 0.5f), true);
  Step();
  EXPECT_TRUE(comp.source.isPlaying());
  EXPECT_EQ(audio_.core()->freeVoices(), freeAtStart - 1);
  audio_.Render(256);
  // Exactly the rendered frames, since the step before mixed none.
  EXPECT_EQ(comp.source.timeSamples(), 256);
  engine::Destroy(&obj);
  Step();
  // The voice is back after the step alone, before any further Render().
  EXPECT_EQ(audio_.core()->freeVoices(), freeAtStart);
  std::vector<float> out(64 * 2);
  audio_.Render(64, out.data());
  EXPECT_EQ(out[0], 0.0f);  // its sound stopped with it
}

TEST_F(AudioSourceComponentTest, WithoutPlayOnAwakeWaitsForPlay) {
  auto& obj = engine::CreateObject("sfx");
  // The third argument is left out, and its default does not start the clip.
  auto& comp = obj.AddComponent<engine::AudioSourceComponent>(MakeDc(kRate));
  Step();
  EXPECT_FALSE(comp.source.isPlaying());
  comp.source.Play();
  EXPECT_TRUE(comp.source.isPlaying());
}

}  // namespace

// The gun: the sight's drag and the barrel's yaw, the shot and looping-shot effects.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "frame/settings/SettingOptions.h"
#include "modes/action/shooting/guns/GunBuilder.h"
#include "modes/action/shooting/guns/GunController.h"
#include "modes/action/shooting/guns/GunsConfig.h"
#include "support/EngineFixture.h"

namespace {

using game::GunController;

class GunTest : public testsupport::EngineTest {
 protected:
  GunTest() {
    game::GunTemplate t;
    t.gunID = "gun-test";
    t.sprite = "gun-1";
    gun = &game::BuildGun(scene().Create("Container"), t);
    gun->screenWidth = 540;
    Step();  // the gun starts
  }
  float SightX() const { return gun->gunSightTrans->transform().localPosition().x; }
  float SightScale() const { return gun->gunSightTrans->transform().localScale().x; }
  engine::Vec3 Barrel() const { return gun->gunTrans->transform().localEulerAngles(); }

  GunController* gun = nullptr;
};

TEST_F(GunTest, StartingMakesItTheSceneGunWithTheSightAndBarrelAtTheirPlaces) {
  EXPECT_EQ(GunController::ins.get(), gun);
  EXPECT_FLOAT_EQ(SightX(), gun->initialSightX);
  EXPECT_EQ(Barrel().y, gun->gunBaseRotation.y);
  engine::Destroy(&gun->gameObject());
  Step();
  EXPECT_EQ(GunController::ins.get(), nullptr);  // no stale gun for the next scene
}

TEST_F(GunTest, MoveSightFollowsTheDragAndClampsWithTheYaw) {
  // The mode's limits (± half a camera size of 5.6875) and the base yaw -20.
  gun->SetGunPosXConfig(-2.84375f, 2.84375f);
  struct Row {
    float startX, dx, sightX, yaw;
  } rows[] = {
      {0, 0, 0, -20},
      {0, 270, 2.84375f, 23},       // half the screen: the whole way to the right limit
      {0, -270, -2.84375f, -63},    // and to the left one
      {0, 2000, 2.84375f, 23},      // beyond: clamped
      {0, -2000, -2.84375f, -63},
      {1, -135, -1.84375f, -47.87912f},  // a quarter of the screen from x 1
      {2.84375f, -540, -2.84375f, -63},  // from the right edge across the screen to the left
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dx);
    gun->sightStartX = r.startX;
    gun->MoveSight(r.dx);
    EXPECT_NEAR(SightX(), r.sightX, 1e-4);
    EXPECT_NEAR(gun->Yaw(), r.yaw, 1e-3);
  }
}

TEST_F(GunTest, ADragStartsWhereTheFingerWentDownWithTheSightWhereItStood) {
  gun->MoveSight(100);
  const float before = SightX();
  gun->Drag(400, true);
  EXPECT_FLOAT_EQ(gun->touchStartX, 400);
  EXPECT_FLOAT_EQ(gun->sightStartX, before);
  gun->Drag(400, false);
  EXPECT_FLOAT_EQ(SightX(), before);  // no move yet: the sight stays
}

TEST_F(GunTest, ASingleShotDuringALoopEndsTheLoopAndPlaysOnce) {
  gun->PlayShotEffLoop();
  EXPECT_TRUE(gun->IsShotLooping());
  Step(30);  // half a second: several loops
  const int restarts = gun->loopRestarts;
  EXPECT_GE(restarts, 2);  // every loop restarts the particles
  gun->PlayShotEff();
  EXPECT_FALSE(gun->IsShotLooping());
  Step(30);
  EXPECT_EQ(gun->loopRestarts, restarts);
  EXPECT_FLOAT_EQ(SightScale(), 1);  // the single shot is over
  EXPECT_FALSE(engine::tween::IsTweening(gun->gunSightTrans->transform()));
}

TEST_F(GunTest, StoppingTheLoopRestoresTheSightScaleAndTheBarrelPitchAtItsYaw) {
  gun->MoveSight(100);
  const float yaw = gun->Yaw();
  gun->PlayShotEffLoop();
  Step(2);  // mid-shot: the sight is bigger and the barrel punched
  EXPECT_GT(SightScale(), 1.0f);
  gun->StopShotEffLoop();
  EXPECT_FLOAT_EQ(SightScale(), 1);
  EXPECT_EQ(Barrel().x, gun->gunBaseRotation.x);
  EXPECT_EQ(Barrel().z, gun->gunBaseRotation.z);
  EXPECT_FLOAT_EQ(Barrel().y, yaw);
  const int restarts = gun->loopRestarts;
  Step(30);
  EXPECT_EQ(gun->loopRestarts, restarts);
}

TEST_F(GunTest, TheMuzzleFiresWithEveryShotAndTheSoundOnlyWithItsOption) {
  ASSERT_TRUE(gun->gunShotEff.get());
  gun->audioSource = &gun->gameObject().AddComponent<engine::AudioSourceComponent>();
  const bool was = game::SettingOptions::IsGunSFXOn();
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    game::SettingOptions::setIsGunSFXOn(on);
    gun->gunShotEff->Stop(true);
    const int sounds = gun->soundsPlayed;
    gun->PlayShotEff();
    EXPECT_TRUE(gun->gunShotEff->isPlaying());
    EXPECT_EQ(gun->soundsPlayed, sounds + (on ? 1 : 0));
  }
  game::SettingOptions::setIsGunSFXOn(was);
}

}  // namespace

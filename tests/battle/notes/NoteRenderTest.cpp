// Notes drawn headless with the generated skin: short and long notes in every lane of both
// sides, one tinted, and a held long note shortened at the line. NOTES_PNG=<file> keeps the
// picture for a look. Skipped when the content has not been generated.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "NoteFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheet.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using game::BoxBase;

const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();

constexpr int kW = 360, kH = 640;
constexpr float kHalfHeight = 6.4f;  // 50 pixels a unit
constexpr float kLine = -4.0f;
constexpr float kLaneGap = 0.85f;

class NoteRenderTest : public testsupport::NoteTest {
 protected:
  NoteRenderTest() : canvas_(kW, kH), rs_(canvas_.device(), {kGenerated}) {
    auto& cam = scene().Create("Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    c.orthographicSize = kHalfHeight;
    c.backgroundColor = engine::Color::fromHex(0x1b1d3a);
    perfect->transform().SetPosition({0, kLine, 0});
  }

  static float LaneX(bool opponent, int lane) {
    return opponent ? -3.2f + kLaneGap * static_cast<float>(lane) : 0.65f + kLaneGap * static_cast<float>(lane);
  }
  static engine::Vec2 Pixel(float x, float y) {
    const float ppu = kH / (2 * kHalfHeight);
    return {kW / 2.0f + x * ppu, kH / 2.0f - y * ppu};
  }
  engine::Rgba8 At(const engine::Image& img, float x, float y) const {
    const engine::Vec2 p = Pixel(x, y);
    return img.at(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool IsBackground(engine::Rgba8 p) { return p.r == 0x1b && p.g == 0x1d && p.b == 0x3a; }

  /// The tap receptors under the line, so the picture reads like the battle.
  void AddReceptors(const engine::SpriteSheet& sheet) {
    static constexpr const char* kLanes[4] = {"Left", "Down", "Up", "Right"};
    for (bool opponent : {true, false})
      for (int lane = 0; lane < 4; ++lane) {
        auto& o = scene().Create("Receptor");
        o.transform().SetPosition({LaneX(opponent, lane), kLine, 0});
        o.transform().SetLocalScale({1.6f, 1.6f, 1});
        o.AddComponent<engine::SpriteRenderer>(sheet.Find(std::string("tap") + kLanes[lane])).sortingOrder = 0;
      }
  }

  BoxBase& Put(bool isLong, bool opponent, int lane, float y, float length) {
    BoxBase& note = MakeNote(isLong);
    note.initBox(lane, 0, {LaneX(opponent, lane), y, 0}, lane, lane, opponent, true, "", 0, lane, 0);
    note.setScaleBox(length);
    return note;
  }

  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
};

TEST_F(NoteRenderTest, GeneratedSkinDrawsEveryLaneOfBothSides) {
  if (!fs::exists(kGenerated / "notes" / "default-note.xml")) GTEST_SKIP() << "note skins not generated (art_assets)";
  player = game::LoadNoteSkin(rs_.textures(), "default-note");
  opponent = game::LoadNoteSkin(rs_.textures(), "default-note");
  engine::SheetOptions headOptions;
  headOptions.pivot = {0.5f, 0.5f};
  headOptions.pixelsPerUnit = 360;
  auto sheet = engine::SpriteSheet::Load(rs_.textures(), "notes/default-note.png", "notes/default-note.xml", headOptions);
  ASSERT_TRUE(sheet) << sheet.error;
  ASSERT_EQ(player.heads.size(), 4u);
  AddReceptors(*sheet);

  BoxBase* tinted = nullptr;
  BoxBase* held = nullptr;
  for (bool side : {true, false})
    for (int lane = 0; lane < 4; ++lane) {
      BoxBase& s = Put(false, side, lane, 4.6f - 0.45f * static_cast<float>(lane), 0.5f);
      if (!side && lane == 0) tinted = &s;
      const float longStart = lane == 2 && !side ? kLine : 0.4f - 0.3f * static_cast<float>(lane);
      BoxBase& l = Put(true, side, lane, longStart, 3.2f);
      if (lane == 2 && !side) held = &l;
    }
  tinted->customColor = {1.0f, 0.35f, 0.35f, 1.0f};
  tinted->ApplyCustomColor();
  Settle();

  ASSERT_TRUE(held->touchedBox(0, 0));
  container->transform().SetPosition({0, -1.2f, 0});
  held->longTouchedBox(1.2f);  // two units of the body left above the line
  Step();

  const engine::Image shot = rs_.Capture();
  const char* out = std::getenv("NOTES_PNG");
  const fs::path file = out ? fs::path(out) : fs::temp_directory_path() / "notes-render.png";
  EXPECT_TRUE(shot.SavePng(file));
  if (!out) fs::remove(file);

  for (bool side : {true, false})
    for (int lane = 0; lane < 4; ++lane) {
      const float x = LaneX(side, lane);
      EXPECT_FALSE(IsBackground(At(shot, x, 4.6f - 0.45f * static_cast<float>(lane) - 1.2f))) << "head " << lane;
      if (lane != 2 || side) {
        const float bodyMid = 0.4f - 0.3f * static_cast<float>(lane) - 1.2f + 1.6f;
        EXPECT_FALSE(IsBackground(At(shot, x, bodyMid))) << "body " << lane << (side ? " opponent" : "");
      }
    }
  // The tinted head is redder than the same lane's opponent head (same skin, untinted).
  const float tintY = 4.6f - 1.2f;
  const engine::Rgba8 red = At(shot, LaneX(false, 0), tintY), plain = At(shot, LaneX(true, 0), tintY);
  EXPECT_GT(red.r - red.b, plain.r - plain.b);
  // The held body stands on the line, two units tall, with nothing above it.
  const float hx = LaneX(false, 2);
  EXPECT_FALSE(IsBackground(At(shot, hx, kLine + 1.0f)));
  EXPECT_TRUE(IsBackground(At(shot, hx, kLine + 2.5f)));
}

// Each side reads its own frames: the opponent's head of a lane is a different picture from
// the player's (a dark core in a lane-coloured rim) yet keeps the lane's colour.
TEST_F(NoteRenderTest, OpponentHeadsDifferFromThePlayersInEveryLane) {
  if (!fs::exists(kGenerated / "notes" / "default-note.xml")) GTEST_SKIP() << "note skins not generated (art_assets)";
  player = game::LoadNoteSkin(rs_.textures(), "default-note");
  opponent = game::LoadNoteSkin(rs_.textures(), "default-note", {}, game::NoteSide::Opponent);
  constexpr float kY = 2.0f;
  for (bool side : {true, false})
    for (int lane = 0; lane < 4; ++lane) Put(false, side, lane, kY, 0.5f);
  Settle();
  const engine::Image shot = rs_.Capture();

  constexpr engine::Rgba8 kLaneColors[4] = {{0xa0, 0x5e, 0xe8, 255}, {0x4c, 0xcb, 0xf2, 255},
                                             {0x46, 0xe2, 0xa4, 255}, {0xff, 0x8a, 0x2a, 255}};
  auto close = [](engine::Rgba8 a, engine::Rgba8 b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  };
  const int half = 11;  // pixels: the 0.5-unit head at 50 pixels a unit
  for (int lane = 0; lane < 4; ++lane) {
    const engine::Vec2 op = Pixel(LaneX(true, lane), kY), me = Pixel(LaneX(false, lane), kY);
    int differing = 0, opLane = 0, meLane = 0, total = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        const engine::Rgba8 a = shot.at(static_cast<int>(op.x) + dx, static_cast<int>(op.y) + dy);
        const engine::Rgba8 b = shot.at(static_cast<int>(me.x) + dx, static_cast<int>(me.y) + dy);
        ++total;
        differing += !close(a, b, 40);
        opLane += close(a, kLaneColors[lane], 30);
        meLane += close(b, kLaneColors[lane], 30);
      }
    EXPECT_GT(differing, total / 5) << "lane " << lane << ": the two sides' heads look alike";
    EXPECT_GT(opLane, total / 20) << "lane " << lane << ": the opponent's head lost its lane colour";
    EXPECT_GT(meLane, opLane) << "lane " << lane << ": the player's head is the brighter one";
  }
}

}  // namespace

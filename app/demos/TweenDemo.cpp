/*
 * Builds one scene whose motion comes entirely from tweens: the code makes quads and a caption,
 * starts the tweens and keeps no update loop of its own. `Build` sets up the camera first, then a
 * stage object that is the parent of the dots, pads, spinner and panel, and last the caption on
 * its own canvas. Apart from the caption's slide-in, the tweens repeat without end.
 * `RegisterTweenDemo` hands `Build` to the scene manager under the demo's name.
 */
#include "TweenDemo.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TextTyping.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using namespace engine;

// Checked at compile time, so a class that stops meeting a target concept is reported here with
// this message.
static_assert(ColorTarget<QuadRenderer> && OrthographicTarget<Camera> && ColorTarget<ui::Text> &&
                  AnchoredTarget<ui::RectTransform> && tween::TextTarget<ui::Text>,
              "the renderer's and the interface's classes are tween targets");

// `at` is local to `parent`, so a quad under the stage moves with it. The returned reference is
// what callers pass on to the tweens.
QuadRenderer& Box(Scene& scene, const std::string& name, GameObject* parent, Vec3 at, Vec2 size, Color color) {
  auto& q = scene.Create(name, parent).AddComponent<QuadRenderer>();
  q.SetRect(size.x, size.y);
  q.color = color;
  q.transform().SetLocalPosition(at);
  return q;
}

// One dot per ease family (the InOut curve), all crossing in 1.5 s and back.
void EaseColumn(Scene& scene, GameObject& stage) {
  constexpr Ease kCurves[] = {Ease::Linear,     Ease::InOutQuad,  Ease::InOutCubic,   Ease::InOutQuart,
                              Ease::InOutQuint, Ease::InOutExpo,  Ease::InOutSine,    Ease::InOutCirc,
                              Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce};
  // Eleven rows, 0.42 apart, run from 3.9 down to 3.9 - 10 * 0.42 = -0.3, which leaves the space
  // below for the spinner and the panel.
  float y = 3.9f;
  for (Ease e : kCurves) {
    Box(scene, "Track", &stage, {0, y, 0}, {3.6f, 0.04f}, Color{1, 1, 1, 0.15f});
    auto& dot = Box(scene, std::string(EaseName(e)), &stage, {-1.8f, y, 0}, {0.22f, 0.22f}, Color::fromHex(0xffe678));
    // Dot and track lie at the same depth, so the sorting order puts the dot in front.
    dot.sortingOrder = 1;
    // The dot runs from -1.8 to 1.8, the ends of the 3.6 wide track. Yoyo plays the way back, so a
    // loop ends without a jump.
    tween::LocalMoveX(dot.transform(), 1.8f, 1.5f).SetEase(e).SetLoops(-1, LoopType::Yoyo);
    y -= 0.42f;
  }
}

// Four lane pads punched and flashed one after the other, over and over.
void LanePads(Scene& scene, GameObject& stage) {
  static constexpr uint32_t kLanes[4] = {0xc24b99, 0x00c8dc, 0x12fa05, 0xf9393f};
  auto seq = tween::NewSequence();
  for (int i = 0; i < 4; ++i) {
    const Color lit = Color::fromHex(kLanes[i]);
    auto& pad = Box(scene, "Pad" + std::to_string(i), &stage, {-1.5f + i * 1.0f, -3.4f, 0}, {0.8f, 0.8f},
                    lit.withAlpha(0.35f));
    const float at = 0.25f * i;
    // `Insert` places tweens at absolute times, so neighbouring pads overlap: pad 0 is busy until
    // 0.08 + 0.3 = 0.38 s while pad 1 starts at 0.25 s. The fade begins just as the flash ends,
    // since both drive the same colour, and it returns to the starting alpha for the next loop.
    seq.Insert(at, tween::PunchScale(pad.transform(), {0.35f, 0.35f, 0}, 0.3f, 6, 0.5f))
        .Insert(at, tween::ColorTo(pad, lit, 0.08f))
        .Insert(at + 0.08f, tween::ColorTo(pad, lit.withAlpha(0.35f), 0.3f));
  }
  // The last pad ends at 0.75 + 0.38 = 1.13 s, so with this pause one round lasts 1.73 s.
  seq.AppendInterval(0.6f).SetLoops(-1);
}

// A caption typed in over two seconds, rich-text colours and all, then typed again.
void Caption() {
  auto& canvas = ui::CreateCanvas("Canvas");
  auto& label = ui::CreateText(canvas.gameObject(), "Caption", "", 34, ui::TextAnchor::MiddleCenter);
  auto& rect = ui::RectOf(label.gameObject());
  rect.Place({0.5f, 0.0f}, {560, 80}, {0, 55});
  // `From` makes the given value the start and the current position the end, so `Place` has to run
  // first.
  tween::AnchorPosY(rect, -80, 0.6f).From(true).SetEase(Ease::OutBack);
  tween::NewSequence()
      .Append(tween::TypeText(label, "Hit the <color=#FFE678>notes</color> on the <b>beat</b>!", 2))
      .AppendInterval(1.2f)
      .SetLoops(-1);
}

void Build(Scene& scene) {
  auto& camObj = scene.Create("Main Camera");
  camObj.tag = "MainCamera";
  auto& cam = camObj.AddComponent<Camera>();
  cam.orthographicSize = 5;
  cam.backgroundColor = Color::fromHex(0x1c1030);
  camObj.transform().SetLocalPosition({0, 0, -10});
  // The zoom starts from the size set above. At its tightest, 4.6, the view still holds the top
  // dots at 3.9 and the pads' lower edges at -3.8.
  tween::OrthoSize(cam, 4.6f, 3).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  // The shake at the end moves only this parent; its children follow, while their own tweens go on
  // in local space.
  auto& stage = scene.Create("Stage");
  EaseColumn(scene, stage);
  LanePads(scene, stage);

  // A square turning past a full turn, without end.
  auto& spinner = Box(scene, "Spinner", &stage, {-1.6f, -1.6f, 0}, {0.8f, 0.8f}, Color::fromHex(0x7fd6ff));
  // Each loop adds another -360 degrees to the last, and the linear ease keeps the speed even
  // where loops meet.
  tween::LocalRotate(spinner.transform(), {0, 0, -360}, 2, RotateMode::Beyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);

  // A panel cycling through three colours while it breathes in and out.
  auto& panel = Box(scene, "Panel", &stage, {1.3f, -1.6f, 0}, {1.8f, 0.9f}, Color::fromHex(0xff5fa2));
  // The last colour is the one the panel was made with, so the restart does not show.
  tween::NewSequence()
      .Append(tween::ColorTo(panel, Color::fromHex(0x00c8dc), 0.8f))
      .Append(tween::ColorTo(panel, Color::fromHex(0x12fa05), 0.8f))
      .Append(tween::ColorTo(panel, Color::fromHex(0xff5fa2), 0.8f))
      .SetLoops(-1);
  tween::Scale(panel.transform(), 1.15f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

  Caption();

  // The whole stage shakes every two seconds (the seeded random source picks the jolts).
  tween::NewSequence()
      .AppendInterval(2)
      .Append(tween::ShakePosition(stage.transform(), 0.5f, 0.25f, 14))
      .SetLoops(-1)
      .SetId("StageShake");
}

}  // namespace

void RegisterTweenDemo(engine::SceneManager& scenes) { scenes.Register(kTweenDemoScene, Build); }

}  // namespace app

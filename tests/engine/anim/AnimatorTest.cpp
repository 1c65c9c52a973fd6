/*
 * Drives an Animator built from a JSON controller a few engine frames at a time and checks the
 * state it reports and the sprite it shows. The fixture's constructor cuts the sprite sheet, Make
 * parses a controller against that sheet and puts it on a new object, and a test then sets
 * parameters, steps and compares names. Sprite names carry the expected results, since each one is
 * an animation name plus a frame number. The renderer pointer is shared state that Make sets, so
 * Shown may be called only after Make. The last test creates no object and checks only the errors
 * of controllers that fail to load.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// A sheet of 16 frames 10 pixels wide: idle0..3, sing0..3, hurt0..3, win0..3.
class AnimatorTest : public testsupport::EngineTest {
 protected:
  AnimatorTest() {
    std::string xml = "<TextureAtlas>";
    const char* names[] = {"idle", "sing", "hurt", "win"};
    // Frame f of animation a sits at x = (a * 4 + f) * 10, so "hurt1" (a = 2, f = 1) is at 90. The
    // last one, "win3", starts at 150 and ends exactly on the image's width of 160, so a longer
    // list here needs a wider image below.
    for (int a = 0; a < 4; ++a)
      for (int f = 0; f < 4; ++f)
        xml += "<SubTexture name=\"" + std::string(names[a]) + std::to_string(f) + "\" x=\"" +
               std::to_string((a * 4 + f) * 10) + "\" y=\"0\" width=\"10\" height=\"10\"/>";
    xml += "</TextureAtlas>";
    auto tex = engine::Texture::FromImage(canvas_.device(), engine::Image(160, 10), "frames");
    sheet_ = std::move(*engine::SpriteSheet::FromXml(tex, xml));
  }

  // Idle loops at 10 fps (0.4 s); Sing plays once at 10 fps then returns to Idle; Hurt when
  // the int "Hits" is above 2; Win by the bool "Won".
  static constexpr const char* kJson = R"({
    "parameters": [ {"name": "Sing", "type": "trigger"}, {"name": "Hits", "type": "int"},
                    {"name": "Won", "type": "bool"}, {"name": "IdleSpeed", "type": "float", "default": 1} ],
    "clips": [ {"name": "idle", "prefix": "idle", "frameRate": 10, "loop": true,
                "events": [ {"frame": 2, "function": "Step", "int": 7} ]},
               {"name": "sing", "prefix": "sing", "frameRate": 10, "loop": false},
               {"name": "hurt", "frames": ["hurt0", "hurt1"], "frameRate": 10, "loop": false},
               {"name": "win", "prefix": "win", "frameRate": 10} ],
    "states": [ {"name": "Idle", "clip": "idle", "speedParameter": "IdleSpeed"}, {"name": "Sing", "clip": "sing"},
                {"name": "Hurt", "clip": "hurt"}, {"name": "Win", "clip": "win"} ],
    "defaultState": "Idle",
    "transitions": [
      {"from": "any", "to": "Sing", "conditions": [ {"parameter": "Sing"} ]},
      {"from": "Sing", "to": "Idle", "hasExitTime": true, "exitTime": 1},
      {"from": "Idle", "to": "Hurt", "conditions": [ {"parameter": "Hits", "mode": "greater", "threshold": 2} ]},
      {"from": "any", "to": "Win", "conditions": [ {"parameter": "Won"} ], "canTransitionToSelf": false} ]
  })";

  // The renderer is added before the Animator, and renderer_ then points at the newest object's
  // one. It is a plain pointer, so a test that replaces the scene has to call Make again before it
  // calls Shown.
  Animator& Make(const char* json = kJson) {
    auto c = AnimatorController::FromJsonText(json, sheet_, "test");
    EXPECT_TRUE(c) << c.error;
    auto& o = scene().Create("Singer");
    renderer_ = &o.AddComponent<engine::SpriteRenderer>();
    return o.AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(*c)));
  }
  std::string State(const Animator& a) const { return a.GetCurrentAnimatorStateInfo().name; }
  // A renderer with no sprite gives "(none)", so a failed comparison prints something readable
  // instead of following a null pointer.
  std::string Shown() const { return renderer_->sprite ? renderer_->sprite->name : "(none)"; }

  // Declared before sheet_, so it is destroyed after it: the sheet's texture was created on this
  // canvas's device.
  engine::SurfaceCanvas canvas_{4, 4};
  engine::SpriteSheet sheet_;
  engine::SpriteRenderer* renderer_ = nullptr;
};

TEST_F(AnimatorTest, TriggerFiresOnceAndExitTimeReturnsToIdle) {
  Animator& a = Make();
  Step();
  EXPECT_EQ(State(a), "Idle");
  EXPECT_EQ(Shown(), "idle0");
  a.SetTrigger("Sing");
  Step();  // seen in the same frame's LateUpdate
  EXPECT_EQ(State(a), "Sing");
  EXPECT_EQ(Shown(), "sing0");
  EXPECT_FALSE(a.IsTriggerSet("Sing"));  // consumed
  Step(12);  // 0.2 s into the 0.4 s clip
  EXPECT_EQ(State(a), "Sing");
  EXPECT_EQ(Shown(), "sing2");
  // 12 + 13 frames make about 0.417 s, just over the clip's 0.4 s. With 24 frames the time would
  // land right on the end, where float rounding could decide the result.
  Step(13);  // past its end: back to Idle
  EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, ATriggerResetBeforeItIsConsumedDoesNothing) {
  Animator& a = Make();
  Step();
  a.SetTrigger("Sing");
  a.ResetTrigger("Sing");
  Step(3);
  EXPECT_EQ(State(a), "Idle");
  // A trigger set while its transition cannot fire waits, then fires when it can.
  a.SetInteger("Hits", 3);
  // Hits is 3, above the threshold of 2, so Idle goes to Hurt. The trigger that was set and reset
  // above must leave no trace, or the "any" to Sing transition could be taken here.
  Step();
  ASSERT_EQ(State(a), "Hurt");
  // Unlike a trigger, a bool is not consumed: Won stays true, so the condition for Win holds on
  // every later frame as well.
  a.SetBool("Won", true);
  Step();
  EXPECT_EQ(State(a), "Win");
  // Five more frames are 0.083 s of a 0.4 s clip, a normalised time of about 0.2. A state that
  // restarted on each frame would stay near 0 and fail the 0.1 check below.
  Step(5);
  EXPECT_EQ(State(a), "Win");  // canTransitionToSelf false: it does not restart every frame
  EXPECT_GT(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
}

TEST_F(AnimatorTest, IntConditionsCompareWithTheThreshold) {
  struct Case {
    int hits;
    bool hurt;
  };
  // The value 2 is the boundary case: "greater" leaves out the threshold itself, so only 3 and 100
  // lead to Hurt.
  for (const Case c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{-5, false}, Case{100, true}}) {
    // A new scene and a new Animator for each case, so that neither Hits nor the state carries
    // over from the case before.
    engine::Engine::Get().world().ReplaceActiveScene("case");
    Animator& a = Make();
    a.SetInteger("Hits", c.hits);
    Step();
    EXPECT_EQ(State(a) == "Hurt", c.hurt) << c.hits;
  }
}

TEST_F(AnimatorTest, PlayAtANormalisedTimeShowsThatFrameAndSpeedZeroHoldsIt) {
  Animator& a = Make();
  Step();
  // Play shows its pose at once, with no Step in between. The time is a fraction of the clip, so
  // 0.5 of four frames is frame 2 and 0.75 is frame 3.
  ASSERT_TRUE(a.Play("Win", 0, 0.5f));
  EXPECT_EQ(Shown(), "win2");  // half of four frames
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  a.speed = 0;
  // Thirty frames are half a second, longer than the whole 0.4 s clip, so a clip that still ran
  // would have moved off this frame.
  Step(30);
  EXPECT_EQ(Shown(), "win2");  // a pose, not playing by itself
  // A time given explicitly moves the state even though it is already playing, and does so with
  // speed at 0.
  a.Play("Win", 0, 0.75f);
  EXPECT_EQ(Shown(), "win3");
  // Play without a time keeps a state that is already playing.
  a.Play("Win");
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
  // An unknown state makes Play return false and leaves the current state as it was.
  EXPECT_FALSE(a.Play("NoSuchState"));
  EXPECT_EQ(State(a), "Win");
}

TEST_F(AnimatorTest, SpeedParameterScalesTheState) {
  Animator& a = Make();
  a.SetFloat("IdleSpeed", 2);
  Step(6);  // 6 frames of 1/60 s at double speed = 0.2 s of clip
  // The 0.2 s of clip time is half of the 0.4 s idle clip. The tolerance takes up the rounding
  // from adding six frame times.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().speed, 2);
}

TEST_F(AnimatorTest, EventsFireAtTheirFrameOnEveryLoop) {
  Animator& a = Make();
  std::vector<int> seen;
  auto sub = a.events.Subscribe([&](const engine::AnimationEvent& e) { seen.push_back(e.intParameter); });
  // Frame 2 begins at 0.2 s, which is 12 frames; the one extra puts the time clearly past it.
  Step(1 + 12);  // 0.2 s: frame 2 reached once
  EXPECT_EQ(seen.size(), 1u);
  // 48 frames are two loops of 0.4 s, for 61 frames or about 1.02 s in all. The event is due at
  // 0.2, 0.6 and 1.0 s, hence three calls.
  Step(24 * 2);  // two more loops
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.front(), 7);
}

TEST_F(AnimatorTest, LoopFromRepeatsTheTailAndItsEventsOnly) {
  const char* json = R"({"parameters": [],
      "clips": [ {"name": "hold", "prefix": "win", "frameRate": 10, "loopFrom": 2,
                  "events": [ {"frame": 0, "int": 0}, {"frame": 2, "int": 2} ]} ],
      "states": [ {"name": "Hold", "clip": "hold"} ]})";
  Animator& a = Make(json);
  std::vector<int> seen;
  auto sub = a.events.Subscribe([&](const engine::AnimationEvent& e) { seen.push_back(e.intParameter); });
  // The sample times lie in the middle of the 0.1 s frames, so rounding cannot tip one into its
  // neighbour. After frame 3 the clip goes back to frame 2, not 0: the tail lasts 0.2 s, so 0.45 s
  // shows what 0.25 s showed.
  const struct {
    float t;
    const char* frame;
  } table[] = {{0.05f, "win0"}, {0.25f, "win2"}, {0.35f, "win3"}, {0.45f, "win2"}, {0.55f, "win3"}, {0.65f, "win2"}};
  float now = 0;
  for (const auto& row : table) {
    // Tick takes the time passed since the last call, so the absolute times of the table are
    // turned into differences.
    a.Tick(row.t - now);
    now = row.t;
    EXPECT_EQ(Shown(), row.frame) << row.t;
  }
  // Frame 0 once; frame 2 at 0.2, 0.4 and 0.6 s.
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 2, 2}));
}

TEST_F(AnimatorTest, ParametersAndClipsAreVisibleAndTheControllerCanBeSwapped) {
  Animator& a = Make();
  EXPECT_TRUE(a.HasParameter("Sing"));
  EXPECT_FALSE(a.HasParameter("Sing4"));
  a.SetTrigger("Sing4");  // unknown: logged and ignored
  const auto clips = a.animationClips();
  ASSERT_EQ(clips.size(), 4u);
  EXPECT_EQ(clips[2]->name, "hurt");
  EXPECT_FLOAT_EQ(clips[2]->length(), 0.2f);
  // Hits and the state are moved off their defaults so that the swap has something to discard.
  // Afterwards Hits must read 9, the new controller's default, and not 1.
  a.SetInteger("Hits", 1);
  a.Play("Win");

  const char* other = R"({"parameters": [ {"name": "Hits", "type": "int", "default": 9} ],
      "clips": [ {"name": "c", "frames": ["hurt3"]} ], "states": [ {"name": "Only", "clip": "c"} ]})";
  auto c = AnimatorController::FromJsonText(other, sheet_, "other");
  ASSERT_TRUE(c) << c.error;
  a.SetController(std::make_shared<const AnimatorController>(std::move(*c)));
  // The new controller names no default state, so its only state is entered, and this already
  // holds before the next Step. The sprite is checked after one.
  EXPECT_EQ(State(a), "Only");
  EXPECT_EQ(a.GetInteger("Hits"), 9);
  EXPECT_FALSE(a.HasParameter("Sing"));
  Step();
  EXPECT_EQ(Shown(), "hurt3");
}

TEST_F(AnimatorTest, BadControllersAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    const char* json;
    const char* reason;
  };
  // Each reason is a fragment that the error text must contain, which leaves the wording around it
  // free to change. The index cases use a clip with one frame, whose only valid index is 0, so a
  // loopFrom of 1 is already too far.
  const Case cases[] = {
      {"malformed", "{\"states\": [", "malformed"},
      {"no states", R"({"states": []})", "no states"},
      {"unknown clip", R"({"states": [ {"name": "A", "clip": "nope"} ]})", "unknown clip"},
      {"missing frame", R"({"clips": [ {"name": "c", "frames": ["idle9"]} ], "states": [ {"name": "A"} ]})", "idle9"},
      {"unknown prefix", R"({"clips": [ {"name": "c", "prefix": "dance"} ], "states": [ {"name": "A"} ]})", "prefix"},
      {"unknown state", R"({"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "B", "hasExitTime": true} ]})",
       "unknown state"},
      {"unknown parameter",
       R"({"states": [ {"name": "A"} ], "transitions": [ {"to": "A", "conditions": [ {"parameter": "X"} ]} ]})", "'X'"},
      {"never fires", R"({"states": [ {"name": "A"} ], "transitions": [ {"from": "A", "to": "A"} ]})", "neither"},
      {"wrong shape", R"({"states": {"name": 3}})", ""},
      {"loop past the end", R"({"clips": [ {"name": "c", "frames": ["idle0"], "loopFrom": 1} ], "states": [ {"name": "A"} ]})",
       "loopFrom"},
      {"event past the end", R"({"clips": [ {"name": "c", "frames": ["idle0"], "events": [ {"frame": 4} ]} ],
          "states": [ {"name": "A"} ]})", "past its end"},
  };
  for (const Case& c : cases) {
    auto r = AnimatorController::FromJsonText(c.json, sheet_, "bad");
    EXPECT_FALSE(r) << c.what;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
  }
}

}  // namespace

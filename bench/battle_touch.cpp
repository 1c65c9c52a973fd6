// The touch step of one battle frame: an autoplaying finger that presses each player note when
// its head reaches the line, held until the tail and lifted after, alone and with nine extra
// fingers in the upper half of the screen, away from the lane centres, pressed and lifted on
// alternate frames. Each extra finger runs the full search (strict and lenient press passes,
// lift pass) and changes nothing, so both runs must give the same summary (counters printed).
//
// Compare the two frames' times (the 10-touch frame as a ratio of the 1-touch frame and as a
// fraction of the 16.7 ms budget). The field holds 48 notes in use, as a dense song does.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/input/NoteTouchSearch.h"
#include "battle/input/TouchJudgement.h"
#include "battle/input/TouchStep.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteHost.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kNotes = 48;
constexpr float kLaneX[4] = {-1.5f, -0.5f, 0.5f, 1.5f};
constexpr float kSpacing = 0.75f;
constexpr float kSpeed = 6.25f / 60.0f;  // units per frame at 60 fps

engine::EngineConfig Headless() {
  engine::EngineConfig cfg;
  cfg.clock = std::make_unique<engine::VirtualClock>();
  return cfg;
}

// A controller that only answers what a press and a hold ask.
class QuietHost : public game::NoteHost {
 public:
  int score = 0;
  bool isPlaying() const override { return true; }
  bool isTwoJamberMode() const override { return false; }
  bool IsFoodMode() const override { return false; }
  int gameDifficultMode() const override { return 1; }
  float damageReceivedWhenMissNote() const override { return 0; }
  float hpBonusByLongNoteRatio() const override { return 1; }
  bool IsOpNoteSameWithPlayer() const override { return false; }
  bool IsBoxPassTouchArea(game::BoxBase&) override { return false; }
  bool isTriggerExitBottom1(game::BoxBase&) override { return false; }
  bool isTriggerPerfect(game::BoxBase&) override { return false; }
  engine::Transform* GetPerfectArea(bool) override { return nullptr; }
  engine::Transform* GetBoxsContainer(bool) override { return nullptr; }
  void TruePressButton(bool) override {}
  void HandleTouchSuccessNote(game::BoxBase&) override {}
  void MissNote(int, int) override {}
  void HandleMissNote(game::BoxBase&) override {}
  void OnTouchedBox(game::BoxBase&) override {}
  void AddScore(int s) override { score += s; }
  int GetScoreTouchedBonus(game::BonusState s) override { return 3 - static_cast<int>(s); }
  void countBoxPass(bool) override {}
  game::BonusState PlayBoxTouchedEffectText(game::BoxBase& n) override {
    return game::RateTouchDistance(n.transform().position().y, 1.0f);
  }
  void addTouchEffect(game::BoxBase&, engine::Vec3, int, const std::string&) override {}
  void PlayTouchAnim(int, bool) override {}
  void StartLoopTouchAnim(int, bool) override {}
  void StopLoopTouchAnime(int, bool) override {}
  void HapticMedium() override {}
  std::vector<game::Character*> GetMyPlayer(std::string_view) override { return {}; }
  std::vector<game::Character*> GetOpPlayer(std::string_view) override { return {}; }
  int minHPRemainWhenEnemyDamage() const override { return 0; }
  void HealthBarDecrease(float, float) override {}
  void SetMissNoteTarget(game::BoxBase&) override {}
  void SetHurtNoteTarget(game::BoxBase&) override {}
};

// The battle's touch operations over the field (perfect line at height 0).
class FieldTouch : public game::TouchStepHost {
 public:
  std::vector<game::BoxBase*> shorts, longs;
  int wrong = 0;
  float ContainerLocalY() override { return 0; }
  float ContainerWorldY() override { return 0; }
  bool IsTouchBlocked(bool, engine::Vec2) override { return false; }
  void ClearBlockingLists() override {}
  void getBoxTouched(engine::Vec2 p, bool hold, bool hor, std::vector<game::BoxBase*>& out) override {
    game::GetBoxTouched(p.x, 0, shorts, longs, hold, hor, {1.6f, 1.5f}, out);
  }
  void TouchBox(game::BoxBase& n, int, engine::Vec2, engine::Vec2 side) override {
    if (side.y <= 0) n.touchedBox(-n.transform().position().y, 0);
  }
  void HoldBox(game::BoxBase& n, int, engine::Vec2) override {
    if (n.canTouchLong) n.longTouchedBox(-n.transform().position().y);
  }
  void ReleaseBox(game::BoxBase& n, int) override { n.touchEnd(); }
  void HandlePressResult(engine::Vec2 side, const std::vector<game::BoxBase*>& touched) override {
    if (touched.empty() && side.y <= 0) ++wrong;
  }
  void OnPressedLane(int) override {}
};

struct Field {
  engine::Engine eng{Headless()};
  QuietHost host;
  FieldTouch touch;
  engine::GameObject* container = nullptr;
  std::vector<game::BoxBase*> notes;
  game::TouchStep step;
  std::vector<game::StepTouch> touches;
  int frame = 0;
  int pressed = 0;

  Field() {
    game::NoteSkinSprites skin;
    for (int lane = 0; lane < 4; ++lane) {
      skin.heads.push_back(engine::Sprite::Create(nullptr, {0, 0, 50, 50}));
      skin.bodies.push_back(skin.heads.back());
      skin.ends.push_back(skin.heads.back());
    }
    engine::Scene& scene = eng.world().activeScene();
    container = &scene.Create("container");
    for (int i = 0; i < kNotes; ++i) {
      engine::GameObject& o = scene.Create("note", container);
      const bool isLong = i % 6 == 5;
      game::BoxBase& n = isLong ? game::BuildLongNote(o, skin, skin) : game::BuildShortNote(o, skin, skin);
      n.setInfo(&host, nullptr);
      (isLong ? touch.longs : touch.shorts).push_back(&n);
      notes.push_back(&n);
    }
    Place();
  }

  void Place() {
    container->transform().SetPosition({0, 0, 0});
    for (int i = 0; i < kNotes; ++i) {
      const bool isLong = i % 6 == 5;
      notes[i]->initBox(i, 0, {kLaneX[i % 4], 2.0f + kSpacing * static_cast<float>(i), 0}, i % 4, i % 4, false, true, "",
                        0, i % 4, 0);
      notes[i]->setScaleBox(isLong ? 2.9f : 0.5f);
    }
  }

  // The autoplaying finger: the lowest untouched note at or below the line is pressed; a held
  // long note is held until its tail passes the line, then lifted.
  void Autoplay(std::vector<game::StepTouch>& out) {
    for (game::BoxBase* n : notes) {
      const float y = n->transform().position().y;
      if (n->isTouched && !n->isTouchEnded && n->IsLongNote()) {
        const bool tailPast = y + n->sizeY <= 0;
        out.push_back({0, tailPast ? engine::TouchPhase::Ended : engine::TouchPhase::Stationary,
                       {n->transform().position().x, -2}});
        return;
      }
      if (!n->isTouched && y <= 0 && y > -kSpeed * 1.5f) {
        out.push_back({0, engine::TouchPhase::Began, {n->transform().position().x, -2}});
        ++pressed;
        return;
      }
    }
  }

  void Frame(int extraFingers) {
    const engine::Vec3 p = container->transform().position();
    container->transform().SetPosition({0, p.y - kSpeed, 0});
    if (p.y < -(2.0f + kSpacing * kNotes + 4)) Place();
    touches.clear();
    Autoplay(touches);
    const auto phase = frame % 2 == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
    for (int f = 0; f < extraFingers; ++f) {  // upper half, beside the lanes on both sides
      const float x = (f % 2 == 0 ? 1.0f : -1.0f) * (2.7f + 0.4f * static_cast<float>(f / 2));
      touches.push_back({f + 1, phase, {x, 3.0f}});
    }
    step.RunTouches(touch, touches);
    ++frame;
  }
};

void BM_TouchFrame(benchmark::State& state) {
  Field field;
  const int extra = static_cast<int>(state.range(0));
  for (auto _ : state) field.Frame(extra);
  state.counters["pressed"] = field.pressed;
  state.counters["score"] = field.host.score;
  state.counters["wrong"] = field.touch.wrong;
  state.counters["frames"] = field.frame;
}
BENCHMARK(BM_TouchFrame)->Arg(0)->Arg(9)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();

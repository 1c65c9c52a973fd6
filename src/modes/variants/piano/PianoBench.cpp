/*
 * Builds an editor-only test scene for the piano sounds: a one-octave keyboard, keys around both
 * ends of the range, an offset slider and four lane phrases. Buttons and keyboard shortcuts meet
 * in the director's PlayKey and PlayLane, which pass the request to the current
 * PianoSoundController. That controller is looked up again at each use and may be missing, in
 * which case nothing sounds. The director's Update also shows how many sound sources are playing
 * and how many exist.
 */
#include "modes/variants/piano/PianoBench.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/variants/piano/PianoSoundController.h"

namespace game {

namespace ui = engine::ui;

namespace {

// One white key: the note number sent to the player, the label on the button and the computer key
// that plays it.
struct BenchKey {
  int key;
  const char* name;
  SDL_Keycode shortcut;
};

// One octave from middle C; the black keys sit between the white ones.
constexpr std::array<BenchKey, 8> kWhiteKeys{{{60, "C4", SDLK_a},
                                              {62, "D4", SDLK_s},
                                              {64, "E4", SDLK_d},
                                              {65, "F4", SDLK_f},
                                              {67, "G4", SDLK_g},
                                              {69, "A4", SDLK_h},
                                              {71, "B4", SDLK_j},
                                              {72, "C5", SDLK_k}}};
// Black key and the white key it follows.
constexpr std::array<std::pair<int, int>, 5> kBlackKeys{{{61, 0}, {63, 1}, {66, 3}, {68, 4}, {70, 5}}};
// Matched to kBlackKeys by index, so both lists have to keep the same order and length.
constexpr std::array<const char*, 5> kBlackNames{"C#", "D#", "F#", "G#", "A#"};
// Around both ends of the recorded range.
constexpr std::array<int, 6> kEdgeKeys{19, 20, 21, 108, 109, 110};

// Semitones above the lane's sample note: each starts kPhraseStep after the last and they overlap.
constexpr std::array<std::array<int, 5>, PianoSoundController::kLanes> kPhrases{{
    {0, 4, 7, 12, 7},    // major, up and back
    {0, 3, 7, 10, 12},   // minor seventh
    {12, 11, 7, 4, 0},   // falling
    {0, 7, 4, 12, 16},   // open broken chord
}};

constexpr float kWhiteWidth = 70, kWhiteGap = 4;
constexpr engine::Color kWhiteKey{0.92f, 0.93f, 0.96f, 1};
constexpr engine::Color kBlackKey{0.10f, 0.11f, 0.15f, 1};
// Marks the edge keys that have no recording of their own: 19, 20, 109 and 110.
constexpr engine::Color kOutOfRange{0.85f, 0.47f, 0.20f, 1};

ui::Text& Label(engine::GameObject& parent, const char* name, const std::string& text, int size, engine::Vec2 at,
                engine::Vec2 box, engine::Color color = ui::theme::kText) {
  ui::Text& t = ui::CreateText(parent, name, text, size, ui::TextAnchor::MiddleCenter, color);
  // Positions hang from the top centre of the parent, which is why the y values in this scene are
  // negative and grow downwards.
  t.rectTransform().Place({0.5f, 1}, box, at);
  return t;
}

/// A button whose label sits in its lower `labelHeight` (all of it when 0).
ui::Button& KeyButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                      engine::Color color, engine::Color textColor, engine::Vec2 at, engine::Vec2 box,
                      float labelHeight = 0) {
  ui::Button& button = ui::CreateButton(parent, name, label, color);
  ui::RectOf(button.gameObject()).Place({0.5f, 1}, box, at, {0.5f, 1});
  if (ui::Text* text = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
    text->fontSize = 20;
    text->SetColor(textColor);
    // Keeps a white key's name in its lowest part, 6 units above the edge, where the shorter black
    // keys do not cover it.
    if (labelHeight > 0) text->rectTransform().Place({0.5f, 0}, {box.x, labelHeight}, {0, 6}, {0.5f, 0});
  }
  return button;
}

float WhiteX(int index) {
  // Eight keys of 70 and seven gaps of 4 make a row of 588. The first centre is -294 + 35 = -259,
  // the next ones follow 74 apart, and the last is at 259, so the row is centred.
  constexpr float row = kWhiteKeys.size() * kWhiteWidth + (kWhiteKeys.size() - 1) * kWhiteGap;
  return -row / 2 + kWhiteWidth / 2 + static_cast<float>(index) * (kWhiteWidth + kWhiteGap);
}

void BuildKeyboard(engine::GameObject& canvas, PianoBenchDirector& director) {
  Label(canvas, "KeysTitle", "Piano keys", 28, {0, -200}, {600, 40});
  for (std::size_t i = 0; i < kWhiteKeys.size(); ++i) {
    const int key = kWhiteKeys[i].key;
    // The listener keeps a reference to the director, which therefore has to live as long as the
    // buttons do.
    KeyButton(canvas, fmt::format("Key{}", key), kWhiteKeys[i].name, kWhiteKey, kBlackKey,
              {WhiteX(static_cast<int>(i)), -240}, {kWhiteWidth, 200}, 40)
        .onClick.AddListener([&director, key] { director.PlayKey(key); });
  }
  // Made after the white keys so they draw (and take touches) on top.
  for (std::size_t i = 0; i < kBlackKeys.size(); ++i) {
    const int key = kBlackKeys[i].first;
    // Halfway between two neighbouring white keys: C# lies between -259 and -185, at -222. The
    // index + 1 stays inside the row because the last black key follows white key 5.
    const float x = (WhiteX(kBlackKeys[i].second) + WhiteX(kBlackKeys[i].second + 1)) / 2;
    // Same top as the white keys but 120 high instead of 200, leaving the lower 80 of those free
    // to press.
    KeyButton(canvas, fmt::format("Key{}", key), kBlackNames[i], kBlackKey, ui::theme::kText, {x, -240}, {48, 120})
        .onClick.AddListener([&director, key] { director.PlayKey(key); });
  }

  Label(canvas, "EdgeTitle", "Ends of the range (21 to 108)", 24, {0, -470}, {600, 36}, ui::theme::kTextDim);
  for (std::size_t i = 0; i < kEdgeKeys.size(); ++i) {
    const int key = kEdgeKeys[i];
    const bool recorded = key >= PianoSoundController::START_INDEX_NOTE && key <= PianoSoundController::END_INDEX_NOTE;
    // The colour only informs; keys outside the range still play through the same PlayKey.
    KeyButton(canvas, fmt::format("Edge{}", key), std::to_string(key), recorded ? kWhiteKey : kOutOfRange,
              kBlackKey, {-250 + static_cast<float>(i) * 100, -510}, {88, 64})
        .onClick.AddListener([&director, key] { director.PlayKey(key); });
  }
}

void BuildOffset(engine::GameObject& canvas, PianoSoundController& player) {
  ui::Text& label = Label(canvas, "OffsetLabel", "", 28, {0, -610}, {600, 40});
  ui::Slider& slider = ui::CreateSlider(canvas, "OffsetSlider", 24, 96, static_cast<float>(player.instOffset));
  slider.SetWholeNumbers(true);
  ui::RectOf(slider.gameObject()).Place({0.5f, 1}, {480, 36}, {0, -660}, {0.5f, 1});
  Label(canvas, "OffsetHelp", "Shifts the keys outside the range (orange)", 22, {0, -710}, {600, 32},
        ui::theme::kTextDim);
  // The player gets the slider and label before the UpdateOffsetInst call below, so the first
  // update already has both.
  player.offsetInstSlider = &slider;
  player.offsetInstText = &label;
  // The value is ignored and the player looked up afresh, so moving the slider after the player is
  // gone does nothing.
  slider.onValueChanged.AddListener([](float) {
    if (PianoSoundController* p = PianoSoundController::Instance()) p->UpdateOffsetInst();
  });
  player.UpdateOffsetInst();
}

void BuildLanes(engine::GameObject& canvas, PianoBenchDirector& director, const PianoSoundController& player) {
  Label(canvas, "LanesTitle", "Lane phrases (default instrument)", 28, {0, -790}, {600, 40});
  for (int lane = 0; lane < PianoSoundController::kLanes; ++lane) {
    // The note number is read once, while building; a later change to InstOffsets does not reach
    // the label.
    const std::string text = fmt::format("Lane {}\nnote {}", lane + 1, player.InstOffsets[static_cast<std::size_t>(lane)]);
    // Four buttons 144 apart and 128 wide: centres at -216, -72, 72 and 216 with gaps of 16.
    KeyButton(canvas, fmt::format("Lane{}", lane + 1), text, ui::theme::kAccent, ui::theme::kText,
              {-216 + static_cast<float>(lane) * 144, -835}, {128, 96})
        .onClick.AddListener([&director, lane] { director.PlayLane(lane); });
  }
}

}  // namespace

void PianoBenchDirector::Update() {
  if (const engine::InputSystem* input = engine::InputSystem::Current()) {
    for (const BenchKey& k : kWhiteKeys)
      if (input->GetKeyDown(k.shortcut)) PlayKey(k.key);
    // SDL's digit key codes are consecutive, so lanes 0 to 3 answer to the keys 1 to 4.
    for (int lane = 0; lane < PianoSoundController::kLanes; ++lane)
      if (input->GetKeyDown(SDLK_1 + lane)) PlayLane(lane);
  }
  const PianoSoundController* player = PianoSoundController::Instance();
  ui::Text* text = status.get();
  // Comes after the shortcuts, so they are still read when there is no status text.
  if (!player || !text) return;
  const int sounding = static_cast<int>(player->soundPool.inUseCount());
  // Playing and idle sources together give the pool's size, which shows whether tones reuse
  // sources or add new ones.
  const int sources = sounding + static_cast<int>(player->soundPool.freeCount());
  // The text is rebuilt only when a count has changed, not on each frame.
  if (sounding == shownSounding_ && sources == shownSources_) return;
  shownSounding_ = sounding;
  shownSources_ = sources;
  text->SetText(fmt::format("Tones sounding: {}    Sources: {}", sounding, sources));
}

void PianoBenchDirector::PlayKey(int key) {
  // The key is passed on without a range check, since trying notes outside the recorded range is
  // part of the bench.
  if (PianoSoundController* player = PianoSoundController::Instance()) player->playSound(key, kKeyLength, false, 1);
}

// A new routine starts on each press without stopping an earlier one, so phrases can overlap, even
// on the same lane.
void PianoBenchDirector::PlayLane(int lane) { StartRoutine(Phrase(lane)); }

engine::Routine PianoBenchDirector::Phrase(int lane) {
  for (int step : kPhrases[static_cast<std::size_t>(lane)]) {
    // Fetched again at each step because the player can disappear during the wait; the phrase then
    // ends early.
    PianoSoundController* player = PianoSoundController::Instance();
    if (!player) co_return;
    // With a sample note of 60, lane 0 plays 60, 64, 67, 72 and 67.
    const int note = player->InstOffsets[static_cast<std::size_t>(lane)] + step;
    player->PlaySound(note, kPhraseToneLength, 0.8f, player->Instrument1, lane);
    co_await engine::Seconds(kPhraseStep);
  }
}

void BuildPianoBench(engine::Scene& scene) {
  auto& cameraObject = scene.Create("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<engine::Camera>().backgroundColor = ui::theme::kBackground;

  PianoSoundController* player = PianoSoundController::Instance();
  engine::GameObject& canvas = ui::CreateCanvas("Canvas", 10).gameObject();
  // Made before the keyboard and lanes, whose listeners refer to it.
  auto& director = scene.Create("PianoBenchDirector").AddComponent<PianoBenchDirector>();
  Label(canvas, "Title", "Piano bench", 44, {0, -70}, {600, 60}).fontStyle = ui::FontStyle::Bold;
  director.status = &Label(canvas, "Status", "", 26, {0, -130}, {600, 40}, ui::theme::kTextDim);
  BuildKeyboard(canvas, director);
  // Without a player at build time the offset and lane sections are left out, as they read its
  // values; the keyboard is built regardless.
  if (player) {
    BuildOffset(canvas, *player);
    BuildLanes(canvas, director, *player);
  }
  Label(canvas, "Help", "A-K white keys    1-4 lane phrases    ` console", 22, {0, -960}, {620, 36},
        ui::theme::kTextDim);
}

void RegisterPianoBench(engine::SceneManager& scenes) {
  // Outside the editor the scene is not registered, so it cannot be loaded by its name.
  if (!engine::Engine::Get().platform().isEditor) return;
  scenes.Register(std::string(kPianoBenchScene), BuildPianoBench);
}

}  // namespace game

/*
 * Builds two developer scenes in code and makes them reachable. One puts a character from the
 * generated cast on a stage with a test controller and a frame counter; the other instantiates the
 * whole cast, loads the song catalogue, runs both content checkers at once and shows their counts.
 * RegisterDevTools is the entry point: it hands the builders to the scene manager under their
 * scene names, then brings up the command list and the console.
 */
#include "frame/devtools/DevScenes.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/devtools/ContentChecks.h"
#include "frame/devtools/DebugList.h"
#include "frame/devtools/DevConsole.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/devtools/TestCharacterController.h"
#include "frame/views/characters/CharacterResource.h"
#include "platform/files/DataFolders.h"

namespace game {

using engine::ui::TextAnchor;

namespace {

engine::Camera& StageCamera(engine::Scene& scene, engine::Color background) {
  auto& go = scene.Create("Main Camera");
  go.tag = "MainCamera";
  // Set back on z, away from the characters, which are placed at z 0.
  go.transform().SetPosition({0, 0, -10});
  auto& camera = go.AddComponent<engine::Camera>();
  camera.backgroundColor = background;
  return camera;
}

engine::ui::Text& Label(engine::GameObject& canvas, const std::string& name, const std::string& text, int size,
                        engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 box) {
  engine::ui::Text& t = engine::ui::CreateText(canvas, name, text, size, TextAnchor::MiddleCenter);
  t.outlineWidth = 2;
  t.rectTransform().Place(anchor, box, at);
  return t;
}

}  // namespace

void BuildCharacterBench(engine::Scene& scene) {
  StageCamera(scene, engine::Color{0.16f, 0.12f, 0.30f, 1});
  auto& floor = scene.Create("Floor");
  (void)floor;
  const ResourceManager& cast = ResourceManager::Generated();
  // The first hero of the cast is shown; the fixed id is used only when the cast has no heroes.
  const std::string id = cast.heroes.empty() ? std::string("rico") : cast.heroes.front()->id;
  engine::GameObject* character =
      engine::Engine::Get().templates().Instantiate("Characters/" + id, engine::Vec3{0, -3.2f, 0}, 0);
  // A missing template is only logged; the rest of the bench is still built, without a character.
  if (!character) engine::Log().warn("character bench: no template for '{}'", id);

  scene.Create("Tester").AddComponent<TestCharacterController>();

  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas", 10).gameObject();
  Label(canvas, "Title", "Character bench: " + id, 40, {0.5f, 1}, {0, -60}, {600, 60}).fontStyle =
      engine::ui::FontStyle::Bold;
  Label(canvas, "Help", "Arrows: sing a lane    0 long notes    1 sing    2 miss    ` console", 22, {0.5f, 0},
        {0, 60}, {620, 40});
  engine::ui::Text& fps = Label(canvas, "Fps", "FPS: --", 26, {0, 1}, {90, -120}, {160, 40});
  auto& counter = canvas.AddComponent<FpsCounter>();
  counter._fpsText = &fps;
}

void BuildContentCheck(engine::Scene& scene) {
  StageCamera(scene, engine::Color{0.07f, 0.09f, 0.14f, 1});
  const ResourceManager& cast = ResourceManager::Generated();
  auto& holder = scene.Create("Characters");
  // Switched off before the checkers are added, so that their Start does not run while they have
  // nothing to check.
  holder.SetActive(false);
  auto& characters = holder.AddComponent<CharacterDataUnitTest>();
  for (const auto& r : cast.allCharacters) {
    engine::GameObject* c =
        engine::Engine::Get().templates().Instantiate("Characters/" + r->id, engine::Vec3{0, -20, 0}, 0);
    // A cast member without a template is logged here and does not enter the list, so the summary
    // leaves it out of both numbers: with 10 in the cast and 1 missing it shows 9 characters.
    if (!c) {
      engine::Log().error("{} :: thieu class Character", r->id);
      continue;
    }
    // The checker's messages use the object's name, so it is set to the cast id.
    c->SetName(r->id);
    c->SetActive(false);
    characters.listCharacters.emplace_back(c);
  }
  auto& songs = holder.AddComponent<SongDataUnitTest>();
  auto data = SongData::Load(platform::InstalledAssetsFolder() / "Data" / "SongData.json");
  // If loading fails, songData stays null: Check then warns and returns 0, the summary shows 0
  // songs with 0 problems, and the reason is in the log.
  if (data) songs.songData = std::make_shared<const SongData>(std::move(data.value()));
  else engine::Log().error("content check: the song catalogue cannot be read: {}", data.error());

  engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas", 10).gameObject();
  Label(canvas, "Title", "Content check", 44, {0.5f, 1}, {0, -80}, {600, 70}).fontStyle = engine::ui::FontStyle::Bold;
  // Both checks run directly, once their data is filled in, because the summary below needs the
  // counts.
  const int characterProblems = characters.Check();
  const int songProblems = songs.Check();
  Label(canvas, "Summary",
        fmt::format("{} characters: {} problems\n{} songs: {} problems\n(see the log)", characters.listCharacters.size(),
                    characterProblems, songs.songData ? songs.songData->listSong.size() : 0, songProblems),
        30, {0.5f, 0.5f}, {0, 0}, {600, 200});
  // The components' own Start would check again: they stay disabled here.
  characters.SetEnabled(false);
  songs.SetEnabled(false);
}

void RegisterDevTools(engine::SceneManager& scenes) {
  if (!engine::Engine::Get().platform().isEditor) return;
  scenes.Register(std::string(kCharacterBenchScene), BuildCharacterBench);
  scenes.Register(std::string(kContentCheckScene), BuildContentCheck);
  // Called for its effect: it finds or creates the component, and a created one registers its
  // commands in Awake.
  DebugList::Instance();
  DevConsole::Create();
}

}  // namespace game

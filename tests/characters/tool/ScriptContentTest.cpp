// The generated stage script: the map of the scripted song lists it, each of its moments fires
// on a beat of the song, and every call it makes is an operation the animation tool answers.
// Reads what the build generated (the `assets` target); skipped when that is not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "characters/tool/AnimationTool.h"
#include "characters/triggers/DressingTemplates.h"
#include "characters/triggers/LogicTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The environment variable wins only when it is set and not empty; otherwise the build's own
// directory is used. The lambda runs once during static initialization, so changing the variable
// after the program has started has no effect on these tests.
const fs::path kGenerated = [] {
  const char* env = std::getenv("TEMPO_CLASH_ASSETS");
  return fs::path(env && *env ? env : engine::GeneratedAssetsDir());
}();
constexpr const char* kSong = "glass-skyline";

// A file that cannot be opened gives an empty string rather than an error. For the map and the
// chart, Json::parse then throws on the empty text, so a missing file still fails the test.
std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Unwraps the variant so that the any holds the argument's own type, which is what an any_cast on
// the receiving side has to match. A monostate becomes an empty any; wrapped like the others it
// would report has_value() for a call written without an argument. The explicit return type lets
// both branches return different things.
std::any AsAny(const engine::CallArgument& a) {
  return std::visit(
      [](const auto& v) -> std::any {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) return {};
        else return v;
      },
      a);
}

class ScriptContentTest : public testsupport::EngineTest {};

TEST_F(ScriptContentTest, TheScriptedSongCallsTheToolOnItsBeats) {
  // Only the script decides whether the test is skipped. The map and the chart are read without a
  // check, so a build with the script but without either of them fails.
  const fs::path scriptFile = kGenerated / "dressing" / "script" / (std::string(kSong) + ".json");
  if (!fs::exists(scriptFile)) GTEST_SKIP() << "generated content not built (target assets)";
  const Json map = Json::parse(Read(kGenerated / "maps" / (std::string(kSong) + ".json")));
  // A map without the list yields an empty array, so the lookup below fails as an expectation
  // instead of throwing.
  const Json ticks = map.value("listTick", Json::array());
  EXPECT_NE(std::find(ticks.begin(), ticks.end(), "Dressing/script/" + std::string(kSong)), ticks.end());
  const Json chart = Json::parse(Read(kGenerated / "Level" / (std::string(kSong) + ".json")));
  // Seconds per beat: at 120 bpm this is 60 / 120 = 0.5.
  const double beat = 60.0 / chart["song"]["bpm"].get<double>();

  // Registration takes the bare name and the template is then found under the same name with
  // "Dressing/" in front.
  ASSERT_TRUE(game::RegisterDressingTemplate(eng().templates(), "script/song", Read(scriptFile)));
  engine::GameObject* root = eng().templates().Instantiate("Dressing/script/song", &scene().Create("Map"));
  ASSERT_NE(root, nullptr);
  auto* tool = root->GetComponent<game::AnimationTool>();
  ASSERT_NE(tool, nullptr);

  std::set<std::string> operations;
  // The comparison below is strict, so the first moment must come after second 0 and two moments
  // at the same time fail.
  double last = 0;
  // Without children the loop would check nothing and pass.
  ASSERT_FALSE(root->children().empty());
  for (engine::GameObject* child : root->children()) {
    engine::GameObject& moment = *child;
    SCOPED_TRACE(moment.name());
    auto* timer = moment.GetComponent<game::TimeMusicTrigger>();
    auto* calls = moment.GetComponent<game::LogicTrigger>();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(calls, nullptr);
    ASSERT_EQ(timer->listTrigger.size(), 1u);
    EXPECT_EQ(timer->listTrigger[0].get(), calls);
    // The time in beats must lie within a hundredth of a whole number. At 120 bpm, 16.0 s is 32
    // beats and passes, while 16.1 s is 32.2 beats and fails.
    const double beats = timer->timeTrigger / beat;
    EXPECT_NEAR(beats, std::round(beats), 0.01) << "on a beat";
    EXPECT_GT(timer->timeTrigger, last) << "in song order";
    last = timer->timeTrigger;
    for (const engine::PersistentCall& call : calls->OnFired.calls()) {
      SCOPED_TRACE(call.message);
      EXPECT_EQ(call.target, "");
      // The calls really run, on one tool and in song order, so whatever state a call leaves
      // behind is there for the next one. The returned bool tells whether the tool knows the
      // message.
      EXPECT_TRUE(tool->OnMessage(call.message, AsAny(call.argument))) << "an operation of the tool";
      operations.insert(call.message);
    }
  }
  // Each of these must occur at least once somewhere in the script; operations beyond the list are
  // accepted as long as the tool answered them above.
  for (const char* op : {"FocusCharacter", "LockFocusCharacter", "UnlockFocusCharacter", "ChangeOpponentPlayer",
                         "ChangeHPReduceWhenMissNote", "ResetHPReduceWhenMissNote", "SetMapZoom", "ScreenShakePosition",
                         "PlaySound", "FireActionEvent"})
    EXPECT_TRUE(operations.count(op)) << op;
  EXPECT_TRUE(fs::exists(kGenerated / "chars" / "vela-gala.json")) << "the opponent's second outfit";
}

// The pictures a moment of the script names ahead (AddPicturesItShows) are those its calls
// load when the tool runs them: with them fetched and in, running a costume change decodes
// nothing.
TEST_F(ScriptContentTest, ThePicturesAMomentNamesAheadAreTheOnesItsCallsLoad) {
  const fs::path scriptFile = kGenerated / "dressing" / "script" / (std::string(kSong) + ".json");
  if (!fs::exists(scriptFile)) GTEST_SKIP() << "generated content not built (target assets)";
  // The canvas is declared before the render system that uses its device, so it is destroyed after
  // it.
  engine::SurfaceCanvas canvas(360, 640);
  engine::RenderSystem rs(canvas.device(), {kGenerated});
  engine::TextureCache& textures = rs.textures();
  ASSERT_TRUE(game::RegisterDressingTemplate(eng().templates(), "script/song", Read(scriptFile)));
  engine::GameObject* root = eng().templates().Instantiate("Dressing/script/song", &scene().Create("Map"));
  ASSERT_NE(root, nullptr);
  auto* tool = root->GetComponent<game::AnimationTool>();
  ASSERT_NE(tool, nullptr);
  int named = 0;
  for (engine::GameObject* child : root->children()) {
    SCOPED_TRACE(child->name());
    auto* calls = child->GetComponent<game::LogicTrigger>();
    ASSERT_NE(calls, nullptr);
    std::vector<std::string> pictures;
    calls->AddPicturesItShows(pictures);
    named += static_cast<int>(pictures.size());
    std::vector<engine::TexturePtr> held;  // as the fetched textures are held until the call takes them
    for (const std::string& picture : pictures) held.push_back(textures.Get(picture));
    // Taken after the named pictures were fetched, so their own decoding is not counted and a rise
    // can only come from the calls below.
    const std::size_t before = textures.decodeCount();
    // The result is ignored here; the test above already checks that the tool answers each call.
    for (const engine::PersistentCall& call : calls->OnFired.calls()) tool->OnMessage(call.message, AsAny(call.argument));
    EXPECT_EQ(textures.decodeCount(), before) << "every picture the calls load was named ahead";
  }
  // Guards against an empty pass: if no moment named a picture and no call loaded one, the counts
  // above would still agree.
  EXPECT_GE(named, 1) << "the opponent's change of outfit";
}

}  // namespace

// The name over the dialogue box's text follows the row's speaker: the shown portrait's name,
// and for a speaker who has no portrait that speaker's own name, never the one before.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "../../battle/hud/HudLayeringFixture.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "menus/story/dialog/Dialog.h"
#include "menus/story/dialog/DialogueBoxTemplate.h"

namespace {

namespace fs = std::filesystem;
using namespace hudlayering;

/// An assets folder with a portrait entry for each of `portraits` and one dialogue script.
class DialogueAssets {
 public:
  DialogueAssets(std::initializer_list<const char*> portraits, const std::string& script)
      : root_(fs::temp_directory_path() / ("dialogue-names-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "portraits");
    fs::create_directories(root_ / "dialogue");
    for (const char* id : portraits) std::ofstream(root_ / "portraits" / (std::string(id) + ".xml")) << "<sheet/>";
    std::ofstream(root_ / "dialogue" / "talk.txt") << script;
  }
  ~DialogueAssets() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

TEST_F(HudLayeringTest, TheNameOverTheTextIsTheRowsSpeakersEvenWithoutAPortrait) {
  struct Case {
    const char* speaker;
    const char* name;
  };
  // Rows in order: a portrait after one without a portrait, and back.
  const Case rows[] = {
      {"vela", "Vela"}, {"narrator", "Narrator"}, {"orin", "Orin"}, {"mira", "Mira"}, {"vela", "Vela"},
  };
  std::string script;
  for (const Case& row : rows) script += std::string(":") + row.speaker + ":Words for this row.\n";
  const DialogueAssets assets({"vela", "orin"}, script);
  engine::Templates& templates = engine::Engine::Get().templates();
  game::RegisterDialogueBoxTemplate(templates, assets.root());
  engine::GameObject* root = templates.Instantiate(game::kDialogueBoxTemplate, nullptr);
  ASSERT_NE(root, nullptr);
  auto* dialog = root->GetComponent<game::Dialog>();
  const engine::GameObject* nameObject = root->Find("Box/Name");
  ASSERT_TRUE(dialog && nameObject);
  const auto* name = nameObject->GetComponent<ui::Text>();
  ASSERT_NE(name, nullptr);
  dialog->Load("talk", nullptr);
  for (const Case& row : rows) {
    SCOPED_TRACE(row.speaker);
    Step();
    ASSERT_TRUE(root->activeSelf());
    EXPECT_EQ(dialog->speaker, row.speaker);
    EXPECT_EQ(name->text(), row.name);
    dialog->Skip();  // completes the typing
    dialog->Skip();  // the next row
  }
}

}  // namespace

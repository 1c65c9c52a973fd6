// The portrait sheets a dialogue script shows, as a song's load fetches them ahead: one per
// speaker with a portrait, in the order they first speak, matched as the box shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "frame/views/DialoguePictures.h"
#include "menus/story/dialog/DialogueBoxTemplate.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

/// An assets folder with portrait entries for the player's character and three speakers.
class PortraitFolder {
 public:
  PortraitFolder() : root_(fs::temp_directory_path() / ("dialogue-pictures-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "portraits");
    fs::create_directories(root_ / "dialogue" / "maps");
    for (const char* id : {"rico", "vela", "Orin", "m"}) std::ofstream(root_ / "portraits" / (std::string(id) + ".xml")) << "<sheet/>";
  }
  ~PortraitFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void Script(const std::string& file, const std::string& text) const { std::ofstream(root_ / "dialogue" / file) << text; }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

class DialoguePicturesTest : public testsupport::EngineTest {};

TEST_F(DialoguePicturesTest, AScriptsPortraitsAreItsSpeakersOnceEachInTheOrderTheySpeak) {
  const PortraitFolder assets;
  struct Case {
    const char* what;
    const char* name;  // the script's name
    const char* file;  // its file under dialogue/; empty: none written
    const char* text;
    std::vector<std::string> pictures;
  };
  const Case cases[] = {
      {"expressions; a speaker again in capitals; one without a portrait; a row too short to show",
       "maps/aDialogue", "maps/aDialogue.txt",
       ":m:\n:vela:smug:So you found my stage.\n:hero:happy:Count me in.\n:VELA:angry:Again.\n:narrator:normal:Nobody.\n",
       {"portraits/vela.png", "portraits/rico.png"}},
      {"a sheet named in capitals, no expressions", "maps/bDialogue", "maps/bDialogue.txt", ":orin:Words for a row.\n:m:Me at last.\n",
       {"portraits/Orin.png", "portraits/m.png"}},
      {"the JSON form", "maps/cDialogue", "maps/cDialogue.json",
       R"({"dialogue":[{"portrait":"hero","expression":"happy","text":"Hello there"},)"
       R"({"portrait":"vela","expression":"smug","text":"Hello you"}]})",
       {"portraits/rico.png", "portraits/vela.png"}},
      {"JSON that does not parse", "maps/dDialogue", "maps/dDialogue.json", "{\"dialogue\": [", {}},
      {"no script", "maps/eDialogue", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (*c.file) assets.Script(c.file, c.text);
    EXPECT_EQ(game::DialoguePortraitPictures(assets.root(), c.name), c.pictures);
  }
  // Registering the box answers for the battle, below the menus.
  game::RegisterDialogueBoxTemplate(eng().templates(), assets.root());
  EXPECT_EQ(game::DialoguePictures("maps/aDialogue"), cases[0].pictures);
  game::SetDialoguePictures(nullptr);
  EXPECT_TRUE(game::DialoguePictures("maps/aDialogue").empty());
}

}  // namespace

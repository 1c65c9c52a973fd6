// Input scripts read from text: every verb, and lines that must be skipped; typed text and named
// presses as a played script applies them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/InputScriptText.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::InputAction;
using T = InputAction::Type;

TEST(InputScriptTextTest, ReadsEveryVerb) {
  const auto script = engine::ParseInputScript(
      "# a tap and a drag\n"
      "0 touch_down 1 10 20\n"
      "1 touch_move 1 12.5 20\n"
      "2 touch_up 1\n"
      "2 touch_cancel 3\n"
      "\n"
      "3 key_down D   # the first lane\n"
      "4 key_up Left Shift\n"
      "5 mouse_down 5 6\n"
      "5 mouse_down 5 6 1\n"
      "6 mouse_move 7 8\r\n"
      "7 mouse_up\n"
      "7 mouse_up 1\n"
      "8 focus_lost");
  struct Row {
    uint64_t frame;
    T type;
    int id;
    SDL_Keycode key;
    engine::Vec2 p;
  };
  const std::vector<Row> expected = {
      {0, T::TouchDown, 1, SDLK_UNKNOWN, {10, 20}}, {1, T::TouchMove, 1, SDLK_UNKNOWN, {12.5f, 20}},
      {2, T::TouchUp, 1, SDLK_UNKNOWN, {}},         {2, T::TouchCancel, 3, SDLK_UNKNOWN, {}},
      {3, T::KeyDown, 0, SDLK_d, {}},               {4, T::KeyUp, 0, SDLK_LSHIFT, {}},
      {5, T::MouseDown, 0, SDLK_UNKNOWN, {5, 6}},   {5, T::MouseDown, 1, SDLK_UNKNOWN, {5, 6}},
      {6, T::MouseMove, 0, SDLK_UNKNOWN, {7, 8}},   {7, T::MouseUp, 0, SDLK_UNKNOWN, {}},
      {7, T::MouseUp, 1, SDLK_UNKNOWN, {}},         {8, T::FocusLost, 0, SDLK_UNKNOWN, {}},
  };
  ASSERT_EQ(script.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(script[i].frame, expected[i].frame);
    EXPECT_EQ(script[i].action.type, expected[i].type);
    EXPECT_EQ(script[i].action.id, expected[i].id);
    EXPECT_EQ(script[i].action.key, expected[i].key);
    EXPECT_EQ(script[i].action.position, expected[i].p);
  }
}

TEST(InputScriptTextTest, TextAndNamedPressesKeepTheirWords) {
  struct Row {
    const char* line;
    T type;
    const char* text;
  };
  const Row rows[] = {
      {"3 text help", T::TypeText, "help"},
      {"3 text uw 3   # a comment after it", T::TypeText, "uw 3"},     // blanks before '#' dropped
      {"3 text dct 31/12/2026  23:59:00\r", T::TypeText, "dct 31/12/2026  23:59:00"},  // inner spaces kept
      {"3 text  x", T::TypeText, " x"},                                  // one space after the verb
      {"3\ttext\tgo", T::TypeText, "go"},
      {"3 press ad_close", T::PressNamed, "ad_close"},
      {"3 press ad_skip   ", T::PressNamed, "ad_skip"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    const auto script = engine::ParseInputScript(r.line, "test");
    ASSERT_EQ(script.size(), 1u);
    EXPECT_EQ(script[0].frame, 3u);
    EXPECT_EQ(script[0].action.type, r.type);
    EXPECT_EQ(script[0].action.text, r.text);
  }
}

TEST(InputScriptTextTest, BadLinesAreSkippedAndTheRestKept) {
  const std::vector<const char*> bad = {
      "x touch_down 1 1 1",       // frame is not a number
      "-1 touch_up 1",            // negative frame
      "3 touch_down 1 1",         // a coordinate missing
      "3 touch_down 1 1 1 1",     // one too many
      "3 touch_up one",           // finger is not a number
      "3 key_down NoSuchKey",     // unknown key
      "3 mouse_down 1 1 7",       // no such button
      "3 mouse_up 1 2",           // too many
      "3 jump",                   // unknown verb
      "3",                        // no verb
      "3 focus_lost now",         // stray word
      "3 text",                   // nothing to type
      "3 text    ",               // blanks only
      "3 press",                  // no name
      "3 press ad close",         // a name is one word
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    const std::string text = std::string("0 key_down K\n") + line + "\n9 key_up K\n";
    const auto script = engine::ParseInputScript(text, "test");
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[1].frame, 9u);
  }
}

TEST(InputScriptTextTest, FilesAreReadAndAMissingFileGivesAnEmptyScript) {
  const auto path = std::filesystem::temp_directory_path() / ("input-script-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(path);
    out << "0 touch_down 1 5 5\n4 touch_up 1\n";
  }
  EXPECT_EQ(engine::LoadInputScriptFile(path).size(), 2u);
  std::filesystem::remove(path);
  EXPECT_TRUE(engine::LoadInputScriptFile(path).empty());
}

class InputScriptTextPlayTest : public inputtest::InputTest {};

TEST_F(InputScriptTextPlayTest, APlayedTextScriptGivesTheTouches) {
  input().Play(engine::ParseInputScript("0 key_down J\n0 touch_down 3 1 2\n1 touch_up 3\n2 key_up J\n"));
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    Step();
    seen.push_back(inputtest::Summary(input()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"100:Began 3:Began", "100:Stationary 3:Ended", "100:Ended", "-"}));
}

// Typed text reaches the event pump as the keyboard's text events, in pieces that never split a
// character and only while input is not held; a named press is raised with its name in the
// frame of its step, held input or not. Injected steps do the same in the next frame.
TEST_F(InputScriptTextPlayTest, TypedTextReachesThePumpAndNamedPressesAreRaisedEvenWhileHeld) {
  std::string typed;
  int textEvents = 0;
  auto text = pump().onEvent.Subscribe([&](const SDL_Event& e) {
    if (e.type != SDL_TEXTINPUT) return;
    typed += e.text.text;
    ++textEvents;
  });
  std::vector<std::string> pressed;
  auto presses = input().onNamedPress.Subscribe([&](const std::string& name) { pressed.push_back(name); });
  // 40 bytes with a two-byte letter across the first piece's end (bytes 30 and 31).
  const std::string longLine = std::string(30, 'a') + "\xc3\xa9" + std::string(8, 'b');
  input().Play(engine::ParseInputScript("0 text help\n1 press ad_close\n2 text " + longLine + "\n3 text lost\n3 press ad_skip\n"));
  Step();
  EXPECT_EQ(typed, "help");
  EXPECT_TRUE(pressed.empty());
  Step();
  EXPECT_EQ(pressed, std::vector<std::string>{"ad_close"});
  typed.clear();
  textEvents = 0;
  Step();
  EXPECT_EQ(typed, longLine);
  EXPECT_EQ(textEvents, 2);
  input().SetInputHold(true);  // a card is up: text is dropped, its button is still pressed
  typed.clear();
  Step();
  EXPECT_EQ(typed, "");
  EXPECT_EQ(pressed, (std::vector<std::string>{"ad_close", "ad_skip"}));
  input().SetInputHold(false);

  input().Inject(engine::InputAction::TypeText("ok"));
  input().Inject(engine::InputAction::PressNamed("ad_close"));
  EXPECT_EQ(typed, "");
  Step();
  EXPECT_EQ(typed, "ok");
  EXPECT_EQ(pressed.size(), 3u);
}

}  // namespace

// Typing into an input field: UTF-8 text from SDL text input, editing keys, the character
// limit, content types and the end of editing.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/InputField.h"

namespace {

using namespace engine::ui;

SDL_Event TextInput(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  return e;
}
SDL_Event KeyDown(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  return e;
}

class InputFieldTest : public uitest::UiTest {
 public:
  InputFieldTest() : field_(CreateInputField(root(), "Name", "Your name")) {
    RectOf(field_.gameObject()).Place({0.5f, 0.5f}, {300, 60});
    field_.onValueChanged.AddListener([this](const std::string& s) { changes_.push_back(s); });
    field_.onEndEdit.AddListener([this](const std::string& s) { ends_.push_back(s); });
  }
  // The scene outlives the recorded lists; a focused field still ends its edit at teardown.
  ~InputFieldTest() override {
    field_.onValueChanged.RemoveAllListeners();
    field_.onEndEdit.RemoveAllListeners();
  }
  void Focus() { Tap(1, Screen({0, 0})); }
  void Send(const SDL_Event& e) { pump().onEvent.Invoke(e); }

  InputField& field_;
  std::vector<std::string> changes_, ends_;
};

TEST_F(InputFieldTest, TypingAndBackspaceOverMultiByteLetters) {
  Send(TextInput("x"));  // not focused yet: ignored
  EXPECT_EQ(field_.text(), "");
  Focus();
  ASSERT_TRUE(field_.isFocused());
  Send(TextInput("Chào "));
  Send(TextInput("bạn"));
  EXPECT_EQ(field_.text(), "Chào bạn");
  EXPECT_EQ(field_.caretPosition(), 8u);
  Send(KeyDown(SDLK_BACKSPACE));  // 'n'
  Send(KeyDown(SDLK_BACKSPACE));  // 'ạ': three bytes, one letter
  EXPECT_EQ(field_.text(), "Chào b");
  // In the middle: the caret after 'à', then backspace removes it whole.
  Send(KeyDown(SDLK_HOME));
  for (int i = 0; i < 3; ++i) Send(KeyDown(SDLK_RIGHT));
  Send(KeyDown(SDLK_BACKSPACE));
  EXPECT_EQ(field_.text(), "Cho b");
  Send(KeyDown(SDLK_DELETE));  // the 'o' after the caret
  EXPECT_EQ(field_.text(), "Ch b");
  Send(KeyDown(SDLK_HOME));
  Send(KeyDown(SDLK_BACKSPACE));  // nothing before the caret
  EXPECT_EQ(field_.text(), "Ch b");
  EXPECT_EQ(changes_, (std::vector<std::string>{"Chào ", "Chào bạn", "Chào bạ", "Chào b", "Cho b", "Ch b"}));
  // The shown text follows at the end of the frame.
  Step();
  EXPECT_EQ(field_.textComponent->text(), "Ch b");
  EXPECT_FALSE(field_.placeholder->enabled());
}

TEST_F(InputFieldTest, CharacterLimitCountsLetters) {
  field_.characterLimit = 5;
  Focus();
  Send(TextInput("Đường Tình"));
  EXPECT_EQ(field_.text(), "Đường");
  Send(TextInput("x"));
  EXPECT_EQ(field_.text(), "Đường");
  Send(KeyDown(SDLK_BACKSPACE));
  Send(TextInput("gnn"));  // room for one letter again
  EXPECT_EQ(field_.text(), "Đường");
  field_.SetText("abcdefgh");
  EXPECT_EQ(field_.text(), "abcde");
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
  struct Case {
    ContentType type;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {ContentType::Standard, "a\tb\nc ✓", "abc ✓"},
      {ContentType::IntegerNumber, "-12a3-4", "-1234"},
      {ContentType::DecimalNumber, "-1.5.2x", "-1.52"},
      {ContentType::EmailAddress, "an é@b.vn!", "an@b.vn!"},
      {ContentType::Password, "mật khẩu", "mật khẩu"},
  };
  for (const Case& c : cases) {
    field_.SetTextWithoutNotify("");
    field_.contentType = c.type;
    field_.InsertText(c.typed);
    EXPECT_EQ(field_.text(), c.expected) << c.typed;
  }
  EXPECT_EQ(field_.displayText(), "********");
  // A minus is only taken first, even when the caret moves back there.
  field_.contentType = ContentType::IntegerNumber;
  field_.SetTextWithoutNotify("12");
  field_.SetCaretPosition(1);
  field_.InsertText("-");
  EXPECT_EQ(field_.text(), "12");
  field_.SetCaretPosition(0);
  field_.InsertText("-");
  EXPECT_EQ(field_.text(), "-12");
}

TEST_F(InputFieldTest, EditingEndsOnReturnAndOnPressingElsewhere) {
  Focus();
  Send(TextInput("one"));
  Send(KeyDown(SDLK_RETURN));
  EXPECT_FALSE(field_.isFocused());
  EXPECT_EQ(ends_, std::vector<std::string>{"one"});
  Send(TextInput("lost"));  // no longer focused
  EXPECT_EQ(field_.text(), "one");
  Focus();
  Send(TextInput("+two"));
  Tap(1, Screen({0, 300}));  // empty space
  EXPECT_FALSE(field_.isFocused());
  EXPECT_EQ(ends_, (std::vector<std::string>{"one", "one+two"}));
  // A field that is not interactable cannot be focused.
  field_.SetInteractable(false);
  Focus();
  EXPECT_FALSE(field_.isFocused());
}

}  // namespace

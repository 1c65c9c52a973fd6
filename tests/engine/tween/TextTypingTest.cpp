// Typing a text in: the shown part at given character counts and times; rich-text tags are
// never split and open tags are closed; UTF-8 characters count as one.
#include <gtest/gtest.h>

#include <random>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TextTyping.h"

namespace tweentest {
namespace {

using engine::TypedText;
namespace tween = engine::tween;

TEST(TypedText, PrefixTable) {
  struct Row {
    const char* text;
    std::size_t n;
    const char* shown;
  };
  const Row rows[] = {
      {"Hello", 0, ""},
      {"Hello", 3, "Hel"},
      {"Hello", 9, "Hello"},
      {"<b>Hi</b> you", 1, "<b>H</b>"},
      {"<b>Hi</b> you", 2, "<b>Hi</b>"},
      {"<b>Hi</b> you", 3, "<b>Hi</b> "},
      {"ab<color=#FF0000>red</color>!", 2, "ab"},
      {"ab<color=#FF0000>red</color>!", 3, "ab<color=#FF0000>r</color>"},
      {"ab<color=#FF0000>red</color>!", 5, "ab<color=#FF0000>red</color>"},
      {"ab<color=#FF0000>red</color>!", 6, "ab<color=#FF0000>red</color>!"},
      {"<color=#00FF00><b>go</b></color>", 1, "<color=#00FF00><b>g</b></color>"},
      {"<COLOR=#00FF00>go</COLOR>", 1, "<COLOR=#00FF00>g</color>"},
      {"<b>x<i>yz</b>w", 3, "<b>x<i>yz</b>"},
      {"a < b", 3, "a <"},
      {"<3 <unknown>x", 4, "<3 <"},
      {"<b", 2, "<b"},
      {"</b>oops", 1, "</b>o"},
      {"Xin chào bạn", 7, "Xin chà"},
      {"", 3, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " / " + std::to_string(r.n));
    EXPECT_EQ(TypedText(r.text).Prefix(r.n), r.shown);
  }
}

TEST(TypedText, CountsVisibleCharactersOnly) {
  EXPECT_EQ(TypedText("<b>Hi</b> <color=#FF0000>you</color>").visibleLength(), 6u);
  EXPECT_EQ(TypedText("Xin chào").visibleLength(), 8u);
  EXPECT_EQ(TypedText("<b>Hi</b>", false).visibleLength(), 9u) << "plain text: tags are characters";
  EXPECT_EQ(TypedText("<b>Hi</b>", false).Prefix(4), "<b>H");
}

// Lyrics come from chart files: any bytes must give a sound result. For random texts built
// from tag pieces, stray brackets and split UTF-8, every prefix shows exactly n characters
// when read again, and the full count gives the text back unchanged.
TEST(TypedText, RandomTextsKeepTheirInvariants) {
  const std::vector<std::string> pieces = {"<b>", "</b>", "<i>", "</i>", "<color=#FF0000>", "</color>", "<size=20>",
                                           "</size>", "<", ">", "/", "=", "a", "Z", " ", "\xC3\xA0", "\xC3",
                                           "\xE1\xBA\xA1", "<unknown>", "<=x>", "</>", "<>"};
  std::mt19937 rng(99);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int n = static_cast<int>(rng() % 12);
    for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
    const TypedText typed(text);
    SCOPED_TRACE(text);
    ASSERT_EQ(typed.Prefix(typed.visibleLength()), text);
    for (std::size_t k = 0; k < typed.visibleLength(); ++k) {
      const std::string shown = typed.Prefix(k);
      ASSERT_EQ(TypedText(shown).visibleLength(), k) << shown;
    }
  }
}

// Every '<' of a shown part starts a whole tag and every tag opened is closed.
bool TagsWhole(const std::string& s) {
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    const auto end = s.find('>', i);
    if (end == std::string::npos) return false;
    depth += s[i + 1] == '/' ? -1 : 1;
    i = end;
  }
  return depth == 0;
}

struct Label final : engine::Component {
  std::string text;
  std::vector<std::string> history;
  void SetText(std::string t) {
    text = t;
    history.push_back(std::move(t));
  }
};

TEST_F(TweenTest, TypingARichTextOverTime) {
  // 16 visible characters over 1 s: 4 more every quarter second.
  const std::string text = "<b>Tap</b> the <color=#FFAA00>notes</color>!!!";
  auto& label = scene().Create("lyric").AddComponent<Label>();
  int done = 0;
  tween::TypeText(label, text, 1).OnComplete([&] { ++done; });
  const char* expected[] = {
      "<b>Tap</b> ",
      "<b>Tap</b> the ",
      "<b>Tap</b> the <color=#FFAA00>note</color>",
      "<b>Tap</b> the <color=#FFAA00>notes</color>!!!",
  };
  for (const char* e : expected) {
    Step();
    EXPECT_EQ(label.text, e);
    EXPECT_TRUE(TagsWhole(label.text)) << label.text;
  }
  EXPECT_EQ(done, 1);
  EXPECT_EQ(label.history.front(), "") << "typing starts from the empty text";
  EXPECT_EQ(label.history.size(), 5u) << "the text is set only when it changes";
}

TEST_F(TweenTest, TypingEveryFrameKeepsTagsWhole) {
  std::vector<std::string> shown;
  eng().time().timeScale = 0.1f;  // 0.025 s a frame: one character at a time
  tween::TypeText([&](const std::string& s) { shown.push_back(s); }, "<b>ab</b><color=#123456>cd<i>e</i></color>f", 0.15f);
  Step(10);
  ASSERT_EQ(shown.size(), 7u);
  for (const auto& s : shown) EXPECT_TRUE(TagsWhole(s)) << s;
  EXPECT_EQ(shown[3], "<b>ab</b><color=#123456>c</color>");
  EXPECT_EQ(shown[5], "<b>ab</b><color=#123456>cd<i>e</i></color>");
}

}  // namespace
}  // namespace tweentest

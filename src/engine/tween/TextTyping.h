// Typing a text in: the text appears character by character over a duration. Rich-text tags
// (<b>, <i>, <u>, <s>, <size=..>, <color=#RRGGBB>, <alpha=..>, <mark=..>, <sub>, <sup>) are
// never shown half-typed: a tag appears whole, with the next visible character, and every tag
// still open in the shown part is closed at its end, so "<b>Hel" reads "<b>Hel</b>".
// Characters are UTF-8 code points; a '<' that starts no known tag is an ordinary character.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A text split into visible characters and tags, for showing its first n characters.
class TypedText {
 public:
  explicit TypedText(std::string text, bool richText = true);

  const std::string& text() const { return text_; }
  /// Visible characters (tags not counted).
  std::size_t visibleLength() const { return visible_; }
  /// The first `n` visible characters with their tags, open tags closed; the whole text
  /// unchanged when `n` >= visibleLength(), empty when `n` is 0.
  std::string Prefix(std::size_t n) const;

 private:
  struct Token {
    std::size_t begin = 0, size = 0;  // bytes of text_
    enum Kind { Char, Open, Close } kind = Char;
    std::string name;  // tag name, lower case
  };
  void Parse(bool richText);

  std::string text_;
  std::vector<Token> tokens_;
  std::size_t visible_ = 0;
};

namespace tween {

/// Types `text` in over `seconds` through `set(shown)`, which is called whenever the shown
/// part changes (first with the empty text). Linear unless SetEase. Give the tween a target
/// (SetTarget) to stop it with the text's object.
TweenHandle TypeText(std::function<void(const std::string&)> set, std::string text, float seconds,
                     bool richText = true);

template <typename T>
concept TextTarget = std::derived_from<T, Object> && requires(T& t, std::string s) { t.SetText(s); };

/// Types into a text component (any Object with SetText(std::string)), linked to it.
template <TextTarget T>
TweenHandle TypeText(T& target, std::string text, float seconds, bool richText = true) {
  T* p = &target;
  return TypeText([p](const std::string& shown) { p->SetText(shown); }, std::move(text), seconds, richText)
      .SetTarget(target);
}

}  // namespace tween
}  // namespace engine

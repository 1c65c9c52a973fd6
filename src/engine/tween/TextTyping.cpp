/*
 * Splits a text into characters and known tags, then cuts prefixes from it as a tween progresses.
 * Parsing happens once, in the constructor, and the tokens cover the text's bytes in order without
 * gaps, so a prefix is a run of tokens plus the closing tags it still needs. The typing tween
 * turns progress into a character count and passes on a new prefix only when that count changes.
 */
#include "engine/tween/TextTyping.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Entries must be lower case, because TagAt lowers the name before it looks here.
constexpr std::array<std::string_view, 10> kTags = {"b", "i", "u", "s", "size", "color", "alpha", "mark", "sub", "sup"};

// Stray continuation bytes and invalid leads count as one byte, so Parse always moves forward.
std::size_t CodePointSize(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Length of a tag starting at text[at] ('<'), 0 when it is not a known tag; sets name/closing.
std::size_t TagAt(std::string_view text, std::size_t at, std::string& name, bool& closing) {
  const std::size_t end = text.find('>', at);
  if (end == std::string_view::npos) return 0;
  std::string_view body = text.substr(at + 1, end - at - 1);
  // In "a < b <i>" the first '<' would otherwise swallow the real tag; it stays an ordinary
  // character and <i> is found later.
  if (body.find('<') != std::string_view::npos) return 0;
  closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  const std::size_t eq = body.find('=');
  if (closing && eq != std::string_view::npos) return 0;
  // "size=20" gives "size"; without a '=' the whole body is the name.
  std::string_view n = body.substr(0, eq);
  if (!closing && eq == std::string_view::npos && n.empty()) return 0;
  name.assign(n.begin(), n.end());
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (std::find(kTags.begin(), kTags.end(), name) == kTags.end()) return 0;
  return end - at + 1;
}

}  // namespace

TypedText::TypedText(std::string text, bool richText) : text_(std::move(text)) { Parse(richText); }

void TypedText::Parse(bool richText) {
  std::string name;
  bool closing = false;
  for (std::size_t i = 0; i < text_.size();) {
    if (richText && text_[i] == '<') {
      if (const std::size_t n = TagAt(text_, i, name, closing)) {
        tokens_.push_back({i, n, closing ? Token::Close : Token::Open, name});
        i += n;
        continue;
      }
    }
    // A sequence cut off by the end of the text is shortened to the bytes that are left.
    const std::size_t n = std::min(CodePointSize(static_cast<unsigned char>(text_[i])), text_.size() - i);
    tokens_.push_back({i, n, Token::Char, {}});
    ++visible_;
    i += n;
  }
}

std::string TypedText::Prefix(std::size_t n) const {
  if (n >= visible_) return text_;
  std::string out;
  if (n == 0) return out;
  std::vector<const std::string*> open;
  std::size_t shown = 0;
  for (const Token& t : tokens_) {
    // Closing tags right after the last shown character are still taken: "<b>Hi</b> yo" with n = 2
    // gives "<b>Hi</b>", and nothing is left to close.
    if (shown == n && t.kind != Token::Close) break;  // a tag waits for the character after it
    if (t.kind == Token::Char) {
      ++shown;
    } else if (t.kind == Token::Open) {
      open.push_back(&t.name);
    } else {
      // Closes the innermost open tag of that name (and anything opened inside it).
      auto it = std::find_if(open.rbegin(), open.rend(), [&](const std::string* s) { return *s == t.name; });
      // A reverse iterator's base() points one past its element, hence the next(). A closing tag
      // without an open partner leaves the list alone but is still copied.
      if (it != open.rend()) open.erase(std::next(it).base(), open.end());
    }
    out.append(text_, t.begin, t.size);
  }
  // Innermost first, so the added tags nest properly.
  for (auto it = open.rbegin(); it != open.rend(); ++it) out += "</" + **it + ">";
  return out;
}

namespace tween {
namespace {

class TypingTween final : public Tween {
 public:
  TypingTween(std::function<void(const std::string&)> set, std::string text, float seconds, bool richText)
      : Tween(seconds), set_(std::move(set)), text_(std::move(text), richText) {
    SetEase(Ease::Linear);
  }

 protected:
  void Startup() override {
    shown_ = 0;
    set_(std::string());  // typing starts from the empty text
  }
  void Render(int loop, double t, bool) override {
    // Five characters at progress 0.5 show two. The clamp keeps an ease that overshoots within the
    // text.
    const double total = static_cast<double>(text_.visibleLength());
    // A hair of slack so that float progress like 0.4999999 still shows half the text.
    const auto n = static_cast<std::size_t>(std::clamp(std::floor(Progress(loop, t) * total + 1e-4), 0.0, total));
    // Startup has already sent the empty text and set the count to 0, so a render at 0 sends
    // nothing again.
    if (n == shown_) return;
    shown_ = n;
    set_(text_.Prefix(n));
  }

 private:
  std::function<void(const std::string&)> set_;
  TypedText text_;
  std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace

TweenHandle TypeText(std::function<void(const std::string&)> set, std::string text, float seconds, bool richText) {
  return Start(std::make_unique<TypingTween>(std::move(set), std::move(text), seconds, richText));
}

}  // namespace tween
}  // namespace engine

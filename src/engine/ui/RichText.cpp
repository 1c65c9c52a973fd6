/*
 * Turns tagged text into styled runs in three passes. Tokenize cuts the source into plain
 * stretches and recognised tags, MatchTags marks the tags that pair up, and ParseRichText walks
 * the result, keeping the current colour and boldness. Each token holds its exact source text, so
 * a tag left unmatched is simply appended like any other text. Tokens are views into the source,
 * which must outlive the parse; the returned runs own copies.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine::ui {
namespace {

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose };

struct Token {
  std::string_view text;
  TagKind kind = TagKind::None;
  std::optional<Color> color;
  bool matched = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Token TextToken(std::string_view text) {
  Token t;
  t.text = text;
  return t;
}

// Expects the angle brackets to be included, so at least two characters. Names match exactly:
// "<B>" or "<b >" keeps kind None and is treated as text.
Token ReadTag(std::string_view tag) {
  Token t = TextToken(tag);
  const std::string_view body = tag.substr(1, tag.size() - 2);
  if (body == "b") t.kind = TagKind::BoldOpen;
  else if (body == "/b") t.kind = TagKind::BoldClose;
  else if (body == "/color") t.kind = TagKind::ColorClose;
  else if (body.starts_with("color=")) {
    std::string_view v = body.substr(6);
    // Strips one pair of equal quotes. The size check keeps a lone quote from counting as both the
    // opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if ((t.color = ParseTagColor(v))) t.kind = TagKind::ColorOpen;
  }
  return t;
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> out;
  std::size_t textStart = 0, i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      const std::size_t end = s.find('>', i);
      if (end != std::string_view::npos) {
        Token tag = ReadTag(s.substr(i, end - i + 1));
        // An unknown tag advances by one character only, not past its '>'. In "a < b <b>x</b>" the
        // first '<' reaches to the '>' of "<b>" and fails, yet the real "<b>" is still found
        // afterwards.
        if (tag.kind != TagKind::None) {
          if (i > textStart) out.push_back(TextToken(s.substr(textStart, i - textStart)));
          out.push_back(tag);
          i = textStart = end + 1;
          continue;
        }
      }
    }
    ++i;
  }
  if (textStart < s.size()) out.push_back(TextToken(s.substr(textStart)));
  return out;
}

// Pairs every closing tag with the innermost open tag of its kind when that is the top of the
// stack; whatever is left unpaired stays text.
void MatchTags(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == TagKind::ColorOpen || t.kind == TagKind::BoldOpen) {
      open.push_back(i);
    } else if (t.kind == TagKind::ColorClose || t.kind == TagKind::BoldClose) {
      const TagKind want = t.kind == TagKind::ColorClose ? TagKind::ColorOpen : TagKind::BoldOpen;
      // Only the top of the stack is tried. In "<b><color=red>x</b></color>" the "</b>" meets the
      // colour tag and stays text, "</color>" pairs, and "<b>" is left open, giving a plain "<b>"
      // followed by a red "x</b>".
      if (!open.empty() && tokens[open.back()].kind == want) {
        tokens[open.back()].matched = t.matched = true;
        open.pop_back();
      }
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, std::optional<Color> color, bool bold) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color && runs.back().bold == bold) {
    runs.back().text += text;
    return;
  }
  runs.push_back({std::string(text), color, bold});
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view v) {
  static const struct { const char* name; uint32_t rgb; } kNames[] = {
      {"red", 0xFF0000}, {"green", 0x00FF00}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00}, {"white", 0xFFFFFF},
      {"black", 0x000000}, {"orange", 0xFFA500}, {"grey", 0x808080}, {"gray", 0x808080}};
  for (const auto& n : kNames)
    if (v == n.name) return Color::fromHex(n.rgb);
  // '#' plus six or eight digits. Eight hex digits fill the 32 bits of value exactly, so the loop
  // below cannot overflow.
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  uint32_t value = 0;
  for (char c : v.substr(1)) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  return Color::fromHex(value, v.size() == 9);
}

std::vector<TextRun> ParseRichText(std::string_view source) {
  std::vector<Token> tokens = Tokenize(source);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  // A depth rather than a flag: in "<b><b>x</b>y</b>" the y is still bold after the inner close.
  int bold = 0;
  for (const Token& t : tokens) {
    if (!t.matched) {
      Append(runs, t.text, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()), bold > 0);
      continue;
    }
    switch (t.kind) {
      case TagKind::ColorOpen: colors.push_back(*t.color); break;
      // Never empty here, because matched pairs nest and a matched close comes after its own open.
      case TagKind::ColorClose: colors.pop_back(); break;
      case TagKind::BoldOpen: ++bold; break;
      case TagKind::BoldClose: --bold; break;
      case TagKind::None: break;
    }
  }
  return runs;
}

std::vector<TextRun> PlainRuns(std::string_view source) {
  if (source.empty()) return {};
  return {TextRun{std::string(source), std::nullopt, false}};
}

}  // namespace engine::ui

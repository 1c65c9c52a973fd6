/*
 * Turns banner text from the service into plain text in two independent passes: one resolves
 * backslash escapes, the other removes rich-text tags. Both copy whatever they do not recognise,
 * so malformed input stays visible instead of failing.
 */
#include "services/banners/cloud/BannerText.h"

#include <cctype>
#include <optional>

namespace game {
namespace {

// Reads exactly four hex digits, in either case; too few letters or any other character gives
// nothing.
std::optional<unsigned> Hex4(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    value <<= 4;
    if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
  }
  return value;
}

// Writes one to four bytes by the size of the code point: 0xE9 becomes C3 A9, and 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

/// The "\uXXXX" (or pair) at `at` (the backslash): the code point and the letters it spans.
std::optional<std::pair<unsigned, std::size_t>> UnicodeEscape(std::string_view text, std::size_t at) {
  const std::optional<unsigned> first = Hex4(text, at + 2);
  if (!first) return std::nullopt;
  if (*first >= 0xDC00 && *first <= 0xDFFF) return std::nullopt;  // a low half alone
  // Outside the surrogate range the four digits are the code point, and the escape spans 6
  // letters.
  if (*first < 0xD800 || *first > 0xDBFF) return std::pair{*first, std::size_t{6}};
  // The length is tested first, so the reads at 6 and 7 stay inside the text. A high half without
  // its partner is rejected.
  if (at + 12 > text.size() || text[at + 6] != '\\' || text[at + 7] != 'u') return std::nullopt;
  const std::optional<unsigned> second = Hex4(text, at + 8);
  if (!second || *second < 0xDC00 || *second > 0xDFFF) return std::nullopt;
  // D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  return std::pair{0x10000 + ((*first - 0xD800) << 10) + (*second - 0xDC00), std::size_t{12}};
}

// The cast is needed because isalnum is undefined for negative values. A slash is not in the set,
// so "<br/>" is not taken for a tag.
bool TagLetter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view(" =#.,%-_'\"").find(c) != std::string_view::npos;
}

}  // namespace

std::string UnescapeBannerText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[i + 1];
    // Zero means no simple escape matched; none of them produces a zero character.
    char simple = 0;
    switch (next) {
      case 'n': simple = '\n'; break;
      case 't': simple = '\t'; break;
      case 'r': simple = '\r'; break;
      case '\\': simple = '\\'; break;
      case '"': simple = '"'; break;
      case '/': simple = '/'; break;
      default: break;
    }
    if (simple) {
      out += simple;
      ++i;
    } else if (next == 'u') {
      if (const auto escape = UnicodeEscape(text, i)) {
        AppendUtf8(out, escape->first);
        // One less than the span, since the loop's own step adds the last: 5 for a span of 6.
        i += escape->second - 1;
      } else {
        out += '\\';
      }
    } else {
      // Only the backslash is written; the next round copies the letter, so an unknown "\q" comes
      // out unchanged.
      out += '\\';
    }
  }
  return out;
}

// "<b>Hi</b>" gives "Hi", while "a < b" and "<3" stay, because a letter must follow the bracket or
// its slash.
std::string StripRichTextTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t j = i + 1;
      if (j < text.size() && text[j] == '/') ++j;
      if (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) {
        while (j < text.size() && TagLetter(text[j])) ++j;
        // Only a closing bracket makes it a tag. Otherwise `i` has not moved, and the "<" is
        // copied as ordinary text.
        if (j < text.size() && text[j] == '>') {
          i = j + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace game

#include "frame/util/TextUtils.h"

#include <regex>
#include <unordered_map>

#include "frame/util/MiscUtils.h"

namespace game {
namespace {

// Decodes one UTF-8 code point at `i` (advancing it); invalid bytes come back as themselves.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  if (i + static_cast<std::size_t>(len) > s.size()) len = 1;
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c & 0xC0) != 0x80) {
      len = 1;
      cp = b;
      break;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

// The folding table: each plain letter with its accented lower-case forms, in table order.
struct FoldRow {
  char plain;
  std::u32string_view accented;
};
constexpr FoldRow kFoldTable[] = {
    {'a', U"áàảãạâấầẩẫậăắằẳẵặ"}, {'d', U"đ"},      {'e', U"éèẻẽẹêếềểễệ"},
    {'i', U"íìỉĩị"},               {'o', U"óòỏõọôốồổỗộơớờởỡợ"}, {'u', U"úùủũụưứừửữự"},
    {'y', U"ýỳỷỹỵ"},
};

// Upper-case form of a letter of the table (the Latin Extended Additional block pairs
// lower case at odd code points with upper case one below; the rest are listed).
char32_t UpperOf(char32_t c) {
  if (c >= 0x1EA0 && c <= 0x1EF9) return c & ~char32_t{1};
  switch (c) {
    case U'đ': return U'Đ';
    case U'ă': return U'Ă';
    case U'ơ': return U'Ơ';
    case U'ư': return U'Ư';
    case U'ĩ': return U'Ĩ';
    case U'ũ': return U'Ũ';
    default: return c >= 0xE0 && c <= 0xFE ? c - 0x20 : c;  // Latin-1 á à â ã è é ê ì í ò ó ô õ ù ú ý
  }
}

const std::unordered_map<char32_t, char>& FoldMap() {
  static const auto map = [] {
    std::unordered_map<char32_t, char> m;
    for (const auto& row : kFoldTable)
      for (char32_t c : row.accented) {
        m[c] = row.plain;
        m[UpperOf(c)] = static_cast<char>(row.plain - 'a' + 'A');
      }
    return m;
  }();
  return map;
}

}  // namespace

std::string TextUtils::FormatNumber(double value) { return MiscUtils::FormatNumber(value); }

bool TextUtils::IsValidEmail(std::string_view text) {
  static const std::regex pattern(
      R"((?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?))",
      std::regex::icase | std::regex::ECMAScript);
  if (text.empty() || text.size() > 320) return false;
  return std::regex_match(text.begin(), text.end(), pattern);
}

std::string TextUtils::RemoveVietnameseAccents(std::string_view text) {
  const auto& fold = FoldMap();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    if (auto it = fold.find(cp); it != fold.end())
      out.push_back(it->second);
    else
      out.append(text.substr(start, i - start));
  }
  return out;
}

}  // namespace game

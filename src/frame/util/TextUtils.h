// Text helpers: number formatting, e-mail checks and the accent folding of song search.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct TextUtils {
  /// Same as MiscUtils::FormatNumber ("1,234,567").
  static std::string FormatNumber(double value);
  /// The whole text is one address: dot-separated runs of letters, digits and
  /// ! # $ % & ' * + / = ? ^ _ ` { | } ~ - before "@", then labels that begin and end with a
  /// letter or digit. Case is ignored; a final line break is refused.
  static bool IsValidEmail(std::string_view text);
  /// Folds the 67 Vietnamese accented letters (and their upper-case forms) to plain ones;
  /// letters written with combining accents are left as they are. UTF-8 in and out.
  static std::string RemoveVietnameseAccents(std::string_view text);
};

}  // namespace game

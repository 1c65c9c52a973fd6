// What a promotion's text goes through before it is shown: the server writes escape
// sequences into it, and may put rich-text tags in it that our text element must not obey.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Resolves "\n", "\t", "\r", "\\", "\"", "\/" and "\uXXXX" (a surrogate pair as one
/// character) into UTF-8. A sequence that is broken ("\u12", a lone surrogate, "\q", a
/// trailing backslash) stays as written.
std::string UnescapeBannerText(std::string_view text);

/// Drops rich-text tags ("<b>", "</color>", "<size=40>", "<color=#FF0000>"): a "<", an
/// optional "/", a letter, then letters, digits and " =#.,%-_'\"" up to the next ">". Any other
/// "<" ("I <3 you", "a < b") is kept.
std::string StripRichTextTags(std::string_view text);

}  // namespace game

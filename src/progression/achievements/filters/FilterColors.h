// The colours of the condition texts: met conditions green, unmet ones red, written as the
// rich-text tag the text views read ("<color=#00FF00>...</color>").
#pragma once

#include <string>
#include <string_view>

namespace game {

struct FilterColors {
  static constexpr std::string_view Fail = "#FF0000";
  static constexpr std::string_view Pass = "#00FF00";

  static std::string_view For(bool pass) { return pass ? Pass : Fail; }
  /// "<color=" + colour + ">" + text + "</color>".
  static std::string Tag(std::string_view colour, std::string_view text) {
    std::string out;
    Open(out, colour);
    out.append(text);
    Close(out);
    return out;
  }
  /// The opening and the closing tag written at the end of `out`, for text written between.
  static void Open(std::string& out, std::string_view colour) { out.append("<color=").append(colour).append(">"); }
  static void Close(std::string& out) { out.append("</color>"); }
};

}  // namespace game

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
    std::string out = "<color=";
    out.append(colour).append(">").append(text).append("</color>");
    return out;
  }
};

}  // namespace game

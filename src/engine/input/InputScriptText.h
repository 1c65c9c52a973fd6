// Input scripts as text, for scripted runs kept in files. One step a line:
//   <frame> touch_down <finger> <x> <y>     touch_move <finger> <x> <y>
//   <frame> touch_up <finger>               touch_cancel <finger>
//   <frame> key_down <key name>             key_up <key name>      (SDL names: "D", "Left")
//   <frame> mouse_down <x> <y> [button]     mouse_move <x> <y>     mouse_up [button]
//   <frame> focus_lost
//   <frame> text <text>                     the rest of the line after one space up to its
//                                           last non-blank, typed into the focused input field
//                                           (no '#' in it)
//   <frame> press <name>                    a named button over the game ("ad_close")
// Positions are pixels from the top-left corner. Blank lines and text after '#' are ignored.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"

namespace engine {

/// The steps of `text`. A line that cannot be read is logged (with `origin` and its line
/// number) and skipped; the other lines still count.
InputScript ParseInputScript(std::string_view text, const std::string& origin = "input script");

/// The steps of a script file; an empty script (and a log line) when it cannot be read.
InputScript LoadInputScriptFile(const std::filesystem::path& path);

}  // namespace engine

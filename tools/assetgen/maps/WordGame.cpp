/*
 * Builds two JSON documents: the word game's description and the timed cue that opens it. Call
 * gives every action the same shape, whether it is an outcome in the description or the cue's own
 * trigger.
 */
#include "WordGame.h"

namespace mapgen {

using Json = nlohmann::json;

namespace {

Json Call(const char* message, Json argument) {
  return Json{{"target", ""}, {"message", message}, {"argument", std::move(argument)}};
}

}  // namespace

Json WordGameDescription() {
  // Our own words, upper case like the letter pictures; at most eight letters once the
  // spaces are gone (the overlay has eight slots).
  const Json pool = Json::array({
      Json{{"time", 8}, {"percent", 3}, {"listText", {"BEAT", "DRUM", "TUNE", "BASS", "SONG", "RIFF", "HOOK", "LOOP"}}},
      Json{{"time", 10}, {"percent", 2}, {"listText", {"GROOVE", "RHYTHM", "TEMPO", "MELODY", "STUDIO", "VINYL"}}},
      Json{{"time", 14}, {"percent", 1}, {"listText", {"NEON RIDE", "LO FI BEAT", "KEYBOARD", "PLAYLIST", "HARMONY"}}},
  });
  return Json{{"dataConfig", pool},
              {"onCompleteText", {Call("ChangeMainPlayerHealth", {{"int", 15}}), Call("PlaySound", {{"text", "confirmMenu"}})}},
              {"onWrongText", {Call("ChangeMainPlayerHealth", {{"int", -5}}), Call("PlaySound", {{"text", "missnote2"}})}},
              {"onOutOfTime", {Call("ChangeMainPlayerHealth", {{"int", -5}}), Call("PlaySound", {{"text", "se_bt_cancel"}})}}};
}

Json WordGameCue(double seconds) {
  const Json cue{{"name", "Cue"},
                 {"components", Json::array({Json{{"type", "TimeMusicTrigger"}, {"timeTrigger", seconds}, {"listTrigger", {"Cue"}}},
                                             Json{{"type", "LogicTrigger"},
                                                  {"OnFired", {Call("ShowTextGameController", {{"int", kWordGameLimit}})}}}})}};
  return Json{{"name", "WordGameCue"}, {"components", Json::array({Json{{"type", "AnimationTool"}}})}, {"children", {cue}}};
}

}  // namespace mapgen

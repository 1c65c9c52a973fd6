/*
 * Builds the spoken exchange of one story song and serialises it in one of three forms. Exchange
 * picks the lines by the song's place in its week, and StoryDialogue turns each line's hero flag
 * into a speaker id and writes the rows in speaking order. The returned extension tells the caller
 * which form the text has, so the two must change together.
 */
#include "Dialogues.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace mapgen {
namespace {

struct Line {
  bool hero;
  const char* expression;
  std::string text;
};

std::vector<Line> Exchange(bool first, bool last, const std::string& songName) {
  // The opening wins when a week has a single song that is both first and last.
  if (first)
    return {{false, "smug", "So you found my stage. Think you can keep up with " + songName + "?"},
            {true, "happy", "Count me in. Watch the arrows, not my feet."},
            {false, "angry", "Big words. Let's hear them on the beat."}};
  if (last)
    return {{false, "sad", "Two down already? This is the <b>last</b> one, then."},
            {true, "surprised", "Wait: the last? I was just warming up!"},
            {false, "smug", "Then warm up to " + songName + ". No mercy this time."}};
  return {{true, "happy", "Again! Same stage, new tune."},
          {false, "surprised", "You're still standing? Fine: " + songName + " it is."},
          {false, "smug", "Keep your eyes on the arrows."},
          {true, "normal", "Always do."}};
}

}  // namespace

DialogueScript StoryDialogue(const std::string& weekId, bool first, bool last, const std::string& opponent,
                             const std::string& songName) {
  const std::vector<Line> lines = Exchange(first, last, songName);
  const auto speaker = [&](const Line& l) { return l.hero ? std::string("hero") : opponent; };
  if (weekId == "week2" && first) {
    nlohmann::json rows = nlohmann::json::array();
    for (const Line& l : lines) rows.push_back({{"portrait", speaker(l)}, {"expression", l.expression}, {"text", l.text}});
    return {".json", nlohmann::json{{"dialogue", rows}}.dump(2) + "\n"};
  }
  const bool expressions = !(weekId == "week3" && last);
  std::string text;
  // With expressions a row reads ":hero:normal:Always do."; without them the expression and its
  // colon both go, leaving ":hero:Always do."
  for (const Line& l : lines) text += ":" + speaker(l) + ":" + (expressions ? std::string(l.expression) + ":" : "") + l.text + "\n";
  return {".txt", text};
}

}  // namespace mapgen

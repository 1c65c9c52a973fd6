/*
 * Holds the tutorial's fixed conversations and renders each as line-form text. TutorialScripts
 * pairs a script name with the rows that Script joins, putting the coach's id or "hero" in front
 * of each. The caller uses the name as the file name and adds ".txt", so renaming an entry here
 * renames the file it writes.
 */
#include "TutorialDialogues.h"

namespace mapgen {
namespace {

// The unnamed namespace keeps this type apart from the Line in Dialogues.cpp; here the text can be
// a plain literal because no song name is spliced in.
struct Line {
  bool hero;
  const char* expression;
  const char* text;
};

std::string Script(const std::string& coach, std::initializer_list<Line> lines) {
  std::string text;
  for (const Line& l : lines)
    text += ":" + (l.hero ? std::string("hero") : coach) + ":" + l.expression + ":" + l.text + "\n";
  return text;
}

}  // namespace

std::vector<TutorialScript> TutorialScripts(const std::string& coach) {
  return {
      {"tutorial-opponent-note",
       Script(coach, {{false, "happy", "See the arrow on my side? That one is mine to sing."},
                      {false, "normal", "You don't tap my notes. Watch them, and answer with yours."},
                      {true, "surprised", "So I only tap the arrows in my lanes?"},
                      {false, "smug", "Exactly. Let me show you how it's done."}})},
      {"tutorial-long-note",
       Script(coach, {{false, "surprised", "Here comes a long note: the arrow with a tail."},
                      {false, "normal", "Press it when it reaches the line and hold on until the tail has passed."},
                      {true, "happy", "Press, hold, let go. Got it!"}})},
      {"tutorial-wrong-tap",
       Script(coach, {{false, "sad", "Oops, that one slipped by. A miss or a tap on an empty lane costs health."},
                      {false, "normal", "Tap only when an arrow sits on the line, in its own lane."},
                      {true, "normal", "Eyes on the line. Again!"}})},
      {"tutorial-win",
       Script(coach, {{false, "happy", "That's the groove! You've learned every step."},
                      {true, "happy", "Thanks, coach. Bring on the real songs!"}})},
      {"tutorial-lose",
       Script(coach, {{false, "sad", "Out of breath already? Everybody stumbles at first."},
                      {false, "normal", "Catch your breath and try again: tap on the line, hold the tails."},
                      {true, "angry", "Next time I won't miss a beat."}})},
  };
}

}  // namespace mapgen

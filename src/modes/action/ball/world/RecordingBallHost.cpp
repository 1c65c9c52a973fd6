/*
 * Turns each recorded call into one formatted line that goes through Write, which shows it to the
 * listener and then stores it. Where a call also changes a counter or the music time, the change
 * comes first, so a listener that reads them sees the call already counted.
 */
#include "modes/action/ball/world/RecordingBallHost.h"

#include <fmt/format.h>

namespace game {

namespace {
const char* Side(bool player) { return player ? "player" : "opponent"; }
}  // namespace

void RecordingBallHost::Write(std::string line) {
  // The listener goes first because the move below gives the text away; while it runs, `calls`
  // does not hold this line yet.
  if (onCall) onCall(line);
  calls.push_back(std::move(line));
}

void RecordingBallHost::SetMusicTime(double seconds) {
  musicTime = seconds;
  Write(fmt::format("music {:.3f}", seconds));
}

void RecordingBallHost::AddScore(float distance) {
  ++hits;
  Write(fmt::format("score {:.2f}", distance));
}

void RecordingBallHost::MissPressButton(int lane, bool downToUp) {
  ++misses;
  Write(fmt::format("miss {}{}", lane, downToUp ? " up" : ""));
}

void RecordingBallHost::PlayCharacterSing(int lane, bool player) { Write(fmt::format("sing {} {}", lane, Side(player))); }

void RecordingBallHost::PlayCharacterSingLongStart(int lane, bool player) {
  Write(fmt::format("sing-long-start {} {}", lane, Side(player)));
}

void RecordingBallHost::PlayCharacterSingLongEnd(int lane, bool player) {
  Write(fmt::format("sing-long-end {} {}", lane, Side(player)));
}

void RecordingBallHost::PlayCharacterMiss(int lane, bool player) {
  Write(fmt::format("miss-anim {} {}", lane, Side(player)));
}

void RecordingBallHost::OnBoxTriggerPrefectLine(const GlimberNoteData& note) {
  Write(fmt::format("focus {}", note.index));
}

void RecordingBallHost::IncreaseHealth(float amount) { Write(fmt::format("health +{}", amount)); }

void RecordingBallHost::TruePressButton(bool opponent) { Write(opponent ? "true-press opponent" : "true-press"); }

void RecordingBallHost::countBoxPass(bool pass) {
  // Counts calls whatever `pass` says, so a false one raises it too.
  ++passed;
  Write(pass ? "passed" : "passed false");
}

void RecordingBallHost::Clear() {
  // Only the lines and counters go; `state`, `musicTime` and `onCall` stay as they were.
  calls.clear();
  hits = misses = passed = 0;
}

}  // namespace game

// Starting a challenge goal straight from the command line (--challenge <node id>:<goal id>):
// the level state is set as the goal's detail panel sets it - mode Challenge, the goal's first
// mode, its song and difficulty - and the goal becomes the playing one; the scene to open is
// the challenge game of that mode. A goal whose mode has no challenge game starts nothing.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace game {

class ChallengeTree;

struct ChallengeStart {
  /// The scene that plays the goal; empty on failure.
  std::string scene;
  /// Why it cannot start (unknown node, goal or song, bad text); empty on success.
  std::string problem;
};

ChallengeStart EnterChallengeFromCommandLine(std::string_view text, ChallengeTree& tree);

}  // namespace game

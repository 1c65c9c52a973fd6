// The "ChallengeGameResult" scene: the song result screen with a ChallengeGameResultController
// and a ChallengeGameResult panel (its Next label kept, the ad button labelled "Pass"), the
// broken panel (a kit card over a dim: the broken goal's title, its conditions at the moment
// of breaking, Home, Replay and Pass), and the challenge road map over both, closed until a
// pass by ad or Next opens it. Main thread only.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildChallengeResultScene(engine::Scene& scene);

}  // namespace game

// "CharacterSelect", the character-test menu: under the list header (back to mode select) a
// grid of the characters of "CharacterConfig" (CharacterList.h), and above it, when a
// character is opened, its detail panel with its song cells (CharacterDetailUI.h). The scene's
// controller sets the game mode to the character test and builds the grid when it starts; a
// cell's Play enters "GameCharTestSimulator", which comes back here. Main thread only.
#pragma once

#include "frame/scenes/SceneController.h"

namespace engine {
class Scene;
}

namespace game {

class CharacterSelectScreen : public SceneController {
 public:
  void Start() override;
};

void BuildCharacterSelectScene(engine::Scene& scene);

}  // namespace game

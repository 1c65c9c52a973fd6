// How a picker dresses a model it has just shown, for the models only this layer knows: a
// character idles on its own 100 bpm ticker at its selection scale and in front (sorting
// 1000); a stage shows without its three characters, its sprites raised by 150 orders like
// those of a note theme. InstallShownModelHook sets it as CharacterSelect::prepareShownModel.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class CharacterSelect;

void PrepareShownModel(CharacterSelect& picker, engine::GameObject& model);
void InstallShownModelHook();

}  // namespace game

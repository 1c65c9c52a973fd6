/*
 * Runs callback lists at the moments of a trigger's life, one list for firing and one for each
 * lifecycle method. AddPicturesItShows goes over the firing list without running it, so the sheets
 * of coming costume changes can be known beforehand; costume calls in the other lists are not
 * reported.
 */
#include "characters/triggers/LogicTrigger.h"

#include <string>
#include <variant>

#include "frame/views/characters/CharacterArt.h"

namespace game {
namespace {

void Run(const engine::CallbackList& list) {
  if (!list.empty()) list.Invoke();
}

}  // namespace

void LogicTrigger::Trigger() { Run(OnFired); }

void LogicTrigger::AddPicturesItShows(std::vector<std::string>& pictures) const {
  for (const engine::PersistentCall& call : OnFired.calls()) {
    if (call.message != "ChangeMyPlayer" && call.message != "ChangeOpponentPlayer" && call.message != "ChangePartnerPlayer")
      continue;
    std::string name;
    if (const auto* text = std::get_if<std::string>(&call.argument)) name = *text;
    if (const auto* asset = std::get_if<engine::AssetName>(&call.argument)) name = asset->name;
    // An argument that is neither text nor an asset leaves the name empty, and the call adds no
    // picture.
    if (name.empty()) continue;
    // Named as the animation tool reads it: "<folder>/<id>", or an id of the characters' folder.
    const auto slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "chars" : name.substr(0, slash);
    // The last slash splits the name: "a/b/hero" gives folder "a/b" and id "hero", while plain
    // "hero" gives folder "chars".
    pictures.push_back(CharacterSheetPicture(slash == std::string::npos ? name : name.substr(slash + 1), folder));
  }
}
void LogicTrigger::Start() { Run(OnStart); }
void LogicTrigger::OnEnable() { Run(OnEnableEvent); }
void LogicTrigger::OnDisable() { Run(OnDisableEvent); }
void LogicTrigger::OnDestroy() { Run(OnDestroyEvent); }

}  // namespace game

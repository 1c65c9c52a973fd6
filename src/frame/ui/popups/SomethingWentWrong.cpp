/*
 * Shows and hides the warning by switching the panel's whole object on and off, so isShowing just
 * reads that object's flag; an unset label is skipped.
 */
#include "frame/ui/popups/SomethingWentWrong.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void SomethingWentWrong::ShowWarning(const std::string& text, const std::string& title) {
  if (engine::ui::Text* t = txtTitle.get()) t->SetText(title);
  if (engine::ui::Text* t = txtContent.get()) t->SetText(text);
  gameObject().SetActive(true);
}

void SomethingWentWrong::Hide() { gameObject().SetActive(false); }

bool SomethingWentWrong::isShowing() const { return gameObject().activeSelf(); }

}  // namespace game

// The code-built template "Toast": a rounded strip of the interface kit (a dark rounded panel
// without it) with a centred white label "Text", and on its root a CanvasGroup for its fade
// and the Toast component. Registered at start-up (and by tests that show toasts).
#pragma once

namespace engine {
class Templates;
}

namespace game {

void RegisterPopupTemplates(engine::Templates& templates);

}  // namespace game

// The code-built template "Toast": a rounded strip of the interface kit (a dark rounded panel
// without it) with a centred, wrapping white label "Text", and the Toast component on its
// root. Registered at start-up (and by tests that show toasts).
#pragma once

namespace engine {
class Templates;
}

namespace game {

void RegisterPopupTemplates(engine::Templates& templates);

}  // namespace game

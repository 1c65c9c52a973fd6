// A mock of the battle screen built only from the files written by the other jobs (stage
// layers, character, note-skin, kit and rating sheets), added to the contact sheet: the whole
// set seen as a player sees it, and a check that the outputs fit together.
#pragma once

#include "Generator.h"

// The contact-sheet row of the full screens.
#define ART_SCREENS_ROW "Screens at half size: battle (a mock built from the written files), home, menus, loading"

namespace art {

// Needs the outputs of the jobs "stage:default-map", the first character of each role,
// "noteskin:default-note", "ui:kit" and "ui:ratings"; reports what is missing through ctx.
void BuildScreenMock(JobContext& ctx);

}  // namespace art

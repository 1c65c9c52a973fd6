// The code-built login bonus of a screen:
//  - a "Daily Bonus" tile at the end of mode select's grid (the kit's orange frame with the
//    calendar icon as its badge), which reopens the popup; hidden until the controller finds
//    a bonus (the grid then closes up);
//  - the popup on its own canvas above the screen and below the dialogs: a dim over the whole
//    screen holding a kit card with a title plate "Daily Bonus" on its top edge, "Login Day: "
//    + days under it, the day tiles in centred rows of four (CalendarRows) and a round close
//    button on the card's corner; closed at first;
//  - a day tile: the white login-day piece tinted by its state, the day's label on its plate,
//    the reward's picture in its window and the green tick of a claimed day;
//  - the LoginBonusController that ties them together; on mode select its automatic opening
//    waits while the review question is up.
// Without the art (tests) the pieces fall back to plain panels and labels. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

namespace screens {
class ScreenArt;
}

class LoginBonusCollection;
class LoginBonusController;
class LoginBonusItem;

/// Above the screen (and its banner), below the dialogs (kDialogSortingOrder) and the reward
/// popups.
inline constexpr int kLoginBonusSortingOrder = 9000;

/// Adds the login bonus to the screen whose header column is `column` (the Home button's
/// parent) for `collection` (the installed content's calendars when null). The calendar button
/// is a tile of mode select's grid; a screen without one gets the popup and no button (logged).
LoginBonusController& AddLoginBonus(engine::GameObject& column, const screens::ScreenArt& art,
                                    std::shared_ptr<const LoginBonusCollection> collection = nullptr);

/// The pictures the calendar shows when it opens by itself on the screen's first frames (none
/// once it has opened in this run, or without a current calendar), to fetch while the screen
/// loads.
std::vector<std::string> LoginBonusPictures();

/// One day's tile under `parent` (the popup's item template).
LoginBonusItem& MakeLoginBonusItem(engine::GameObject& parent);

}  // namespace game

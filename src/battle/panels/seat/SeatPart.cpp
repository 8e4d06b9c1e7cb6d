/*
 * Turns a panel event into a widget callback and derives framed picture names; the event's handler
 * is looked up when the callback fires, not when it is made.
 */
#include "battle/panels/seat/SeatPart.h"

namespace grumbleton {

NodeCallback SeatPart::report(SeatCallbacks::PanelCallback SeatCallbacks::*event) const {
    return {&panel_, [panel = &panel_, event] { (panel->callbacks().*event)(panel); }};
}

NodeCallback SeatPart::forward(NodeCallback SeatCallbacks::*event) const {
    return {&panel_,
            [panel = &panel_, event](Node* sender) { (panel->callbacks().*event)(sender); }};
}

std::string SeatPart::framed(std::string_view picture) const {
    std::string name(picture);
    if (panel_.hasSpecialFrame()) {
        // "hand.png" becomes "hand_01.png"; a name without a dot would make insert throw.
        name.insert(name.rfind('.'), "_01");
    }
    return name;
}

} // namespace grumbleton

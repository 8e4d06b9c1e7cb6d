#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

class HeroLayer;

/// Everything that a seat panel reports. Panels decide nothing and know nothing of the table.
struct SeatCallbacks {
    using PanelCallback = Callback<HeroLayer*>;

    PanelCallback releaseHero; ///< A touch has left or ended on the portrait or the target ring.
    PanelCallback longTouchHero;
    PanelCallback doChatEvent;
    NodeCallback releaseDefectButton; ///< The skill button is held.
    NodeCallback releaseAbilityButton;
    PanelCallback timeOut;
    PanelCallback processAnimateOver;
    PanelCallback showTouchHealthPointTip;
    PanelCallback releasehealthPointTip;
    PanelCallback equipTouchBegan;
    PanelCallback equipTouchEnd;
    PanelCallback buffTouchBegan;
    PanelCallback buffTouchEnd;
    PanelCallback touchRage;
    PanelCallback relaseRage;
    NodeCallback fire3v3ButtonBegan;
    NodeCallback fire3v3ButtonEnded;
    NodeCallback GameFastChatBtnEvent; ///< The fan's chat item, tagged with the seat.
};

} // namespace grumbleton

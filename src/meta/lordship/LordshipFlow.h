#pragma once

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class LordshipLevelDetailInfoLayer;

/// The lordship page, from the profile's lordship button, the top bar's, or a guide that opens
/// `LobbyEntry::Lordship`.
class LordshipFlow : public LobbyFlow {
public:
    explicit LordshipFlow(MainMenuScene& lobby);

    /// Null while closed.
    LordshipLevelDetailInfoLayer* getPage() const { return page_; }

private:
    void onResponsePlayerLordShipBtnSpriteCickedEnd();

    WeakRef<LordshipLevelDetailInfoLayer> page_;
};

} // namespace grumbleton

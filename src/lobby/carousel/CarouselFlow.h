#pragma once

#include "lobby/MainMenuScene.h"
#include "lobby/carousel/GameModeSelectButtonLayer.h"

namespace grumbleton {

/// Gives the lobby its carousel, with a sign open for each mode that another flow offers.
class CarouselFlow : public LobbyFlow {
public:
    explicit CarouselFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {}

    void onMenuBuilt() override {
        carousel_ = GameModeSelectButtonLayer::create(
            [scene = &lobby()](LobbyEntry entry) { return scene->opener(entry); },
            [scene = &lobby()](LobbyEntry entry) { return scene->sign(entry); });
        lobby().setCarousel(carousel_);
    }

    /// Null until the menu is built.
    GameModeSelectButtonLayer* carousel() const { return carousel_; }

private:
    WeakRef<GameModeSelectButtonLayer> carousel_;
};

} // namespace grumbleton

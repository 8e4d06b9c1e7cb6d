#include "meta/manual/ManualFlow.h"

#include "lobby/LobbySign.h"
#include "lobby/MainMenuScene.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/ShopFlow.h"

namespace grumbleton {

ManualFlow::ManualFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Manual, {this, [this] { open(); }});
    lobby.offerSign(LobbyEntry::Manual, {.sound = "SFX_MainMenu_Manual.mp3"});
}

ManualFlow::~ManualFlow() = default;

void ManualFlow::onMenuBuilt() {
    if (!screens_) {
        if (ShopFlow* shop = lobby().flow<ShopFlow>()) {
            screens_ = std::make_unique<ManualScreens>(lobby(), shop->purchases(), notices());
        }
    }
}

void ManualFlow::open() {
    if (screens_) {
        screens_->onManeralClicked();
    }
}

} // namespace grumbleton

/*
 * Ties the manual to the lobby's menu and to two server notices. The constructor registers the
 * entry and the return view that lead to open(), but the screens exist only after onMenuBuilt()
 * has found a shop, so open() and the VIP handler test for them first. News of hero levels goes
 * straight into the game data and needs no screens.
 */
#include "meta/manual/ManualFlow.h"

#include "app/AccountImport.h"
#include "data/GameConfigDataManage.h"
#include "lobby/LobbySign.h"
#include "lobby/MainMenuScene.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/ShopFlow.h"
#include "net/ProgressionMessages.h"

namespace grumbleton {

ManualFlow::ManualFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Manual, {this, [this] { open(); }});
    lobby.offerSign(LobbyEntry::Manual, {.sound = "SFX_MainMenu_Manual.mp3"});
    lobby.offerReturnView(GameDisplayerLayerEnum::Manual, {.open = {this, &ManualFlow::open}});
    notices().on(this, &ManualFlow::onReceivedServerSendClientHeroLevelUpInfoEvent);
    notices().on(this, &ManualFlow::onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent);
}

void ManualFlow::onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(
    const GotServerPlayerVIPLevelUpdateInfoResponse& news) {
    // The lobby has granted the grade's heroes by now.
    if (!news.failed() && screens_ && screens_->manual() != nullptr) {
        screens_->manual()->updateHeroGalleryWhenVIPLevelUp();
    }
}

void ManualFlow::onReceivedServerSendClientHeroLevelUpInfoEvent(
    const ServerSendClientHeroLevelUpInfoResponse& news) {
    // Every hero's record first, so that whatever presents the news shows the new levels.
    importHeroResults(news.heroResults, gameData());
}

// Defined here because the header only declares ManualScreens, and unique_ptr needs the complete
// type to delete it.
ManualFlow::~ManualFlow() = default;

void ManualFlow::onMenuBuilt() {
    if (!screens_) {
        // In a lobby without a shop screens_ stays null, and open() then does nothing.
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

/*
 * Opens the lordship page over a dark backdrop when the lobby's lordship entry is used, and
 * records that it has been seen.
 */
#include "meta/lordship/LordshipFlow.h"

#include "base/SettingsStore.h"
#include "lobby/MainMenuScene.h"
#include "meta/lordship/LordshipLevelDetailInfoLayer.h"

namespace grumbleton {
namespace {

constexpr int kPageZ = 255;

} // namespace

LordshipFlow::LordshipFlow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offer(LobbyEntry::Lordship,
                {this, &LordshipFlow::onResponsePlayerLordShipBtnSpriteCickedEnd});
}

void LordshipFlow::onResponsePlayerLordShipBtnSpriteCickedEnd() {
    // A second press while the page is open must not stack another one.
    if (page_) {
        return;
    }
    playSound(sounds::kButton);
    lobby().createBlackBackImageOnCommonLayer(kPageZ);
    auto* page = LordshipLevelDetailInfoLayer::create();
    // The backdrop belongs to the lobby, so the closing page has to have it removed.
    page->setOnGone({&lobby(), &MainMenuScene::deleteBlackBackImageOnCommonLayer});
    page_ = page;
    lobby().getCommonUILayer()->addChild(page, kPageZ);
    SettingsStore::shared().setBoolForKey(LordshipLevelDetailInfoLayer::kSeenKey, true);
    SettingsStore::shared().flush();
}

} // namespace grumbleton

/*
 * Runs the table's system menu and what hangs on it: leaving and replaying, the sound switches,
 * the player pages and the strip shown during automatic play. createQuickMenu must come first,
 * since the other methods use quickMenu_ without checking it. Button presses arrive through the
 * delegates registered there and are passed to the host, the settings and audio, or new layers on
 * the table. The strip is separate from the menu and is created and dropped as needed.
 */
#include "battle/table/TableMenu.h"

#include "battle/panels/GamePVPModePlayerInfoLayer.h"
#include "battle/panels/GamePlayerInforLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/QuickMenu.h"
#include "battle/panels/TrustCancelLayer.h"
#include "battle/table/GameLayer.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableHost.h"
#include "battle/table/talk/BattleChat.h"
#include "data/GameConfigDataManage.h"
#include "data/Settings.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kPlayerPagesZ = 1101;

} // namespace

void TableMenu::createQuickMenu() {
    quickMenu_ = QuickMenu::create(state().gameType);
    quickMenu_->registTouchEventListener(
        {this, &TableMenu::quit},
        {this, &TableMenu::onResponseReplayBtnSpriteClickedEndOnGameLayer});
    quickMenu_->registSeePlayerInfoButtonClickDelegate(
        {this, &TableMenu::seePlayerInfoBtnResponseCallFun});
    quickMenu_->registMusicButtonClickDelegate({this, &TableMenu::musicBtnResponseCallFun});
    quickMenu_->registVoiceButtonClickDelegate({this, &TableMenu::voiceBtnResponseCallFun});
    quickMenu_->setOnOpened({this, [this](Node*) { onQuickMenuSlid(true); }});
    quickMenu_->setOnClosed({this, [this](Node*) { onQuickMenuSlid(false); }});
    // Parked one menu width left of the window, so it is out of sight until it slides in.
    layer().addChildAt(quickMenu_.get(), {-quickMenu_->getWidth(), 0}, table_z::kMenu);

    Sprite* const socket = Sprite::create("ui_button_systemmenu_open_b.png");
    const Point corner{socket->getWidth() / 2, winSize().height - socket->getHeight() / 2};
    layer().addChildAt(socket, corner, table_z::kMenu, QuickMenu::kOpenBackdropTag);
    // The open button is a child of the table and not of the menu, or it would be out of the
    // window together with the closed menu.
    layer().addChildAt(quickMenu_->getOpenBtn(), corner, table_z::kMenu);
    // In spite of the name, the argument says whether the buttons work: they start switched off,
    // until setAllButtonOnQuickMenuLayerWetherEnable passes true.
    quickMenu_->setQuickMenuAllButtonUnable(false);
}

void TableMenu::setAllButtonOnQuickMenuLayerWetherEnable(bool enabled) {
    quickMenu_->setQuickMenuAllButtonUnable(enabled);
    chat().setHistoryEnabled(enabled);
}

// Runs for both directions of the slide. Opening folds the chat history, and closing does not
// unfold it.
void TableMenu::onQuickMenuSlid(bool open) {
    quickMenuOpen_ = open;
    if (open) {
        chat().foldHistory();
    }
    // The tutorial's speech bubble stands above the whole table, so that no seat or card hides
    // it, and would hide the menu's switches: it waits behind the menu until the menu goes.
    if (Node* bubble = layer().getChildByTag(table_tag::kGuideBubble)) {
        bubble->setVisible(!open);
    }
}

// Readiness is read from the open button's visibility, so hiding that button for any other reason
// also makes the game count as not ready.
bool TableMenu::getIsGameReady() const {
    return quickMenu_->getOpenBtn()->isVisible();
}

void TableMenu::quit(Node* button) {
    host().onQuitRequested(button);
}

void TableMenu::onResponseReplayBtnSpriteClickedEndOnGameLayer(Node* button) {
    // The 3v3 countdown ends first, so it cannot run out while the host deals with the replay.
    frame().stopClock();
    host().onReplayRequested(button);
}

void TableMenu::clickQuit(Node* button) {
    // Blocks a second tap, which would report the departure twice. A button of another type is
    // passed on as it is.
    if (auto* pressed = dynamic_cast<TouchSprite*>(button)) {
        pressed->setIsCanTouch(false);
    }
    playSound(sounds::kButton);
    host().onDemonstrationLeft(button);
}

void TableMenu::musicBtnResponseCallFun() {
    // A reference into the settings: flipping it changes the stored value, which the next call
    // then writes out.
    bool& on = gameData().settings().SoundStatus;
    on = !on;
    gameData().writeSettingLayerStatusByXml();
    if (on) {
        audio().ExtResumePlayBackgroundMusic();
    } else {
        audio().ExtPauseBackgroundMusic();
    }
    quickMenu_->getMusicBtnCloseSprite()->setVisible(on);
}

void TableMenu::voiceBtnResponseCallFun() {
    bool& on = gameData().settings().SoundEffectStatus;
    on = !on;
    gameData().writeSettingLayerStatusByXml();
    // Switching off pauses the effects now playing; switching on resumes nothing.
    if (!on) {
        audio().pauseAllEffects();
    }
    quickMenu_->getVoiceBtnCloseSprite()->setVisible(on);
}

// Roles and ids are inserted in the same pass, so equal positions in the two rings belong to the
// same player. PVP pages go by player id, the others by hero id, each narrowed to 16 bits.
void TableMenu::seePlayerInfoBtnResponseCallFun() {
    PlayerPager::RoleRing roles;
    PlayerPager::IdRing ids;
    for (const HeroLayer* panel : panels()) {
        roles.insert(panel->getRole());
        ids.insert(static_cast<std::uint16_t>(state().isPvp() ? panel->getPlayerId()
                                                              : panel->getHeroID()));
    }
    if (!state().isPvp()) {
        layer().addChild(GamePlayerInforLayer::create(std::move(roles), std::move(ids)),
                         kPlayerPagesZ);
        return;
    }
    // The cast holds because TableAccess is always built around a GameLayer.
    static_cast<GameLayer&>(layer()).createBlackBackImageOnCommonLayer(kPlayerPagesZ);
    const float middle = winCenter().x;
    layer()
        .addChildAt(GamePVPModePlayerInfoLayer::create(std::move(roles), std::move(ids)), {0, 728},
                    kPlayerPagesZ)
        ->runAction(GameLayer::getSpecifiedLayerAppearAnimation(
            {middle, 60}, {middle - 342, 571}, {middle + 358, 661}, 1, 1, 0.4F, 0.5F));
}

// Repeating the same request does nothing: a strip is created only when none is held and taken
// away only when one is.
void TableMenu::showAutoPlayStrip(bool shown) {
    if (shown && !autoPlayStrip_) {
        autoPlayStrip_ = layer().addChildAt(TrustCancelLayer::create(), {0, -160}, table_z::kMenu);
        autoPlayStrip_->getTrustCancelBtn()->setOnClick(
            {this, &TableMenu::CancleTrustResponseCallFun});
        autoPlayStrip_->openCancelTrustLayer();
    } else if (!shown && autoPlayStrip_) {
        // The reference is cleared before the strip leaves, so a new strip can be shown during the
        // half second in which the old one slides out and removes itself.
        TrustCancelLayer* const leaving = std::exchange(autoPlayStrip_, {});
        TrustCancelButton* const strip = leaving->getTrustCancelBtn();
        strip->setIsCanTouch(false);
        strip->runAction(fadeOut(0.3F));
        leaving->runAction(sequence(moveBy(0.5F, {0, -strip->getHeight()}), removeSelf()));
    }
}

void TableMenu::CancleTrustResponseCallFun() {
    // The strip goes at once, without waiting for an answer to the request; a later call to hide
    // it finds nothing to do.
    showAutoPlayStrip(false);
    host().funcSendPlayerTrusteeshipRequest(false);
}

} // namespace grumbleton

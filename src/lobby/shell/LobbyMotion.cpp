/*
 * Animates the lobby's bars, buttons and background layers between their resting places and places
 * outside the window. The constructor records each node's home and each background layer's scale,
 * and the later moves are worked out from these records. Entering starts from the outside places
 * and slides home with a bounce; leaving starts from home and slides out. Every new movement first
 * stops the old one on its node, because relative moves would otherwise add up and miss their
 * goal.
 */
#include "lobby/shell/LobbyMotion.h"

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "lobby/CommonUILayer.h"
#include "lobby/ModeCarousel.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/PlayerPortraitShowLayer.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

constexpr float kZoom = 0.2F;

// Without the stop, an unfinished fade or scale would go on changing the same property as the new
// one.
void restart(Node* node, Action action) {
    node->stopAllActions();
    node->runAction(std::move(action));
}

} // namespace

LobbyMotion::LobbyMotion(const CommonUILayer& topBar, MainMenuLayer& menu) : menu_(menu) {
    PlayerPortraitShowLayer* block = topBar.getPlayerPortraitLayer();
    // Each home is read from its node as the row is built, so the nodes must stand in their
    // resting places now. An offset of {0, -218} means that the outside place is home - offset,
    // 218 above home.
    slides_ = {
        {block, {0, -218}, {0, -12}, 0.2F, 0.26F},
        {block->getCurrentPlayerPortraitBackgroundFlagSprite(), {0, 0}, {0, -6}, 0.5F, 0.25F},
        {topBar.getSettingEmailBackgroundSprite(), {0, -218}, {0, -7}, 0.25F, 0.25F},
        {topBar.getCommonUILayerTopToolBarSprite(), {0, -98}, {0, -8}, 0.05F, 0.09F},
        {topBar.getPlayerMoneyLayer(), {0, -98}, {0, -8}, 0.05F, 0.09F},
        {menu.getLeftBottomBacksprite(), {185, 234}, {7, 8}, 0, 0.25F},
        {menu.getMainMenuLayerBottomToolBarSprite(), {0, 98}, {0, 7}, 0.25F, 0.25F},
        {menu.getRightBottomButtonBackLayer(), {-580, 0}, {8, 0}, 0.5F, 0.35F},
    };
    // Zooming adds to these scales, so it can be undone exactly even if layers start at different
    // sizes.
    for (const Node* layer : menu.getMainLayerBackSpriteArr()) {
        backgroundScales_.push_back(layer->getScale());
    }
}

void LobbyMotion::makeMainMenuLayerAllSpriteOutScreen() {
    for (const Slide& slide : slides_) {
        slide.node->stopAllActions();
        slide.node->setPosition(slide.home - slide.offset);
    }
}

void LobbyMotion::keepMainMenuLayerSpriteBackInitialPosition() {
    for (const Slide& slide : slides_) {
        slide.node->stopAllActions();
        slide.node->setPosition(slide.home);
    }
}

void LobbyMotion::zoomBackground(float extraScale) {
    const std::vector<Node*>& layers = menu_.getMainLayerBackSpriteArr();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        restart(layers[index], scaleTo(0.3F, backgroundScales_[index] + extraScale));
    }
}

void LobbyMotion::delayPlayMainLayerBackSpriteAnimate() {
    const std::vector<Node*>& layers = menu_.getMainLayerBackSpriteArr();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        layers[index]->setScale(backgroundScales_[index] + kZoom);
    }
}

void LobbyMotion::playFirstEnterGameAnimate(ModeCarousel* carousel) {
    playSound("SFX_MainMenu_Intro.mp3");
    menu_.playToolBarAllButtonNormalAnimation();
    menu_.setButtonArmatureUnVisibleWhenLeaveCurrentUI(true);
    restart(menu_.getMainmenuLayerBackGraySprite(), fadeTo(0.5F, 255));
    zoomBackground(0);
    if (carousel != nullptr) {
        carousel->showRainbowAnimate();
        restart(carousel->getRainbowSprite(), fadeTo(0.5F, 255));
        carousel->getMark3V3FightMarkFlagSprite()->setVisible(
            playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag() != 0);
    }
    // The slides below are relative moves, so they end at home only if they begin exactly one
    // offset away.
    makeMainMenuLayerAllSpriteOutScreen();
    for (const Slide& slide : slides_) {
        // The bounce factors 1, -1.8, 1.4 and -0.6 add up to 0, so the node comes to rest at home.
        // A bounce of -12 moves it by -12, +21.6, -16.8 and +7.2. A changed factor needs another
        // to balance it.
        slide.node->runAction(
            sequence(delay(slide.delay), moveBy(slide.duration, slide.offset),
                     moveBy(0.125F, slide.bounce), moveBy(0.15F, slide.bounce * -1.8F),
                     moveBy(0.125F, slide.bounce * 1.4F), moveBy(0.125F, slide.bounce * -0.6F)));
    }
}

void LobbyMotion::playMainMenuLayerLeaveAnimate(ModeCarousel* carousel) {
    if (carousel != nullptr) {
        restart(carousel->getRainbowSprite(), fadeTo(0.3F, 0));
    }
    zoomBackground(kZoom);
    restart(menu_.getMainmenuLayerBackGraySprite(), fadeTo(0.25F, 0));
    menu_.setButtonArmatureUnVisibleWhenLeaveCurrentUI(false);
    // Leaving in the middle of the entrance would otherwise start from a halfway point and stop at
    // the wrong place outside.
    keepMainMenuLayerSpriteBackInitialPosition();
    for (const Slide& slide : slides_) {
        slide.node->runAction(moveBy(0.25F, -slide.offset));
    }
}

} // namespace grumbleton

/*
 * Builds the search button with its hanging price plate, and keeps the price and the pressable
 * state up to date. A refresh takes the credit and whether the team is complete, redraws the
 * plate's contents, and then passes the team flag on to set greyness, touch and glow together. The
 * state can also be set alone, without touching the price. The plate is made in init, which must
 * have run before a price is shown.
 */
#include "modes/threev3/Asynchronous3V3SearchButton.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kSearchText = 9; // Of the 3v3 screens' texts.

} // namespace

Asynchronous3V3SearchButton* Asynchronous3V3SearchButton::create() {
    return make<Asynchronous3V3SearchButton>();
}

Asynchronous3V3SearchButton::Asynchronous3V3SearchButton()
    : ZoomInOutPlusLabelButtonSprite(
          "ui_3v3_matchmaking.png",
          languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kSearchText], false,
          kPriority, true) {}

bool Asynchronous3V3SearchButton::init() {
    // The word stands under the emblem and clear of the price plate below it.
    setLabelSpritePosition(1.2F, 0, -15);
    // The price hangs from the button's lower edge.
    Sprite* panel = Sprite::create("ui_3v3_matchmaking_freebg.png");
    // Centred at half its height less 20, the plate reaches 20 below the button's edge: one 60
    // high is centred at y = 10.
    pricePanel_ = addNode(this, panel, {getWidth() / 2, panel->getHeight() / 2 - 20});
    return true;
}

void Asynchronous3V3SearchButton::showSearchOpponentSurplusTimesInfoLabel(std::uint16_t credit,
                                                                          bool isTeamComplete) {
    Sprite* panel = pricePanel_.get();
    // The plate is emptied first, so that repeated calls replace the coin and the price instead of
    // stacking them.
    panel->removeAllChildren();
    const float w = panel->getWidth();
    const float h = panel->getHeight();
    addSprite(panel, "ui_icon_softcurrencybig.png", {w / 4, h / 2}, {.scale = 0.85F});
    const unsigned price = playerInfo().getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(credit);
    addLabel(panel, formatText("%u", price), {w * 3 / 4 - 15, h / 2 + 3}, {.font = kFontAmount});
    judgeSearchOpponentBtnSpriteWhetherCanTouch(isTeamComplete);
}

void Asynchronous3V3SearchButton::judgeSearchOpponentBtnSpriteWhetherCanTouch(bool isTeamComplete) {
    setIsShowGray(!isTeamComplete);
    setIsCanTouch(isTeamComplete);
    if (!isTeamComplete) {
        // Forgetting the glow lets a later complete team add a new one, while the null check below
        // keeps repeated calls from adding a second.
        removeAndForget(glow_);
    } else if (glow_.get() == nullptr) {
        glow_ = addParticles(this, "particle_heroskill_activation2.plist", getContentCenter(), 1);
    }
}

} // namespace grumbleton

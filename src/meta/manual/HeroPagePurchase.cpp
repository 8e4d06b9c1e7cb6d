// Buying the hero from its page, and what the page shows once the server has answered.

#include "meta/manual/GameManualSingleHeroInfoLayer.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/StoryTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/HeroPageLayout.h"
#include "meta/manual/HeroTalentNode.h"
#include "meta/manual/ManualTexts.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/MoneyShowLayer.h"

namespace grumbleton {
namespace {

using namespace manualText;
using namespace heroPageLayout;

} // namespace

// Fills the info box for a hero not yet owned with the first case that applies: how the hero is
// earned, the owned-hero count still missing, the buy row with both prices, or the story stars.
// For an owned hero it returns before clearing, so the box keeps what it shows.
void GameManualSingleHeroInfoLayer::showCurrentHeroBuyStatusSchematicView() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    if (hero->getHeroBoughtStatus()) {
        return;
    }
    // The view is drawn again whenever the money changes while the hero is not owned, so the old
    // row has to go first or the new one would be laid over it.
    clearInfoBox(true);
    const std::uint32_t gold = hero->getHeroCardSoftMoneyPrice();
    const std::uint32_t diamonds = hero->getHeroCardCoinPrice();
    const float middle = infoBox_->getHeight() / 2;
    const auto way = hero->getCurrentHeroGotTheWayEnumInfo();
    const std::uint32_t goal = hero->getHeroGotNeedConditionInfo();
    const NodeCallback buy{
        this, [this] { onResponseBoughtHeroButtonClickedOnGameManualSingleHeroInfoLayer(); }};
    // A gold price leads to the ways and prices below, and hero 1 goes there even with a price of
    // 0. Any other hero without a gold price is offered for stars at the end.
    if (heroId_ == 1 || gold != 0) {
        // Gives a text only for the ways that replace the buy row. VipLevel and the rest give none
        // and go on to the prices. The goal is the number put into the text, which the sale text
        // does without.
        const auto wayText = [&]() -> std::optional<std::string> {
            switch (way) {
            case HeroGotTheWayEnumInfo::SignIn:
                return formatText(manualTextAt(kSignInHero), goal);
            case HeroGotTheWayEnumInfo::Sale:
                return manualTextAt(kSaleHero);
            case HeroGotTheWayEnumInfo::Asynchronous3V3Reward:
                return formatText(manualTextAt(kTeamHero), goal);
            case HeroGotTheWayEnumInfo::TowerReward:
                return formatText(manualTextAt(kTowerHero), goal);
            default:
                return std::nullopt;
            }
        }();
        if (wayText) {
            addInfoText(*wayText, 20, kGetWayColor);
            return;
        }
        const std::uint8_t grade = playerInfo().getPlayerCurrentVIPGradeValue();
        const bool crossStage =
            gameData()
                .standing()
                .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(grade)
                .getGameManualCrossStageBuyHeroFlag();
        // A hero tied to a VIP level skips the count. For others, one that asks for 10 with 9
        // owned gets the red line and no button, unless the player's VIP level lifts the rule.
        if (way != HeroGotTheWayEnumInfo::VipLevel && !crossStage &&
            gameData().heroes().getAlreadyPurchaseHeroCountNumber() <
                hero->getHeroPurchaseCountRequireValue()) {
            addLabel(infoBox_.get(), manualTextAt(kNeedMoreHeroes), infoBox_->getContentCenter(),
                     {.scale = 2, .color = kRed, .fitWidth = infoBox_->getWidth() - 40});
            return;
        }
        const float x = infoBox_->getWidth() / 2;
        addSprite(infoBox_.get(), "ui_button_manual_herobuy_bg.png", {x, middle});
        auto* button = ClickableButtonSprite::create(
            "ui_button_manual_herobuy.png",
            ClickableButtonLabelStyle{.text = manualTextAt(kBuyHero), .scale = 2.35F}, "",
            kControlPriority, true, true);
        button->setOnClick(buy);
        addNode(infoBox_.get(), button, {x, middle}, {.z = 1, .tag = heroId_});
        Sprite* goldPlate =
            addSprite(infoBox_.get(), "ui_bg_manual_buherogold.png", {x - 230, middle});
        // Both plates use one picture, mirrored here so that they face each other across the
        // button. The icons and amounts mirror too: gold is measured from its plate's left edge,
        // diamonds from the right edge of theirs.
        goldPlate->setFlipX(true);
        addSprite(goldPlate, kGoldIcon, {30, goldPlate->getHeight() / 2}, {.scale = 0.6F});
        addLabel(goldPlate, formatText("%u", gold), {60, goldPlate->getHeight() / 2},
                 {.font = kFontAmount, .anchor = kAnchorLeft});
        Sprite* diamondPlate =
            addSprite(infoBox_.get(), "ui_bg_manual_buherogold.png", {x + 230, middle});
        addLabel(diamondPlate, formatText("%u", diamonds),
                 {diamondPlate->getWidth() - 60, diamondPlate->getHeight() / 2},
                 {.font = kFontAmount, .anchor = kAnchorRight});
        addSprite(diamondPlate, kDiamondIcon,
                  {diamondPlate->getWidth() - 30, diamondPlate->getHeight() / 2}, {.scale = 0.6F});
        // The badge tells which VIP level the hero needs and stands left of the gold plate; the
        // rest of the row is the same as for other heroes.
        if (way == HeroGotTheWayEnumInfo::VipLevel) {
            NineSliceSprite* vip =
                addPanel(infoBox_.get(), "vip_back_00.png", {120, 34}, {x - 372, middle});
            addLabel(
                vip,
                formatText(languageText().getGameGamePlayerVIPLevelTextInfo()[24],
                           gameData().standing().getSpecifiedHeroUnlockNeedPlayerVIPLevel(heroId_)),
                vip->getContentCenter(), {.color = kVipColor, .fitWidth = vip->getWidth() - 8});
        }
        return;
    }
    // A hero that the story's stars bring.
    const TextList& labels = languageText().getMainMenuLayerLabelInfo();
    auto* button =
        ClickableButtonSprite::create("ui_button_buytalent_normal.png",
                                      ClickableButtonLabelStyle{.text = labels[39], .scale = 1.7F},
                                      "", kControlPriority, true, true);
    button->setOnClick(buy);
    addNode(infoBox_.get(), button, {120, middle}, {.tag = heroId_});
    addSprite(infoBox_.get(), "ui_icon_manual_star.png", {260, middle}, {.scale = 1.5F});
    // The text takes two numbers in this order: the stars the player has, then the stars the hero
    // needs.
    const std::string stars = formatText(
        labels[72],
        playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(GameType{}),
        gameData().story().getHeroUnlockNeedStarNumberByHeroID(heroId_));
    addLabel(infoBox_.get(), formatText("(%s)", stars), {290, middle},
             {.scale = 1.5F, .color = kStarColor, .anchor = kAnchorLeft});
}

void GameManualSingleHeroInfoLayer::
    onResponseBoughtHeroButtonClickedOnGameManualSingleHeroInfoLayer() {
    playSound(sounds::kButton);
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    // Free means that both prices are 0. There is then nothing to choose, so the purchase goes
    // straight to the listener without the dialog.
    const bool free = hero->getHeroCardSoftMoneyPrice() == 0 && hero->getHeroCardCoinPrice() == 0;
    // At this step the guide hangs on the page's parent, while the confirming step looks for it on
    // the page itself. A guided click reports its own operation even for a free hero; an unguided
    // click on a free hero reports none.
    if (Node* guide = getParent() != nullptr ? getParent()->getChildByTag(kGuideTag) : nullptr) {
        guide->removeFromParent();
        report(kGuidedBuyOperation);
    } else if (!free) {
        report(kHeroBuyOperation);
    }
    if (free) {
        // The listener is handed only the page, so the type of purchase has to be set before the
        // call.
        boughtType_ = PlayerBoughtType::HeroForDiamonds;
        if (callbacks_.buyHero) {
            callbacks_.buyHero(this);
        }
        return;
    }
    showConfirmBuylayerOnGameManualSingleHeroInfoLayer();
}

void GameManualSingleHeroInfoLayer::showConfirmBuylayerOnGameManualSingleHeroInfoLayer() {
    // A second click while the dialog is up is dropped, so backdrop and dialog exist once at most.
    if (getChildByTag(kConfirmTag) != nullptr) {
        return;
    }
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    // Backdrop and dialog share one z, so the order in which they are added puts the dialog in
    // front.
    addChild(ColorLayer::create({0, 0, 0, 200}), kTopZ, kConfirmBackdropTag);
    auto* dialog = ConfirmBuylayer::create(hero->getHeroCardName(), hero->getHeroCardCoinPrice(),
                                           hero->getHeroCardSoftMoneyPrice());
    dialog->registerHeroConfirmBuyButtonClickedDelegate(
        {this,
         &GameManualSingleHeroInfoLayer::responseConfirmBuyClickedOnGameManualSingleHeroInfoLayer});
    dialog->registerConfirmBuylayerCloseBtnClickedEndEventDelegate(
        {this, [this] { onResponseConfirmBuylayerCloseBtnClickedEndEvent(); }});
    addChild(dialog, kTopZ, kConfirmTag);
    // The dialog pops in from 0.85 to 1.05 and settles at 1, in 0.21 seconds altogether.
    dialog->setScale(0.85F);
    dialog->runAction(sequence(easeSineInOut(scaleTo(0.12F, 1.05F)), scaleTo(0.09F, 1)));
}

// Serves both the close button and the confirmed purchase. Either node may already be gone, and
// then its part is skipped.
void GameManualSingleHeroInfoLayer::onResponseConfirmBuylayerCloseBtnClickedEndEvent() {
    if (Node* backdrop = getChildByTag(kConfirmBackdropTag)) {
        backdrop->removeFromParent();
    }
    if (auto* dialog = getChildByTag<ConfirmBuylayer>(kConfirmTag)) {
        // The dialog gives up its tag before the closing animation starts. While it plays, another
        // close finds nothing to close again, and a new buy click is not taken for one with a
        // dialog already up.
        dialog->setTag(kNoTag);
        dialog->playAnimiateWhenCloseCurrentLayer();
    }
}

void GameManualSingleHeroInfoLayer::responseConfirmBuyClickedOnGameManualSingleHeroInfoLayer(
    Node* dialog) {
    if (Node* guide = getChildByTag(kGuideTag)) {
        guide->removeFromParent();
        report(kGuidedConfirmOperation);
    }
    auto* confirm = dynamic_cast<ConfirmBuylayer*>(dialog);
    // Only a dialog that clearly reports gold buys for gold; a node of another type counts as
    // diamonds. The choice is read before the dialog is closed below.
    boughtType_ =
        confirm != nullptr && confirm->getPlayerBoughtType() == PlayerBoughtType::HeroForGold
            ? PlayerBoughtType::HeroForGold
            : PlayerBoughtType::HeroForDiamonds;
    // The dialog is closed before the listener runs, so whatever the purchase shows next does not
    // meet it or its backdrop.
    onResponseConfirmBuylayerCloseBtnClickedEndEvent();
    if (callbacks_.buyHero) {
        callbacks_.buyHero(this);
    }
}

// After a reply

void GameManualSingleHeroInfoLayer::updateCurrentBuyInfoBuyHeroBoughtSucceed() {
    const HeroCardInfo* hero = getCurrentSelectedHeroCardInfo();
    for (const WeakRef<HeroCardSkinSprite>& tile : skinTiles_) {
        const HeroSkinInfo* skin = tile->getHeroCardSkinInfo();
        const bool inUse = skin->getHeroSkinID() == hero->getHeroDefaultSkinID();
        tile->setDefaultSkinFlagDisplay(inUse);
        // The skin in use keeps its colours even if its own record does not say bought, so a tile
        // is grey only when neither holds.
        tile->setCurrentSpriteGrayWhenHeroNotBought(!skin->getHeroSkinBoughtStatus() && !inUse);
    }
    // With no tab shown yet, only the skin tiles are brought up to date and the info box is left
    // alone.
    if (!shownTab_) {
        return;
    }
    switch (*shownTab_) {
    case Tab::Skills:
    case Tab::Cards:
        clearInfoBox(false);
        break;
    case Tab::Talents:
        // The talent's box is drawn again from the entry after the selected one, so it shows what
        // can be bought now. Without a selection the box stays as it is.
        if (selectedTalent_) {
            showCurrentHeroTalentsBuyStatusSchematicView(selectedTalent_->next());
        }
        break;
    case Tab::Skins:
        // As with the talents, only a selected skin has a status to draw again.
        if (selectedSkin_) {
            showCurrentHeroSkinHaveStatusSchematicView(
                static_cast<std::uint16_t>(selectedSkin_->getHeroCardSkinInfo()->getHeroSkinID()));
        }
        break;
    }
}

// Refreshes everything on the page that hangs on money or ownership. The hero's record has to be
// updated before this call, since it decides between drawing the buy view again and refreshing the
// open tab.
void GameManualSingleHeroInfoLayer::updateGoldAndDiamondNumberOnGameManualSingleHeroInfoLayer(
    std::uint32_t gold, std::uint32_t diamonds) {
    moneyBar_->updateGold(static_cast<int>(gold));
    moneyBar_->updateDiamond(static_cast<int>(diamonds));
    showHeroHpAndRage();
    if (!getCurrentSelectedHeroCardInfo()->getHeroBoughtStatus()) {
        showCurrentHeroBuyStatusSchematicView();
    } else {
        updateCurrentBuyInfoBuyHeroBoughtSucceed();
    }
}

void GameManualSingleHeroInfoLayer::createParticleSystemWithWithHeroCardBoughtSucceed() {
    createHeroLevelInfoProgressTimer();
    playSound(sounds::kUnlock);
    // The burst sits on the hero's large picture: in a window 960 wide, picturePoint gives (480 -
    // 320, 458), which is (160, 458).
    burstParticles(this, "ui_particle_manual_herobuy_left.plist", picturePoint(), kTopZ)
        ->setScale(2.2F, 2.4F);
}

void GameManualSingleHeroInfoLayer::showPlayerLordShipIncreaseAnimation(std::uint32_t gain) {
    Sprite* plate = addSprite(this, "ui_animation_lordship_fraction.png",
                              {centreX(), winHeight() - 300}, {.z = kTopZ});
    // Without this the badge and the labels would not follow the plate's fades and would stand
    // fully visible from the start.
    plate->setCascadeOpacityEnabled(true);
    plate->setOpacity(0);
    const int level = playerInfo().getPlayerLordShipLevel();
    const LordshipLevelRewardInfo* row =
        gameData().standing().getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(level);
    // Level 0, or a level without a row in the table, shows the zero badge.
    const std::string icon =
        level > 0 && row != nullptr ? row->getLordshipImageName() : "ui_icon_lordship_00.png";
    const float middle = plate->getHeight() / 2;
    Sprite* badge = addSprite(plate, icon, {40, middle}, {.scale = 0.6F});
    ExLabelBMFont* amount = addLabel(
        plate, formatText("+%u", gain), {badge->getPositionX() + 34, middle},
        {.font = kFontAmount, .scale = 1.2F, .color = kLordshipColor, .anchor = kAnchorLeft});
    // The caption starts where the drawn amount ends, so it makes room for longer gains. The badge
    // is at 40 and the amount at 74; an amount 50 wide puts the caption at 134.
    addLabel(plate, languageText().getGameRankingLayerAllTextInfo()[22],
             {amount->getPositionX() + amount->getDrawnSize().width + 10, middle},
             {.font = kFontTitle, .color = kLordshipColor, .anchor = kAnchorLeft});
    // The plate rises 90 while it appears, rests for 0.45 seconds, rises another 90 while it
    // fades, and then removes itself. That makes 1.75 seconds and 180 upwards, with nothing left
    // for the caller to clean up.
    plate->runAction(
        sequence(spawn(easeSineOut(moveBy(0.65F, {0, 90})), fadeTo(0.65F, 255)), delay(0.45F),
                 spawn(easeSineIn(moveBy(0.65F, {0, 90})), fadeTo(0.65F, 0)), removeSelf()));
}

} // namespace grumbleton

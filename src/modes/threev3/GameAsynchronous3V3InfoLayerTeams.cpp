// The heroes' half of the 3v3 screen: the own row and the change of a hero through the hero
// selection, the search button, the opponent's row and plate, and the start button.

#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/Asynchronous3V3HeroSelectLayer.h"
#include "modes/threev3/Asynchronous3V3OpponentPanel.h"
#include "modes/threev3/Asynchronous3V3SearchButton.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"
#include "modes/threev3/ThreeV3Screen.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

using Screen = GameAsynchronous3V3InfoLayer;
using HeroSlot = Asynchronous3V3HeroCardSprite;
using threev3::screenText;

constexpr std::size_t kRevengeText = 18;
constexpr std::size_t kPlayText = 23;
// The held tip, the selection's backdrop, the lifted card and the selection all use this z, so z
// alone does not order them. liftCard adds the backdrop first, then the card, then the selection.
constexpr int kLiftedZ = 255;
/// Above the backdrop's armature.
constexpr int kPanelZ = 2;
// Length in seconds of one short hop. The rows' slide, the lift and the return of a card share it,
// so a change here alters all of them.
constexpr float kStep = 0.15F;
constexpr float kCentreTravel = 0.3F;
constexpr float kStartFade = 0.85F;
constexpr const char* kBackdropArmature = "3v3bg";
constexpr const char* kSwitchArmature = "3v3buttonswitch";

/// The lift of a card from its row: how much larger it grows, and the bounce of its way.
float growthOf(const HeroSlot* card) {
    // liftCard adds this to the card's scale and putCardBack takes it off again, so the entry's
    // slot must be the same at both calls. A card of slot 2 at scale 1 grows to 1.05 and returns
    // to 1; one of another slot grows to 1.2.
    return card->getCurrentGame3V3ModeSingleHeroInfo().slot == 2 ? 0.05F : 0.2F;
}

Point liftedPlace() {
    return {winWidth() / 2, winHeight() / 2 + 20};
}

} // namespace

// Builds both rows and wires their cards. Other methods here use the two rows without a null
// check, so this has to run before them.
void GameAsynchronous3V3InfoLayer::addRows() {
    auto* opponents = Asynchronous3V3OpponentTeamRow::create();
    opponentRow_ = addNode(this, opponents, {}, {.z = 2});
    auto* own = Asynchronous3V3OwnTeamRow::create(record_.lineUp);
    ownRow_ = addNode(this, own, {}, {.z = 2});
    for (int index = 0; index < 3; ++index) {
        // Cards of both rows show a hero tip while held; only the own cards also get the handler
        // that changes the hero.
        for (HeroSlot* card : {opponents->card(index), own->card(index)}) {
            card->setHoldForTip(
                {this, &Screen::onResponseAsynchronous3V3HeroCardSpriteClickedBegin},
                {this, &Screen::onResponseAsynchronous3V3HeroCardSpriteClickedEnd});
        }
        own->card(index)->registPlayerImageClickDelegate(
            {this, &Screen::onResponseAsynchronous3V3HeroSlotSelectHeroBtnSpriteClickedBegin});
    }
    // The first move takes no time: it puts the row 280 points off its place, where it waits for a
    // second. The moves add up to zero (280 - 300 + 30 - 10), so the row overshoots, swings and
    // ends exactly where it was added. Changing one number means balancing the others.
    const auto slideIn = [](float direction) {
        return sequence(moveBy(0, {0, 280 * direction}), delay(1),
                        moveBy(kStep, {0, -300 * direction}), moveBy(kStep, {0, 30 * direction}),
                        moveBy(kStep, {0, -10 * direction}));
    };
    // Direction 1 brings the opponents in from above, -1 the own row from below.
    opponents->runAction(slideIn(1));
    own->runAction(slideIn(-1));
}

// Finds the card by its address, not by slot or hero. A card that is not in the own row gives -1,
// which updateCurrentHeroDisplayInfo ignores.
int GameAsynchronous3V3InfoLayer::ownCardIndex(const Node* card) const {
    for (int index = 0; index < 3; ++index) {
        if (ownRow_->card(index) == card) {
            return index;
        }
    }
    return -1;
}

// Presses on the cards

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3HeroCardSpriteClickedBegin(Node* node) {
    const Game3V3ModeSingleHeroInfo& entry =
        static_cast<HeroSlot*>(node)->getCurrentGame3V3ModeSingleHeroInfo();
    // The old tip goes before the check for an empty card, so at most one tip is open and pressing
    // an empty card still clears the last one.
    removeAndForget(heroTip_);
    if (entry.heroID == 0) {
        return;
    }
    // No tip is a valid outcome: heroTip_ then stays empty, and the release handler has nothing to
    // remove.
    if (GameUiTip* tip = GameUiTip::createHeroTip(entry.heroID, entry.level, entry.rageSkillID,
                                                  entry.rageSkillEnhanced ? 2 : 1, true, true, {},
                                                  GameUiTip::kNoPlayer)) {
        tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
        heroTip_ = addNode(this, static_cast<Node*>(tip), {}, {.z = kLiftedZ});
    }
}

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3HeroCardSpriteClickedEnd(Node* node) {
    auto* card = static_cast<HeroSlot*>(node);
    currentCard_ = card;
    removeAndForget(heroTip_);
    // An empty own card opens the selection as soon as it is released. A card with a hero opens it
    // through its change button instead, and an opponent's card never does. While a selection is
    // open, no second card is lifted.
    if (card->getCurrentGame3V3ModeSingleHeroInfo().heroID == 0 &&
        card->getMarkCurrentWhetherIsSelfFlag() && !selection_) {
        liftCard(card, false);
    }
}

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3HeroSlotSelectHeroBtnSpriteClickedBegin(
    Node* node) {
    auto* card = static_cast<HeroSlot*>(node);
    // This comes before currentCard_ is set, so a press during an open selection does not replace
    // the card that putCardBack has to return.
    if (selection_) {
        return;
    }
    currentCard_ = card;
    if (ZoomInOutButtonSprite* change = card->getSelectHeroBtnSprite()) {
        change->setVisible(false);
    }
    liftCard(card, true);
}

/// Takes the card out of its row to the middle of the screen, over the hero selection's
/// backdrop, and opens the selection on its hero.
void GameAsynchronous3V3InfoLayer::liftCard(HeroSlot* card, bool filled) {
    // Paired with popBackdrop in putCardBack; each lift must end there.
    pushBackdrop();
    // As wide as the window and as tall as its height scaled: the board is drawn at that scale
    // and stretched in its middle only, so that its frame keeps its shape in a wide window.
    const float scale = filled ? 2.4F : 2.6F;
    // The width is divided by the scale because the panel is scaled up afterwards: at 2.4, a
    // window 1200 wide needs a panel 500 wide. A missing picture gives height 0 instead of a null
    // access.
    const SpriteFrame* board = spriteFrame("ui_background_gamemode.png");
    const float height = board != nullptr ? board->getOriginalSize().height : 0;
    selectionBackdrop_ = addPanel(this, "ui_background_gamemode.png", {winWidth() / scale, height},
                                  winCenter(), {.scale = scale, .z = kLiftedZ});

    // Holds the card while it has no parent; without this reference, removing it from the row
    // could destroy it before addChild takes it.
    const Ref<Node> kept(card);
    card->removeFromParent(false);
    addChild(card, kLiftedZ);
    card->clearCurrentAsynchronous3V3HeroCardSprite();
    // The place must be read before the movement starts, since it is the target of the way back in
    // putCardBack.
    cardPlace_ = card->getPosition();
    const float bounce = filled ? 10 : 16;
    const float stepTime = filled ? 0.08F : kStep;
    // Growth and travel run side by side. After the small dip, moveTo sets the absolute place and
    // the two bounces cancel out, so the card ends at liftedPlace. A filled card takes 0.54
    // seconds (0.08 + 0.3 + 0.08 + 0.08), an empty one 0.75.
    card->runAction(spawn(scaleTo(kStep, card->getScale() + growthOf(card)),
                          sequence(moveBy(stepTime, {0, filled ? -10.0F : -12.0F}),
                                   moveTo(kCentreTravel, liftedPlace()),
                                   moveBy(stepTime, {0, bounce}), moveBy(stepTime, {0, -bounce}))));
    if (Sprite* shadow = card->getAsynchronous3V3HeroSlotHeroGrayBackgroundSprite()) {
        shadow->runAction(fadeTo(kStep, 0));
    }

    // The heroes on the other own cards, given to the selection apart from this card's hero. Empty
    // cards are left out: with heroes 5, 0 and 9 and the first card lifted, the list holds only 9.
    ArrayList<std::uint16_t> others;
    for (int index = 0; index < 3; ++index) {
        const std::uint16_t hero =
            ownRow_->card(index)->getCurrentGame3V3ModeSingleHeroInfo().heroID;
        if (ownRow_->card(index) != card && hero != 0) {
            others.add(hero);
        }
    }
    // The hero is read after the card's display was cleared, so clearing must leave the card's
    // entry alone. The close handler relies on the same entry to restore the card.
    auto* selection = Asynchronous3V3HeroSelectLayer::create(
        card->getCurrentGame3V3ModeSingleHeroInfo().heroID, std::move(others));
    selection->ButtonEventListener(
        {this, &Screen::onResponseAsynchronous3V3HeroSelectLayerJoinBtnClickedEnd});
    selection->ReturnButtonEventListener(
        {this, &Screen::onResponseAsynchronous3V3HeroSelectLayerCloseBtnClickedEnd});
    selection_ = addNode(this, selection, {}, {.z = kLiftedZ});
}

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3HeroSelectLayerJoinBtnClickedEnd(
    Node* node) {
    playSound(sounds::kButton);
    const auto* selection = static_cast<Asynchronous3V3HeroSelectLayer*>(node);
    // Both IDs are read out as arguments before putCardBack removes the selection they come from;
    // the selection must not be used after this call.
    putCardBack(selection->getSelectHeroId(), selection->getSelectRageId());
}

void GameAsynchronous3V3InfoLayer::onResponseAsynchronous3V3HeroSelectLayerCloseBtnClickedEnd(
    Node* /*selection*/) {
    HeroSlot* card = currentCard_.get();
    if (card == nullptr) {
        return;
    }
    // A copy, because the calls below work on the card that holds the entry.
    const Game3V3ModeSingleHeroInfo entry = card->getCurrentGame3V3ModeSingleHeroInfo();
    // liftCard cleared the card's display, so closing without a choice has to draw the hero or the
    // empty slot again before the card travels back.
    if (entry.heroID != 0) {
        card->showCurrentHeroSlotStartHaveHeroStatusInfo();
    } else {
        card->showCurrentHeroSlotEmptySlotStatusInfo();
    }
    putCardBack(entry.heroID, entry.rageSkillID);
}

/// Closes the selection, returns the card to its row and place, and shows the hero on it.
void GameAsynchronous3V3InfoLayer::putCardBack(std::uint16_t heroID, std::uint16_t rageSkillID) {
    // The selection, its board and the pushed backdrop go first, so they are closed even when the
    // card no longer exists.
    removeAndForget(selection_);
    removeAndForget(selectionBackdrop_);
    popBackdrop();
    HeroSlot* card = currentCard_.get();
    if (card == nullptr) {
        return;
    }
    const Ref<Node> kept(card);
    card->removeFromParent(false);
    ownRow_->addChild(card, 2);
    const int index = ownCardIndex(card);
    updateCurrentHeroDisplayInfo(index, heroID, rageSkillID);
    // The reverse of the lift: the card shrinks by the same growth, hops up and travels to the
    // saved place. The last two moves cancel out, so it comes to rest exactly at cardPlace_.
    card->runAction(spawn(scaleTo(kStep, card->getScale() - growthOf(card)),
                          sequence(moveBy(kStep, {0, 16}), moveTo(kCentreTravel, cardPlace_),
                                   moveBy(kStep, {0, -12}), moveBy(kStep, {0, 12}))));
}

// Takes the same path as a join, including the request to save, but without lifting a card or
// opening the selection.
void GameAsynchronous3V3InfoLayer::chooseHero(int cardIndex, std::uint16_t heroID,
                                              std::uint16_t rageSkillID) {
    updateCurrentHeroDisplayInfo(cardIndex, heroID, rageSkillID);
}

void GameAsynchronous3V3InfoLayer::updateCurrentHeroDisplayInfo(int cardIndex, std::uint16_t heroID,
                                                                std::uint16_t rageSkillID) {
    if (cardIndex < 0) {
        return;
    }
    // The row reports whether the team has to be saved. The change is only provisional at this
    // point: updateLocalHeroConfigInfoWhenHeroSelectSucceed confirms it, and
    // updateAsynchronous3V3GameHeroSlotStatus takes it back.
    if (ownRow_->updateCurrentHeroDisplayInfo(cardIndex, heroID, rageSkillID)) {
        raise(kSaveTeam);
    }
    // Runs whether or not a save was raised, as the search button depends on whether an own card
    // is empty.
    judgeSearchOpponentBtnSpriteWhetherCanTouch();
}

// The saved team

Game3V3ModeSingleHeroInfo
GameAsynchronous3V3InfoLayer::getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(std::uint8_t slot,
                                                                                bool own) const {
    const ArrayList<Game3V3ModeSingleHeroInfo>& team =
        own && ownRow_ ? ownRow_->savedTeam() : opponent_.lineUp;
    for (const Game3V3ModeSingleHeroInfo& entry : team) {
        if (entry.slot == slot) {
            return entry;
        }
    }
    return {};
}

ArrayList<Game3V3ModeSingleHeroInfo> GameAsynchronous3V3InfoLayer::getSelfHeroCardEntries() const {
    return ownRow_->cardEntries();
}

void GameAsynchronous3V3InfoLayer::updateAsynchronous3V3GameHeroSlotStatus() {
    ownRow_->updateAsynchronous3V3GameHeroSlotStatus();
    judgeSearchOpponentBtnSpriteWhetherCanTouch();
}

void GameAsynchronous3V3InfoLayer::updateLocalHeroConfigInfoWhenHeroSelectSucceed() {
    // The row has to confirm its team first; reading savedTeam before this call would copy the
    // previous team into the record and the profile.
    ownRow_->updateLocalHeroConfigInfoWhenHeroSelectSucceed();
    record_.lineUp = ownRow_->savedTeam();
    // The profile gets the IDs as a set, without order or slots. They are not filtered, so an
    // entry without a hero would add 0.
    std::set<std::uint16_t> heroes;
    for (const Game3V3ModeSingleHeroInfo& entry : record_.lineUp) {
        heroes.insert(entry.heroID);
    }
    playerInfo().setPlayerAsynchronous3V3GameHeroList(heroes);
    judgeSearchOpponentBtnSpriteWhetherCanTouch();
}

// The search

void GameAsynchronous3V3InfoLayer::judgeSearchOpponentBtnSpriteWhetherCanTouch() {
    if (searchButton_ && ownRow_) {
        searchButton_->judgeSearchOpponentBtnSpriteWhetherCanTouch(
            ownRow_->judgeCurrentWhetherEmptyHeroSlect());
    }
}

void GameAsynchronous3V3InfoLayer::showSearchOpponentSurplusTimesInfoLabel() {
    // Does nothing until both the search button and the own row exist. The score is cut to 16 bits
    // for the label, so it has to stay within 65535.
    if (searchButton_ && ownRow_) {
        searchButton_->showSearchOpponentSurplusTimesInfoLabel(
            static_cast<std::uint16_t>(record_.statistics.currentScore),
            ownRow_->judgeCurrentWhetherEmptyHeroSlect());
    }
}

void GameAsynchronous3V3InfoLayer::showSearchNewOpponentAnimation() {
    if (!opponentPanel_) {
        opponentPanel_ = addChild(Asynchronous3V3OpponentPanel::create(), kPanelZ);
    }
    // Clears the previous opponent's details for the duration of the search but keeps the panel
    // itself, which the next opponent fills again.
    opponentPanel_->removeAllChildren();
    opponentRow_->showSearchNewOpponentAnimation();
}

void GameAsynchronous3V3InfoLayer::stopSearchNewOpponentAnimation() {
    opponentRow_->stopSearchNewOpponentAnimation();
}

// A found opponent

void GameAsynchronous3V3InfoLayer::updateCounterpartHeroConfigurationInfoWhenFindNewOpponent(
    const Game3V3ModeCounterpartPlayerInfo& opponent) {
    // Counts a searched opponent, not one met through revenge. A counter of 0 stays 0, while 3
    // becomes 4.
    if (record_.searchCounter > 0 && !isRevenge_) {
        ++record_.searchCounter;
    }
    showSearchOpponentSurplusTimesInfoLabel();
    opponent_ = opponent;
    opponentRow_->showOpponent(opponent);
    if (!opponentPanel_) {
        opponentPanel_ = addChild(Asynchronous3V3OpponentPanel::create(), kPanelZ);
    }
    opponentPanel_->registerPortraitTip({this, &Screen::show3v3PlayerGameInfoTips},
                                        [this](Node*) { remove3v3PlayerInfoTips(); });
    opponentPanel_->showCounterpartPlayerCreditAndGameRewardInfo(
        opponent, static_cast<std::uint16_t>(record_.statistics.currentScore));
    showStartButton();
    closeFightRecords();
    // With an opponent on screen, the change buttons of the own cards are hidden and also stop
    // taking touches.
    for (int index = 0; index < 3; ++index) {
        if (ZoomInOutButtonSprite* change = ownRow_->card(index)->getSelectHeroBtnSprite()) {
            change->setVisible(false);
            change->setIsCanTouch(false);
        }
    }
}

void GameAsynchronous3V3InfoLayer::showStartButton() {
    const char* picture = isRevenge_ ? "ui_3v3_revenge.png" : "ui_3v3_play.png";
    const std::string label = screenText(isRevenge_ ? kRevengeText : kPlayText);
    // The button is created once and then reused. Later calls swap its picture and text to match
    // isRevenge_, with a switching animation that is loaded on first need.
    if (ZoomInOutPlusLabelButtonSprite* button = startButton_.get()) {
        if (!buttonSwitch_) {
            addArmatureFileInfo(std::string(kSwitchArmature) + ".ExportJson");
            loadedArmatures_.insert(std::string(kSwitchArmature) + ".ExportJson");
            buttonSwitch_ = addArmature(this, kSwitchArmature, winCenter(), 1);
        }
        buttonSwitch_->play(isRevenge_ ? "3v3buttonswitch_ytr" : "3v3buttonswitch_rty");
        button->setPicture(picture);
        startLabel_->setString(label);
        // These three lines undo both ways of putting the button away:
        // showAsynchronous3V3ModeStartFightBtnDefaultStatus turns off touch and visibility, and
        // fadeStartButtonOut leaves the opacity at 0. Leaving one out would keep the button unseen
        // or dead.
        button->setIsCanTouch(true);
        button->setVisible(true);
        button->setOpacity(255);
        return;
    }
    auto* button =
        ZoomInOutPlusLabelButtonSprite::create(picture, "", false, kButtonPriority, true);
    startButton_ = addNode(this, button, {winWidth() / 2, winHeight() / 2 + 18}, {.z = 1});
    ExLabelBMFont* text = addLabel(button, label, {}, {.scale = 2.5F, .width = 360});
    // 6 points above the given 10, which left the letters' foot below the button.
    text->setPosition({6 + button->getWidth() / 2, 16 + text->getHeight() / 2});
    startLabel_ = text;
    showGameAsynchronous3V3InfoLayerArmature({"3v3stand02"});
    // Lets the label follow the button's opacity, so that both fade in together.
    button->setCascadeOpacityEnabled(true);
    button->setOpacity(0);
    button->runAction(fadeTo(kStartFade, 255));
    // Registered only when the button is made, so it serves later opponents too. It raises kStart
    // for a revenge as well; getMarkCurrentWhetherIsRevengeFlag tells the two apart.
    button->registSubButtonClickDelegate([this](Node*) {
        playSound("SFX_General_3v3_Start.mp3");
        raise(kStart);
    });
}

void GameAsynchronous3V3InfoLayer::showAsynchronous3V3ModeStartFightBtnDefaultStatus() {
    // Hides the button without removing it, so showStartButton can bring it back. Before the first
    // opponent there is no button, and the backdrop is left as it is.
    if (ZoomInOutPlusLabelButtonSprite* button = startButton_.get()) {
        button->setIsCanTouch(false);
        button->setVisible(false);
        showGameAsynchronous3V3InfoLayerArmature({"3v3stand01"});
    }
}

void GameAsynchronous3V3InfoLayer::fadeStartButtonOut() {
    // Changes the opacity only; the button stays in place and keeps its touch and visibility
    // settings.
    if (startButton_) {
        startButton_->runAction(fadeTo(kStep, 0));
    }
}

ZoomInOutPlusLabelButtonSprite* GameAsynchronous3V3InfoLayer::getStartFightBtnSprite() const {
    return startButton_.get();
}

Node* GameAsynchronous3V3InfoLayer::getCounterpartPlayerCreditAndGameRewardInfoBackgroundNode()
    const {
    return opponentPanel_.get();
}

void GameAsynchronous3V3InfoLayer::clearOpponentPlate() {
    // Removes the contents but not the panel, so the getter above still returns a node afterwards.
    if (opponentPanel_) {
        opponentPanel_->removeAllChildren();
    }
}

void GameAsynchronous3V3InfoLayer::updateCurrentPlayerCreditInfoAndWinGotGoldInfo() {
    const auto credit = static_cast<std::uint16_t>(record_.statistics.currentScore);
    if (creditLabel_) {
        creditLabel_->setString(std::to_string(credit));
    }
    // The panel can exist without a reward label, for example after a search or clearOpponentPlate
    // has emptied it, so both are checked.
    if (opponentPanel_ && opponentPanel_->getRewardLabel() != nullptr) {
        opponentPanel_->updateCurrentPlayerCreditInfoAndWinGotGoldInfo(credit);
    }
}

// The backdrop's armature

void GameAsynchronous3V3InfoLayer::showGameAsynchronous3V3InfoLayerArmature(
    std::vector<std::string> movements, MovementCallback callback) {
    // The armature is loaded and added on the first call only; later calls play on the same one.
    if (!backdrop_) {
        const std::string file = std::string(kBackdropArmature) + ".ExportJson";
        addArmatureFileInfo(file);
        loadedArmatures_.insert(file);
        backdrop_ = addArmature(this, kBackdropArmature, winCenter(), 1);
    }
    // Each call replaces the callback, so a call without one drops the earlier callback. It is set
    // before playing starts so that it belongs to the new movements.
    backdrop_->setMovementEventCallback(std::move(callback));
    backdrop_->playWithNames(std::move(movements));
}

} // namespace grumbleton

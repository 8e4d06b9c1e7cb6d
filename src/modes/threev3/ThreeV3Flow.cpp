/*
 * Runs the 3v3 mode's requests from the lobby and applies the replies to the player's profile, the
 * kept record and the mode's screen when it is open. A button's request is tested locally first,
 * then sent, and its effects wait for the reply handler: gold, diamonds and the saved team change
 * there and not at the press. What a handler needs from the request is parked in members
 * meanwhile, such as the price tested, the shield chosen and the team sent. Replies and pushes can
 * arrive with the screen closed, so the handlers test screen_ before they touch it, while the
 * record is updated regardless.
 */
#include "modes/threev3/ThreeV3Flow.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/loading/ResourceLoader.h"
#include "base/SettingsStore.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ModeCarousel.h"
#include "meta/shop/ShopFlow.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"
#include "modes/threev3/ThreeV3Team.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/ShopMessages.h"

namespace grumbleton {
namespace {

constexpr int kName = 28;      // Of the 3v3 screens' texts.
constexpr int kBestScore = 35; // Of the ranking's.

constexpr const char* kNewSeasonPromptKey = "GameAsynchronous3V3NewSeasonPromptInfoFlag";

using Refusal = Asynchronous3V3Refusal;

// The general notice for a refused reply. Handlers that tell refusals apart use it for the ones
// without a notice of their own.
const PromptText kRefused{ErrorId::kRequestRefused, ErrorId::kGeneralFailure};

// Handed to the lobby as a function and not as a finished value, so a call reads the credit and
// the best figures from the profile as they stand at that moment.
ModeSummary summary() {
    const PlayerInfo& player = playerInfo();
    return {.name = languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kName],
            .figure = {.icon = "ui_icon_mainmenu_3v3_score.png",
                       .text = std::to_string(player.getPlayerAsynchronous3V3Credit()),
                       .iconLift = 2},
            .best = ModeRecord{kBestScore, player.getAsynchronous3V3ModeHistoryHighestIntegral()},
            .bestRank = player.getAsynchronous3V3ModeHistoryHighestRank()};
}

// Finds the entry by its slot field, because its position in the list need not match the slot.
// Null means that no entry has the slot. The pointer leads into the caller's list, so it must not
// be used after that list changes.
const Game3V3ModeSingleHeroInfo* inSlot(const ArrayList<Game3V3ModeSingleHeroInfo>& team,
                                        std::uint8_t slot) {
    const auto found = std::ranges::find(team, slot, &Game3V3ModeSingleHeroInfo::slot);
    return found == team.end() ? nullptr : &*found;
}

} // namespace

// Offers the sign, its click and the view to return to, then subscribes to the mode's messages.
// The click and the return view both end in open(), so coming back to the mode passes the same
// steps as a first press.
ThreeV3Flow::ThreeV3Flow(MainMenuScene& lobby) : LobbyFlow(lobby) {
    lobby.offerSign(LobbyEntry::Asynchronous3V3,
                    {.stars = RPGUnlockGameModeEnum::Asynchronous3V3, .summary = summary});
    lobby.offer(LobbyEntry::Asynchronous3V3, [this](Node*) { open(); });
    lobby.offerReturnView(
        GameDisplayerLayerEnum::Asynchronous3V3,
        {.open = {this, &ThreeV3Flow::open}, .carousel = RPGUnlockGameModeEnum::Asynchronous3V3});
    notices().on(this, &ThreeV3Flow::onModeInfo);
    notices().on(this, &ThreeV3Flow::onTeamSaved);
    notices().on(this, &ThreeV3Flow::onOpponentFound);
    notices().on(this, &ThreeV3Flow::onFightStarted);
    notices().on(this, &ThreeV3Flow::onFightRecords);
    notices().on(this, &ThreeV3Flow::onAttacked);
}

// Shield purchases travel through the shop's product request, so their reply is routed here by
// product type instead of through notices(). Without a shop nothing is registered, and buyShield()
// refuses in that case too.
void ThreeV3Flow::onMenuBuilt() {
    if (auto* shop = lobby().flow<ShopFlow>()) {
        shop->purchases().registerReplyHandler(PlayerBoughtType::Shield,
                                               {this, &ThreeV3Flow::onShieldBought});
    }
}

bool ThreeV3Flow::isSameTeam(const ArrayList<Game3V3ModeSingleHeroInfo>& cards,
                             const ArrayList<Game3V3ModeSingleHeroInfo>& saved) {
    // Slots are numbered from 1. An absent entry counts as hero 0, so a slot missing from one list
    // equals a slot missing from the other, but differs from one that holds a hero. Rage skills
    // are compared only where both lists have an entry: hero 7 with skill 3 against hero 7 with
    // skill 4 makes the teams differ.
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        const auto* card = inSlot(cards, slot);
        const auto* kept = inSlot(saved, slot);
        const std::uint16_t cardHero = card ? card->heroID : 0;
        const std::uint16_t keptHero = kept ? kept->heroID : 0;
        if (cardHero != keptHero || (card && kept && card->rageSkillID != kept->rageSkillID)) {
            return false;
        }
    }
    return true;
}

void ThreeV3Flow::showFightMark() {
    // The carousel may not exist at the time of a push or a reply. The flag stays in the profile,
    // and the lobby hooks onMenuUpdated() and onAccountRefreshed() call this again to bring the
    // mark in line.
    if (ModeCarousel* carousel = lobby().getCarousel()) {
        carousel->getMark3V3FightMarkFlagSprite()->setVisible(
            playerInfo().getMarkCurrentWhetherExistNewFightRecordFlag() != 0);
    }
}

// Keeps the profile and record_ on the same credit, so a changed credit should go through here.
// The best score only rises: with a best of 300, a credit of 280 leaves it alone and a credit of
// 320 replaces it.
void ThreeV3Flow::storeCredit(std::uint16_t credit) {
    PlayerInfo& player = playerInfo();
    player.setPlayerAsynchronous3V3Credit(credit);
    if (player.getAsynchronous3V3ModeHistoryHighestIntegral() < credit) {
        player.setAsynchronous3V3ModeHistoryHighestIntegral(credit);
    }
    record_.statistics.currentScore = credit;
}

// The mode's state

bool ThreeV3Flow::askModeInfo() {
    return lobby().requests().send(GotServerAsynchronous3V3ModeInfoRequest{},
                                   {.retry = {this, &ThreeV3Flow::askModeInfo}});
}

void ThreeV3Flow::onModeInfo(const GotServerAsynchronous3V3ModeInfoResponse& reply) {
    record_ = reply.player; // Kept even from a refusal.
    if (lobby().requests().accept(reply, kRefused)) {
        // The record came in whole with the reply, but the profile did not. This copies the credit
        // over and raises the best score if needed.
        storeCredit(static_cast<std::uint16_t>(record_.statistics.currentScore));
        lobby().updatePlayerPortraitShowLayerAndMoneyShowLayer();
        // With the screen already open the reply only refreshes the data. Otherwise the pictures
        // are loaded first, and showScreen() runs when the loader is done.
        if (!screen_) {
            lobby().showGameNetworkWaittingLayer();
            LoadList list =
                LoadList::ofPictureList("Asynchronous3V3LayerLoadImageResourceNameList");
            // Copied before the list is moved into the loader. leave() goes through these names to
            // unload the same sheets.
            sheets_ = list.images;
            lobby().loader().start(std::move(list), {this, &ThreeV3Flow::showScreen});
        }
    }
}

// The defence team

bool ThreeV3Flow::saveTeam(const ArrayList<Game3V3ModeSingleHeroInfo>& cards) {
    // An incomplete team or an unchanged one is not worth a request, and the caller is told so by
    // false.
    if (cards.count() != 3 || isSameTeam(cards, record_.lineUp)) {
        return false;
    }
    // onTeamSaved() takes the team from here and not from its reply, so this must hold the cards
    // that were sent.
    pendingTeam_ = cards;
    // The retry owns a copy of the cards, as the caller's list may be gone by then. It passes
    // through the tests above again, so a team that has become the saved one meanwhile is not sent
    // twice.
    return lobby().requests().send(SendAsynchronous3V3ReplaceHeroRequest(cards),
                                   {.retry = {this, [this, cards] { saveTeam(cards); }}});
}

void ThreeV3Flow::onTeamSaved(const SendAsynchronous3V3ReplaceHeroResponse& reply) {
    if (lobby().requests().accept(reply, kRefused)) {
        SettingsStore& store = SettingsStore::shared();
        store.setBoolForKey(kNewSeasonPromptKey, false);
        store.flush();
        GameConfigDataManage& data = gameData();
        // Only now does the sent team become the saved one, the side that isSameTeam() compares
        // the next cards with. A rage skill that is still locked is dropped on the way.
        record_.lineUp = threev3::confirmedTeam(pendingTeam_, data.heroes(), data.heroLevels());
        // The profile takes the bare hero IDs as a set, so slots and rage skills are lost there
        // and equal IDs collapse into one. record_.lineUp remains the full version.
        std::set<std::uint16_t> heroIDs;
        for (const Game3V3ModeSingleHeroInfo& hero : record_.lineUp) {
            heroIDs.insert(hero.heroID);
        }
        data.getPlayerInfo()->setPlayerAsynchronous3V3GameHeroList(heroIDs);
        if (screen_) {
            screen_->updateLocalHeroConfigInfoWhenHeroSelectSucceed();
        }
    }
}

// Opponents

bool ThreeV3Flow::searchOpponent() {
    // The price follows from the current credit. It is tested against the gold here and paid in
    // onOpponentFound(), so a search that finds nobody costs nothing locally.
    const std::uint16_t price = playerInfo().getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(
        static_cast<int>(record_.statistics.currentScore));
    auto* shop = lobby().flow<ShopFlow>();
    if (shop == nullptr || !shop->purchases().judgeCurentGameCurrencyWhetherEnoughSupportPurchase(
                               GameRewardType::Gold, price)) {
        return false;
    }
    return sendSearch(0, price);
}

bool ThreeV3Flow::takeRevenge(std::uint16_t playerID) {
    // ID 0 must be stopped here, because sendSearch() takes target 0 as a search for any opponent,
    // and this one would go out at price 0.
    return playerID != 0 && sendSearch(playerID, 0);
}

// Common end of both searches: target 0 with a price for an open search, a player's ID with price
// 0 for a revenge. The animation and the unanswered flag are set only once the request has gone
// out, so a failed send leaves neither behind.
bool ThreeV3Flow::sendSearch(std::uint16_t target, std::uint16_t price) {
    searchPrice_ = price;
    isRevengeSearch_ = target != 0;
    const bool sent =
        lobby().requests().send(ClientAsynchronous3V3SearchOppenentInfoRequest(target));
    if (sent) {
        isSearchUnanswered_ = true;
    }
    if (sent && screen_) {
        screen_->showSearchNewOpponentAnimation();
    }
    return sent;
}

void ThreeV3Flow::onLoggedInAgain() {
    // Exchanging the flag makes this count once per search: a second login with no new search in
    // between changes nothing.
    if (std::exchange(isSearchUnanswered_, false)) {
        isSearchPaidUnknown_ = true;
    }
}

void ThreeV3Flow::onOpponentFound(const ClientAsynchronous3V3SearchOppenentInfoResponse& reply) {
    RequestFrame& requests = lobby().requests();
    requests.finish();
    // Cleared for refusals as well, since any answer settles whether the search was received. A
    // later login then has no reason to doubt the price.
    isSearchUnanswered_ = false;
    if (screen_) {
        screen_->stopSearchNewOpponentAnimation();
    }
    // This branch returns before the price and opponent_ are touched, so a refused search is not
    // paid and an opponent found earlier stays. The start button goes back to its default state
    // whatever the reason.
    if (reply.failed()) {
        if (screen_) {
            screen_->showAsynchronous3V3ModeStartFightBtnDefaultStatus();
        }
        switch (reply.getErrorCode()) {
        case Refusal::kFailed:
            lobby().showNotice(kRefused);
            break;
        case Refusal::kNobodyFound:
        case Refusal::kRevengeUnavailable:
            lobby().showNotice(ErrorId::kNoOpponent);
            break;
        case Refusal::kSeasonClosing:
            lobby().showNotice(ErrorId::kSeasonOver, {this, &ThreeV3Flow::closeAfterSeasonEnd});
            break;
        default:
            break;
        }
        return;
    }
    // Taken and zeroed in one step, so the price can be paid for one answer only.
    const std::uint16_t price = std::exchange(searchPrice_, 0);
    opponent_ = reply.opponent;
    // Example with a price of 120: normally 120 gold is taken from the profile here. After a login
    // during the search the balance may already lack those 120, so the account is asked for again
    // and nothing is subtracted, which avoids charging twice. A revenge has price 0 and needs no
    // such request.
    if (std::exchange(isSearchPaidUnknown_, false) && price != 0) {
        requests.sendPlayerInfoRequest({this, &ThreeV3Flow::showCounters});
    } else {
        payFromProfile(GameRewardType::Gold, price);
    }
    if (screen_) {
        showCounters();
        screen_->updateCounterpartHeroConfigurationInfoWhenFindNewOpponent(reply.opponent);
    }
}

// The fight

bool ThreeV3Flow::startFight() {
    // Without an opponent nothing is sent. The retry comes back through the same test, so it also
    // stops if the opponent has been dropped meanwhile.
    return opponent_ && lobby().requests().send(SendAsynchronous3V3GameStartInfoRequest{},
                                                {.retry = {this, &ThreeV3Flow::startFight}});
}

void ThreeV3Flow::onFightStarted(const SendAsynchronous3V3GameStartInfoResponse& reply) {
    lobby().requests().finish();
    if (!reply.failed()) {
        isFightStarted_ = true;
        // A started fight ends the shield that an attack gave, while a bought one, marked by
        // royalShield, keeps its time.
        if (!record_.royalShield) {
            record_.shieldSeconds = 0;
        }
        record_.energy = reply.energy;
        if (screen_) {
            // The battle is entered from the end of this movement, through onStartMovement() and
            // enterBattle(). The waiting layer covers the time between, and enterBattle() removes
            // it.
            screen_->fadeStartButtonOut();
            screen_->showGameAsynchronous3V3InfoLayerArmature(
                {"3v3start"}, {this, &ThreeV3Flow::onStartMovement});
            lobby().showGameNetworkWaittingLayer();
        }
        return;
    }
    switch (reply.getErrorCode()) {
    case Refusal::kNoFightFound:
        lobby().showNotice(ErrorId::kNoOpponent);
        break;
    case Refusal::kOpponentGone:
        // Dropped at once, so startFight() refuses until another search succeeds. The plate on the
        // screen is cleared later, from the notice's callback, and the screen may have closed by
        // then.
        opponent_.reset();
        lobby().showNotice(ErrorId::kOpponentUnavailable,
                           {this, [this] {
                                if (screen_) {
                                    screen_->clearOpponentPlate();
                                    screen_->stopSearchNewOpponentAnimation();
                                    screen_->showAsynchronous3V3ModeStartFightBtnDefaultStatus();
                                }
                            }});
        break;
    case Refusal::kNoEnergy:
        if (auto* shop = lobby().flow<ShopFlow>()) {
            // The dialog gets the wait for the next point from the reply, and hands back the new
            // energy through the callback, which puts it into record_.
            shop->energy().showPlayerBuyEnergyConfirmLayer(
                GameEnergyModeType::Asynchronous3V3, reply.energy.secondsToNextPoint,
                {this, [this](const PlayerEnergyInfo& energy) { record_.energy = energy; }});
        }
        break;
    case Refusal::kSeasonClosing:
        // The screen closes from the notice's callback and not right here, so the player gets to
        // see the reason first.
        lobby().showNotice(ErrorId::kSeasonOver, {this, &ThreeV3Flow::closeAfterSeasonEnd});
        break;
    default:
        lobby().showNotice(kRefused);
        break;
    }
}

// Records, shields and attacks

bool ThreeV3Flow::askFightRecords() {
    return lobby().requests().send(ClientSendAsynchronous3V3GotFightRecordInfoRequest{},
                                   {.retry = {this, &ThreeV3Flow::askFightRecords}});
}

void ThreeV3Flow::onFightRecords(const ClientSendAsynchronous3V3GotFightRecordInfoResponse& reply) {
    if (lobby().requests().accept(reply, kRefused)) {
        // Receiving the records counts as having seen them. The flag is cleared before
        // showFightMark(), which reads it.
        playerInfo().setMarkCurrentWhetherExistNewFightRecordFlag(0);
        showFightMark();
        defenceRecords_ = reply.defenceRecords;
        attackRecords_ = reply.attackRecords;
        if (screen_) {
            screen_->showAsynchronous3V3FightRecordLayer(defenceRecords_, attackRecords_);
        }
    }
}

bool ThreeV3Flow::buyShield(std::uint16_t shieldID) {
    auto* shop = lobby().flow<ShopFlow>();
    const GameAsynchronous3V3ShildInfo shield =
        gameData().modes().getSingleGameAsynchronous3V3ShildInfoByShieldID(shieldID);
    // A record whose ID differs from the one asked for counts as no such shield. ID 0 is refused
    // separately, because a record with ID 0 would pass that comparison.
    if (shop == nullptr || shield.getGameAsynchronous3V3ShildID() != shieldID || shieldID == 0 ||
        !shop->purchases().judgeCurentGameCurrencyWhetherEnoughSupportPurchase(
            GameRewardType::Diamonds, shield.getGameAsynchronous3V3ShildPrice())) {
        return false;
    }
    // Kept for onShieldBought(), which looks up the price and duration by it.
    shieldID_ = shieldID;
    return shop->purchases().sendBuyProductRequest(PlayerBoughtType::Shield,
                                                   PlayerBoughtType::Shield, shieldID);
}

void ThreeV3Flow::onShieldBought(const BuyProductResponse& reply) {
    if (!lobby().requests().accept(reply, ErrorId::kDataOutOfStep)) {
        return;
    }
    const GameAsynchronous3V3ShildInfo shield =
        gameData().modes().getSingleGameAsynchronous3V3ShildInfoByShieldID(
            std::exchange(shieldID_, 0));
    payFromProfile(GameRewardType::Diamonds, shield.getGameAsynchronous3V3ShildPrice());
    // The table gives hours and the record counts seconds. The time is added to what is left: 8
    // hours bought with 600 seconds left make 28800 + 600 = 29400.
    record_.shieldSeconds += std::uint32_t{shield.getGameAsynchronous3V3ShildTime()} * 3600;
    // Marks the whole remaining time as bought, including a rest that an attack gave, so a started
    // fight no longer ends it.
    record_.royalShield = true;
    if (screen_) {
        showCounters();
        screen_->handleAsynchronous3V3ModeShieldBuySucceedEvent();
    }
    playSound("SFX_General_GetHero.mp3");
}

void ThreeV3Flow::onAttacked(const ServerNoticeSelfBeAttackedInfoResponse& push) {
    storeCredit(push.credit);
    playerInfo().setMarkCurrentWhetherExistNewFightRecordFlag(1);
    showFightMark();
    // An attack guarantees a minimum shield and never shortens one. A longer shield keeps both its
    // time and its royalShield mark; a shorter one is raised to the minimum and from then on
    // counts as given by the attack.
    if (record_.shieldSeconds < GameAsynchronous3V3InfoLayer::kAttackShieldSeconds) {
        record_.shieldSeconds = GameAsynchronous3V3InfoLayer::kAttackShieldSeconds;
        record_.royalShield = false;
    }
    if (GameAsynchronous3V3InfoLayer* screen = screen_.get()) {
        screen->updateShiedSuplyTimeInfoLabelWhenComeBackMainMenuScene(0, true);
        // The screen works on its own copy of the player's record, so the new credit is read out,
        // changed and written back. This has to precede the label updates below for them to show
        // it.
        Game3V3ModeSelfPlayerInfo shown = screen->getCurrentGame3V3ModeSelfPlayerInfo();
        shown.statistics.currentScore = push.credit;
        screen->setCurrentGame3V3ModeSelfPlayerInfo(shown);
        screen->updateCurrentPlayerCreditInfoAndWinGotGoldInfo();
        screen->showSearchOpponentSurplusTimesInfoLabel();
        screen->setFightRecordBadgeVisible(true);
    }
}

} // namespace grumbleton

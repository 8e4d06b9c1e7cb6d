/*
 * Plays the tower floor by floor on a local game server, while the remote server approves each
 * hero and settles each floor. A chosen hero goes to the remote server first and reaches the local
 * rules only once accepted. When the rules end the floor, the result is reported, after a supply
 * choice if there is one, and the settlement updates the player's data and the result layer. The
 * next floor gets a new host built from heroes_ and visit_, so both must be up to date before the
 * climb.
 */
#include "modes/tower/VarezoGameScene.h"

#include "app/AccountImport.h"
#include "app/Connection.h"
#include "app/loading/ResourceLoader.h"
#include "base/Format.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/TableTips.h"
#include "data/Economy.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/SceneryTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/shop/BattleShop.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/PVCVarezoResultLayer.h"
#include "modes/tower/TowerTexts.h"
#include "net/LocalMessages.h"
#include "net/TowerMessages.h"
#include "rules/hosts/LocalGameServer.h"
#include "widgets/SkinPictures.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

/// The floor's rewards on its panel: where the first starts, and the most room each takes.
constexpr float kRewardsLeft = 100;
constexpr float kRewardStep = 95;
constexpr float kDrawPileRight = 124; ///< Where the table's draw pile ends on the floor panel.
constexpr float kTitleMargin = 6;

using View = GameDisplayerLayerEnum;
constexpr int kHeroTagBase = 2323;
constexpr const char* kBattleMusic = "BGM_LOOP_Battle.mp3";
constexpr std::size_t kLeaveText = 12; // Of the tower's texts.

// The floor is an index from 0, as visit_ keeps it.
std::unique_ptr<GameServer> makeHost(const GameServer::Ids& bosses,
                                     const VarezoGameScene::Heroes& heroes, int floor) {
    return std::make_unique<LocalGameServer>(bosses, heroes, floor);
}

} // namespace

// The count of passed floors serves as the index of the next one: with 2 passed, the scene starts
// at index 2, which is floor 3. Fallen heroes are passed on too, with a life of 0.
VarezoGameScene* VarezoGameScene::createFor(const GameVarezoProgressInfo& progress) {
    GameServer::Ids bosses;
    for (const auto& [number, floor] : progress.floorBossInfo) {
        bosses.add(floor.bossHeroID);
    }
    Heroes heroes;
    for (const SingleGameVarezoHeroInfo& hero : progress.towerHeroList) {
        GamePagodoSelfHeroInfo entry;
        entry.setGamePagodoSelfHeroID(hero.heroID);
        entry.setGamePagodoSelfHeroBloodValue(hero.remainingLife);
        heroes.add(entry);
    }
    return create(std::move(bosses), std::move(heroes), progress.passedFloorCount);
}

// The base is initialised before the members, so the host is built from the parameters while they
// are still whole; only then are they moved into bossIds_ and heroes_.
VarezoGameScene::VarezoGameScene(GameServer::Ids bossIds, Heroes heroes, std::uint8_t floorIndex)
    : GameScene(makeHost(bossIds, heroes, floorIndex), ModeType::Tower, GameType::Tower,
                kNoTimeLimit),
      bossIds_(std::move(bossIds)),
      heroes_(std::move(heroes)),
      visit_(floorIndex) {}

VarezoGameScene::~VarezoGameScene() {
    // Sent from the destructor so that every way of destroying the scene in mid-fight closes the
    // fight on the server. Before a hero is sent in, and after the floor is over, there is nothing
    // to send.
    if (const auto report = visit_.reportOnLeaving()) {
        sendQuietly(*report);
    }
}

bool VarezoGameScene::init() {
    if (!GameScene::init()) {
        return false;
    }
    loadList().append(LoadList::ofPictureList("VarezoGameSceneLoadImageResourceNameList"));
    loadList().images.emplace_back("gameui_ splitshadow_2p");
    return true;
}

void VarezoGameScene::registeServerEvent() {
    GameScene::registeServerEvent();
    // These four carry the floor through its stages: the hero accepted, the recovery shown, the
    // floor ended and the result settled.
    notices().on(this, &VarezoGameScene::onFloorOver);
    notices().on(this, &VarezoGameScene::onRecovery);
    notices().on(this, &VarezoGameScene::onHeroSentIn);
    notices().on(this, &VarezoGameScene::onSettled);
}

void VarezoGameScene::InitAllDisplayInterface() {
    continueOnLoadingTap({this, &VarezoGameScene::onResponseLoadingLayerClickedEndEvent});
}

void VarezoGameScene::onResponseLoadingLayerClickedEndEvent() {
    // The rules start here and not in init, so nothing is dealt while the loading layer still
    // waits for its tap.
    getGameServer()->startGame();
    audio().stopBackgroundMusic();
    audio().ExtPlayBackgroundMusic(kBattleMusic, true);
}

// The table

void VarezoGameScene::createGameLayer(int answerTime, ModeType mode,
                                      const GameLayer::Players& players, GameType gameType) {
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    GameLayer* table =
        addTable(answerTime, mode, players, gameType,
                 gameData().scenery().getBackgroundInfoAsID(SceneryTable::kTowerBackground));
    if (table == nullptr) {
        return;
    }
    addFloorPanel(table);
    addHeroColumn(table);
}

void VarezoGameScene::addFloorPanel(GameLayer* table) {
    Sprite* panel = Sprite::create("gameui_pagoda_floor&reward_bg.png");
    addNode(table, panel,
            {winWidth() - panel->getWidth() / 2, winHeight() - panel->getHeight() / 2}, {.z = 1});
    // Right of the middle, clear of the table's draw pile, which reaches into the panel's left
    // part: a longer title moves right, and shrinks to the room beside the pile.
    const float room = panel->getWidth() - kDrawPileRight - 2 * kTitleMargin;
    ColorLabelBMFont* title =
        addColorLabel(panel, towerFloorTitle(visit_.floorNumber(), "ffffff"),
                      panel->getContentCenter() + Point{30, 20}, {.scale = 2, .fitWidth = room});
    const float halfWidth = title->getDrawnSize().width / 2;
    // Done after the title is fitted, as it needs the drawn width. A title 200 wide needs its
    // middle at 124 + 6 + 100 = 230 or further right; a short one keeps its place.
    title->setPositionX(std::max(title->getPositionX(), kDrawPileRight + kTitleMargin + halfWidth));
    const ArrayList<TowerFloorDetail>& floors = gameData().tower().getGameVarezoDetailInfoArray();
    // A floor that the configuration doesn't list keeps its title and shows no rewards.
    if (!floors.hasIndex(visit_.floorIndex())) {
        return;
    }
    const BattleReward& reward = floors.at(visit_.floorIndex()).reward;
    const std::pair<const char*, std::uint32_t> amounts[] = {
        {"ui_icon_experience.png", reward.experience},
        {"ui_icon_softcurrencybig.png", reward.gold},
        {"ui_icon_hardcurrencybig.png", reward.diamonds}};
    // Each amount beside its icon, where it reads, sharing the room right of the draw pile.
    const auto count = std::ranges::count_if(amounts, [](const auto& each) { return each.second; });
    // With no rewards the division would be by zero. On a panel 340 wide, three rewards get (340 -
    // 100 - 8) / 3, about 77 each; with one or two the limit of 95 applies.
    const float step = count == 0 ? 0
                                  : std::min(kRewardStep, (panel->getWidth() - kRewardsLeft - 8) /
                                                              static_cast<float>(count));
    float x = kRewardsLeft;
    for (const auto& [icon, amount] : amounts) {
        // Skipped without moving x, so a missing reward leaves no gap.
        if (amount == 0) {
            continue;
        }
        Sprite* picture = addSprite(panel, icon, {}, {.scale = 0.7F});
        // The icon is drawn at 0.7 of its size, so 0.35 of its width is half of what is seen: its
        // left edge falls on x, and the amount below starts just past its right edge.
        picture->setPosition({x + picture->getWidth() * 0.35F, panel->getHeight() / 2 - 28});
        addLabel(
            panel, formatText("+%u", static_cast<int>(amount)),
            picture->getPosition() + Point{picture->getWidth() * 0.35F + 2, -4},
            {.font = kFontAmount, .scale = 0.7F, .color = {255, 211, 0}, .anchor = kAnchorLeft});
        x += step;
    }
}

void VarezoGameScene::addHeroColumn(GameLayer* table) {
    // The sprites are kept in the order of heroes_; onHeroSentIn reads a sprite's life by the same
    // index.
    heroSprites_.clear();
    const auto count = static_cast<float>(heroes_.count());
    for (int index = 0; index < heroes_.count(); ++index) {
        const std::uint16_t heroID = heroes_.at(index).getGamePagodoSelfHeroID();
        auto* sprite = GameVarezoSelfHeroSprite::create(heroID);
        const Size size = sprite->getContentSize() * 0.7F;
        // The column is centred a little above the middle of the window. For three heroes the
        // factors are -1, 0 and 1, so the first hero stands lowest and the last highest.
        addNode(table, sprite,
                {winWidth() - size.width / 2 - 6,
                 winHeight() / 2 + 25 +
                     (static_cast<float>(index) - (count - 1) / 2) * size.height * 1.05F},
                {.scale = 0.7F, .z = 255, .tag = heroID + kHeroTagBase});
        heroSprites_.emplace_back(sprite);
    }
}

/// The choice shows the floor's boss, and from the second floor of a visit a way out.
void VarezoGameScene::onReceivedBroadcastHeroSelectListEvent(const GameHerosGotResponse& message) {
    GameScene::onReceivedBroadcastHeroSelectListEvent(message);
    GameLayer* table = getGameLayer();
    // The base has just put the choice on the table, so this has to follow its call.
    Node* choice = table != nullptr ? table->getTempInterface() : nullptr;
    if (choice == nullptr) {
        return;
    }
    const ArrayList<TowerFloorDetail>& floors = gameData().tower().getGameVarezoDetailInfoArray();
    // The configured floors are indexed from 0, while the player's boss record is asked by floor
    // number from 1. Both must mean the same floor for the boss to match its background.
    if (floors.hasIndex(visit_.floorIndex())) {
        Sprite* niche = addSprite(choice, floors.at(visit_.floorIndex()).bossBackgroundImageName,
                                  winCenter() + Point{-215, 263.5F}, {.z = 15});
        const std::uint16_t bossID =
            playerInfo().getSingleFloorGameVarezoBossInfo(visit_.floorNumber()).bossHeroID;
        auto* boss = ZoomInOutButtonSprite::create(heroPicture(bossID, SkinPicture::Tower),
                                                   kPopupPriority, true, true);
        boss->setScaleFactor(1);
        boss->setHoldForTip(
            {this, [table](Node* button) { table->tips().showHeroListTip(button); }},
            {this, [table] { table->tips().delHeroListTip(); }});
        addNode(niche, boss, niche->getContentCenter(), {.tag = bossID});
    }
    // Asking this records the choice, so it may be asked only once for each one shown. A second
    // call here would offer the way out on the first floor too.
    if (!visit_.offersReturnOnHeroChoice()) {
        return;
    }
    auto* back = ClickableButtonSprite::create(
        "ui_button_Scoreboard_return.png",
        ClickableButtonLabelStyle{.text = towerTexts()[kLeaveText], .scale = 1.7F}, "",
        kPopupPriority, true, true);
    back->setLabelPosition(back->getWidth() / 2, back->getHeight() / 2 - 21);
    back->registTouchEventListener({}, [this](Node*) { askToQuit(); }, {});
    addNode(choice, back, {winWidth() - back->getWidth() / 2 - 30, back->getHeight() / 2 + 30},
            {.z = 15});
}

// The hero of a floor: first the server, then the rules

void VarezoGameScene::answer(const PlayerAnswer& answer) {
    // The hero is held back from the rules until the server accepts it; onHeroSentIn then passes
    // it on. Other answers go straight to the rules.
    if (const auto* chosen = std::get_if<answers::SelectHero>(&answer)) {
        pendingHero_ = chosen->hero;
        sendHeroIn();
        return;
    }
    GameScene::answer(answer);
}

void VarezoGameScene::sendHeroIn() {
    // The hero stays in pendingHero_ until it is accepted, so a retry sends the same one again.
    if (pendingHero_) {
        requests().send(ClientSendServerPlayerSelectedHeroIDInfoRequest(*pendingHero_),
                        {.retry = {this, &VarezoGameScene::sendHeroIn}});
    }
}

void VarezoGameScene::onHeroSentIn(const ClientSendServerPlayerSelectedHeroIDInfoResponse& reply) {
    // A repeated reply finds pendingHero_ already empty and is dropped, so a hero enters the fight
    // once.
    if (!requests().accept(reply, ErrorId::kNotConnected) || !pendingHero_) {
        return;
    }
    const std::uint16_t heroID = *std::exchange(pendingHero_, std::nullopt);
    visit_.onHeroSentIn(heroID);
    // The fighter counts as spent from here on, in this list and in the player's record. The
    // settlement later writes back the life it really has left; if the player quits in mid-fight
    // it stays 0, the same life that the leaving report gives.
    for (GamePagodoSelfHeroInfo& hero : heroes_) {
        if (hero.getGamePagodoSelfHeroID() == heroID) {
            hero.setGamePagodoSelfHeroBloodValue(0);
        }
    }
    playerInfo().updateCurrentGameVarezoGamePlayerSingleHeroBloodValue(heroID, 0);
    for (std::size_t index = 0; index < heroSprites_.size(); ++index) {
        GameVarezoSelfHeroSprite* sprite = heroSprites_[index].get();
        // The list holds references that may have gone empty with their nodes.
        if (sprite == nullptr) {
            continue;
        }
        const bool isFighter = sprite->getCurrentSelectHeroID() == heroID;
        // The fighter grows to 0.9 and loses its life display; the others go back to the column's
        // 0.7 and show their current life.
        sprite->runAction(scaleTo(0.15F, isFighter ? 0.9F : 0.7F));
        if (isFighter) {
            sprite->deleteCurrentHeroBloodDisplayWhenGameUseCurrentHero();
        } else {
            sprite->updateCurrentGameVarezoSelfHeroSpriteBloodDisplay(
                heroes_.at(static_cast<int>(index)).getGamePagodoSelfHeroBloodValue());
        }
    }
    // Goes to the base directly. This class's own answer would catch the hero again and send it to
    // the server once more.
    GameScene::answer(answers::SelectHero{heroID});
}

// The end of a floor

void VarezoGameScene::onFloorOver(const LocalServerSendClientVarezoGameOverInfoResponse& message) {
    // Only the first end of a fight counts: a second one would report the floor twice, and without
    // a hero there is no fight to report.
    if (visit_.isFloorOver() || visit_.heroID() == 0) {
        return;
    }
    // Recorded before anything else, since showResult and the report both read the outcome from
    // visit_.
    visit_.onFloorOver(message.won, message.remainingLife);
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    if (getGameLayer() != nullptr) {
        getGameLayer()->hideAnswerBar();
    }
    // A won floor with supplies shows its result before the report, because the report must name
    // the supply the player picks there. In the other cases the report goes at once and the result
    // waits for the settlement.
    if (message.won &&
        !playerInfo().getSingleFloorGameVarezoSupplyInfo(visit_.floorNumber()).empty()) {
        showResult();
        return;
    }
    sendReport();
}

void VarezoGameScene::onRecovery(
    const LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse& message) {
    if (GameLayer* table = getGameLayer()) {
        table->opening().VarezoGameGameOverPlayerRecoveryHp(message.cards);
    }
}

void VarezoGameScene::onSupplyChosen(Node* item) {
    // The tag of the tapped item is the id of its supply.
    visit_.chooseSupply(static_cast<std::uint16_t>(item->getTag()));
    sendReport();
}

void VarezoGameScene::sendReport() {
    // Special cards are paid for as they are played, so the report names none.
    requests().sendReport(visit_.report({}), ErrorId::kNotConnected,
                          {this, &VarezoGameScene::leave});
}

/// The server's word on the floor: the heroes' life, the special cards, the experience and the
/// purse, and then the result. The reward hero comes only with a settled win.
void VarezoGameScene::onSettled(
    const ClientSendServerRemoteVarezoGameOverInfoResponse& settlement) {
    if (!requests().acceptReport(settlement)) {
        return;
    }
    PlayerInfo& player = playerInfo();
    // The lives go to two places: the player's record, and heroes_, from which the next floor's
    // host is built. Missing the second would start that floor with the fighter still at 0.
    for (const SingleGameVarezoHeroInfo& hero : settlement.towerHeroes) {
        player.updateCurrentGameVarezoGamePlayerSingleHeroBloodValue(hero.heroID,
                                                                     hero.remainingLife);
        for (GamePagodoSelfHeroInfo& own : heroes_) {
            if (own.getGamePagodoSelfHeroID() == hero.heroID) {
                own.setGamePagodoSelfHeroBloodValue(hero.remainingLife);
            }
        }
    }
    importHeroResults(settlement.heroResults, gameData());
    importLordship(settlement.lordship, player);
    player.setGold(balanceAfterReward(player.getGold(), settlement.gold.total()));
    player.setDiamond(balanceAfterReward(player.getDiamond(), settlement.diamonds.total()));
    // An id of 0 means that no supply was chosen, and the floor's record is left alone.
    if (visit_.supplyID() != 0) {
        player.updateSpecifiedFloorGameVarezoSupplyInfo(visit_.floorNumber(), visit_.supplyID());
    }
    if (visit_.isWon()) {
        // Winning floor 3 records 3 passed floors, so the floor number is passed and not the
        // index.
        player.updateCurrentGameVarezoGamePlayerFloorInfo(visit_.floorNumber());
    }
    playSound(visit_.isWon() ? sounds::kVictory : sounds::kDefeated);
    // After a supply choice the result is already on screen and is used again; otherwise it is
    // made now. Either way it exists before the reward animation is asked for.
    if (!result_) {
        showResult();
    }
    if (visit_.isWon()) {
        result_->showGamePagodaRewardAnimationOnPVCVarezoResultLayer(
            settlement.heroResults, settlement.experience, settlement.gold, settlement.diamonds);
    }

    HeroTable& heroes = gameData().heroes();
    HeroCardInfo* rewardHero =
        heroes.getSingleHeroDetailInfo(heroes.getGameVarezoModeRewardHeroID());
    if (rewardHero != nullptr &&
        visit_.earnsRewardHero(
            true, static_cast<std::uint16_t>(rewardHero->getHeroGotNeedConditionInfo()),
            rewardHero->getHeroBoughtStatus())) {
        // Marking the hero as owned also keeps the next won floor from giving it again.
        rewardHero->setHeroBoughtStatus(true);
        addChild(GameHeroOrModeAnimationLayer::create(
                     static_cast<std::uint16_t>(rewardHero->getHeroCardID())),
                 kPopupZ);
    }
}

void VarezoGameScene::showResult() {
    const bool won = visit_.isWon();
    // The supply callback depends on the outcome: after a win it records the choice and sends the
    // report, after a defeat it leaves the tower battle.
    result_ = addChild(
        PVCVarezoResultLayer::create(
            won, visit_.floorIndex(), visit_.heroID(),
            PVCVarezoResultLayer::Callbacks{
                .next = {this, [this] { onNextFloor(); }},
                .quit = {this, &VarezoGameScene::leaveFromResult},
                .supply = won ? NodeCallback{this, &VarezoGameScene::onSupplyChosen}
                              : NodeCallback{this, &VarezoGameScene::leaveFromResult},
                .guide = {this, &GameScene::exitGameGoToGuide},
                .portrait = {this, &VarezoGameScene::onResponseHeroLevelUpProtraitClickedEnd}}),
        kPopupZ);
}

/// A hero's card in the experience opens that hero's page.
void VarezoGameScene::onResponseHeroLevelUpProtraitClickedEnd(Node* card) {
    if (result_) {
        showHeroPageOfPortrait(*this, result_->getHeroUpgradeLayer(), card);
    }
}

// Onward

void VarezoGameScene::onNextFloor() {
    dropCurtain(this, {this, &VarezoGameScene::climbInTheDark});
}

/// A new game on the next floor, with the heroes as the settlement left them.
void VarezoGameScene::climbInTheDark(Node* curtain) {
    // Must come before the new host is made, which reads the raised floor index. It also clears
    // the hero and the ended state, so that the next choice and the next end of a floor are taken
    // as new.
    visit_.goUp();
    removeAndForget(result_);
    if (GameLayer* table = getGameLayer()) {
        table->removeFromParent();
    }
    // The sprites went with the old table; the new table's column fills the list again.
    heroSprites_.clear();
    audio().ExtPlayBackgroundMusic(kBattleMusic, true);
    // The new host is in place before startGame, which would otherwise start the finished floor's
    // game.
    setGameServer(makeHost(bossIds_, heroes_, visit_.floorIndex()));
    curtain->removeFromParent();
    getGameServer()->startGame();
}

void VarezoGameScene::askToQuit() {
    // The fight is decided by then, so leaving loses nothing and needs no question.
    if (visit_.isFloorOver()) {
        leave();
        return;
    }
    // Without a hero sent in, only the choice is given up; with one, a running fight is, so the
    // question differs.
    showQuestion(visit_.heroID() == 0 ? ErrorId::kConfirmQuitTowerHeroChoice
                                      : ErrorId::kConfirmQuitTowerFloor,
                 {this, &VarezoGameScene::leave});
}

void VarezoGameScene::leaveFromResult(Node* /*result*/) {
    leave();
}

// Each way out ends here, at the tower's screen in the lobby. If a fight is still open, the
// destructor reports it.
void VarezoGameScene::leave() {
    leaveFor(View::Tower);
}

} // namespace grumbleton

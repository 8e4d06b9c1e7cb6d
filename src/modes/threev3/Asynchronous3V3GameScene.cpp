/*
 * Runs a 3v3 fight against another player's stored team on a local game server, then reports the
 * result and shows what it brought. Loading ends with a tap that starts the local game; the table
 * then gets a panel for each player, with a tip while a portrait is held. The end comes from the
 * local server's game over message or from a notice that time is up. Both go through fight_, which
 * decides whether there is a report to send, and both meet in sendReport. The reply is settled
 * first and then leads to a result board or a notice, from which the player leaves.
 */
#include "modes/threev3/Asynchronous3V3GameScene.h"

#include <algorithm>

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "app/loading/ResourceLoader.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableFrame.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/SceneryTable.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/shop/BattleShop.h"
#include "modes/threev3/Asynchronous3V3PlayerBattleLogInfoTipSprite.h"
#include "modes/threev3/Asynchronous3V3ResultLayer.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/LocalMessages.h"
#include "rules/hosts/LocalGameServer.h"

namespace grumbleton {
namespace {

constexpr std::uint8_t kLeaderSlot = 2;
constexpr int kBackground = 11;
constexpr int kPanelZ = 4;
constexpr float kNameMargin = 8;
constexpr float kNameSize = 15;
/// The smallest letters of a name that read, in points of the window.
constexpr float kLeastLetters = 10.5F;
constexpr float kPanelScale = 1.5F;
/// How far a panel's portrait reaches past its right edge, in the panel's points.
constexpr float kFrameOverhang = 13;
/// What the panels keep free of the window's edge and of the seats beside them.
constexpr float kPanelGap = 4;

/// A long name shrinks to stay on its panel, left of the portrait, but not below `leastScale`:
/// what is still too long then ends in dots.
void fitName(LabelTTF& name, float room, float leastScale) {
    // The scale is worked out from the room and the width. With 100 points of room and a least
    // scale of 0.7, a name 125 wide just shrinks to 0.8. One 200 wide would need 0.5, so it loses
    // letters until it is at most about 142 wide, dots included, and is then scaled to fit.
    if (name.getWidth() <= room) {
        return;
    }
    const std::string whole = name.getString();
    for (std::size_t kept = whole.size(); kept > 0 && name.getWidth() * leastScale > room;) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back over them puts the
        // cut at the start of a character, so a letter of two or three bytes goes as a whole and
        // no broken half is drawn.
        do {
            --kept;
        } while (kept > 0 && (static_cast<unsigned char>(whole[kept]) & 0xC0) == 0x80);
        // Cut from the untouched copy each time, or the dots of the previous round would be
        // shortened as if they were letters.
        name.setString(whole.substr(0, kept) + "...");
    }
    // The least scale takes over only when even the dots alone are too wide; otherwise the loop
    // ended with a width that fits at that scale or a larger one.
    name.setScale(std::max(room / name.getWidth(), std::min(leastScale, 1.0F)));
}

std::unique_ptr<GameServer> makeHost(const Game3V3ModeSelfPlayerInfo& own,
                                     const Game3V3ModeCounterpartPlayerInfo& opponent) {
    return std::make_unique<LocalGameServer>(own.lineUp, opponent.lineUp);
}

// An unknown portrait gives an empty path, which addPlayerPanels takes as a sign to leave the
// frame bare.
std::string portraitOf(std::uint16_t portraitID) {
    const PortraitInfo* record = gameData().portraits().getSinglePortraitInfoObject(portraitID);
    return record != nullptr ? record->getImagePath() : std::string();
}

} // namespace

// The base class is initialised before the members, so makeHost reads both line-ups before they
// are moved into own_ and opponent_. The moves must stay in the member list for that.
Asynchronous3V3GameScene::Asynchronous3V3GameScene(Game3V3ModeSelfPlayerInfo own,
                                                   Game3V3ModeCounterpartPlayerInfo opponent)
    : GameScene(makeHost(own, opponent), ModeType::ThreeVersusThree, GameType::Asynchronous3V3,
                kNoTimeLimit),
      own_(std::move(own)),
      opponent_(std::move(opponent)) {}

Asynchronous3V3GameScene::~Asynchronous3V3GameScene() {
    // Left before the end: given up, without waiting for the reply.
    if (const auto report = fight_.onLeft()) {
        sendQuietly(*report);
    }
}

bool Asynchronous3V3GameScene::init() {
    if (!GameScene::init()) {
        return false;
    }
    // Pictures are added to the load list, whereas the armatures and sounds below are assigned and
    // so replace whatever the base class put there.
    loadList().append(LoadList::ofPictureList("Asynchronous3V3GameSceneLoadImageResourceNameList"));
    loadList().images.emplace_back("gameui_ splitshadow_6p");
    loadList().armatures = {"3v3bg", "animation_ui_3v3fire_prompt"};
    loadList().sounds = {"BGM_Expedition.mp3"};
    return true;
}

void Asynchronous3V3GameScene::registeServerEvent() {
    GameScene::registeServerEvent();
    // The three messages cover the end of a fight: the local server says who won, the remote one
    // answers the report, and the last tells that time has run out.
    notices().on(this, &Asynchronous3V3GameScene::
                           onResponseLocalServerNoticeClientAsynchronous3V3GameOverInfoResponse);
    notices().on(this,
                 &Asynchronous3V3GameScene::onResponseClientAsynchronous3V3SGameOverInfoResponse);
    notices().on(
        this,
        &Asynchronous3V3GameScene::onServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse);
}

Game3V3ModeSingleHeroInfo
Asynchronous3V3GameScene::getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(std::uint8_t slot,
                                                                            bool ownSide) const {
    // An empty slot yields a default hero instead of an error, so a caller that must tell the two
    // apart has to check the result.
    const auto& team = ownSide ? own_.lineUp : opponent_.lineUp;
    const auto found = std::ranges::find(team, slot, &Game3V3ModeSingleHeroInfo::slot);
    return found != team.end() ? *found : Game3V3ModeSingleHeroInfo{};
}

// The game

void Asynchronous3V3GameScene::InitAllDisplayInterface() {
    continueOnLoadingTap({this, &Asynchronous3V3GameScene::onResponseLoadingLayerClickedEndEvent});
}

void Asynchronous3V3GameScene::onResponseLoadingLayerClickedEndEvent() {
    // The fight waits for the player's tap, so no time at the table is lost behind the loading
    // screen.
    getGameServer()->startGame();
    audio().stopBackgroundMusic();
    audio().ExtPlayBackgroundMusic("BGM_Expedition.mp3", true);
}

void Asynchronous3V3GameScene::createGameLayer(int answerTime, ModeType mode,
                                               const GameLayer::Players& players,
                                               GameType gameType) {
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    GameLayer* table = addTable(answerTime, mode, players, gameType,
                                gameData().scenery().getBackgroundInfoAsID(kBackground));
    // The panels are fitted around the seats, so they can only be added once the table exists.
    if (table != nullptr) {
        table->setBackPic("");
        addPlayerPanels(*table);
    }
}

/// The two players' names and credits at the top right, the opponent's above; a finger on a
/// portrait shows that player's record.
void Asynchronous3V3GameScene::addPlayerPanels(GameLayer& table) {
    // The order matters: place moves down after each panel, so the first entry is the upper one.
    // The opponent's data comes from the record handed to the scene, the player's own name,
    // portrait and credit from the current player info.
    const struct Side {
        bool own;
        const char* picture;
        std::string name;
        std::uint16_t portrait;
        std::uint32_t credit;
    } sides[] = {
        {false, "ui_3v3_information_background_01.png", opponent_.nickName, opponent_.portraitID,
         opponent_.statistics.currentScore},
        {true, "ui_3v3_information_background_02.png", playerInfo().getNickName(),
         static_cast<std::uint16_t>(playerInfo().getImageIndex()),
         playerInfo().getPlayerAsynchronous3V3Credit()},
    };
    const PanelsPlace fitted = placePanels(table);
    // The distances below are meant for panels at 1.5 times their size. At a fitted scale of 0.75
    // this is 0.5 and halves them, which keeps panels and versus mark together.
    const float shrink = fitted.scale / kPanelScale;
    Point place = fitted.opponent;
    for (const Side& side : sides) {
        Sprite* panel =
            addSprite(&table, side.picture, place, {.scale = fitted.scale, .z = kPanelZ});
        const Size size = panel->getContentSize();
        auto* frame =
            ZoomInOutButtonSprite::create("ui_mainmenu_portrait_frame.png", -130, true, true);
        frame->setScaleFactor(1);
        // The negative x scale mirrors the frame, and with it the portrait that is hung into it
        // below.
        frame->setScaleX(-0.35F);
        frame->setScaleY(0.35F);
        frame->setScaleFactorX(-0.35F);
        // Copied out because the handlers run long after this method, when the array that side
        // refers to is gone.
        const bool own = side.own;
        frame->setHoldForTip({this, [this, own](Node*) { show3v3PlayerGameInfoTips(own); }},
                             {this, [this](Node*) { remove3v3PlayerInfoTips(); }});
        panel->addChildAt(
            frame, {size.width + kFrameOverhang - frame->getWidth() * 0.35F / 2, size.height / 2},
            own ? 2 : 1);
        if (const std::string portrait = portraitOf(side.portrait); !portrait.empty()) {
            addSprite(frame, portrait, frame->getContentCenter() + Point{0, 8.1F}, {.scale = 0.9F});
        }
        auto* name = LabelTTF::create(getSpecifyLengthNickName(side.name, 400), "Arial", kNameSize);
        addNode(panel, name, {size.width - 50, size.height * 0.75F}, {.anchor = kAnchorRight});
        // The least scale undoes the panel's own: letters of 15 points on a panel at 1.5 are 22.5
        // high, so they may shrink to about 0.47 before they fall below 10.5.
        fitName(*name, size.width - 50 - kNameMargin, kLeastLetters / (kNameSize * fitted.scale));
        addSprite(panel, "ui_icon_3v3_defensiverecords_score.png",
                  {size.width - 64, size.height / 4 + 3});
        addLabel(panel, formatText("%u", side.credit), {size.width - 78, size.height / 4 + 3},
                 {.font = kFontAmount, .scale = 0.85F, .anchor = kAnchorRight});
        place.y -= (size.height + 37) * shrink;
    }
    // Last, so that it lies over the corners of both portraits rather than under the own one.
    addSprite(&table, "ui_3v3_information_vs.png",
              fitted.opponent + Point{68 * shrink, -42 * shrink}, {.z = kPanelZ});
}

/// At (W - 150, 660) and 1.5 times their size where the seats of the top row leave that free. A
/// narrower window brings the top right seat under them: they then keep to the corner beside it,
/// as large as it lets them be, and the own panel and the versus mark come as much closer.
Asynchronous3V3GameScene::PanelsPlace Asynchronous3V3GameScene::placePanels(
    const GameLayer& table) const {
    const Size panel = pictureSize("ui_3v3_information_background_01.png");
    const PanelsPlace asLaidOut{{winWidth() - 150, 660}, kPanelScale};
    // The band from top to bottom spans both panels at full size. With a panel 60 high it runs
    // from 705 down to 518.
    const float top = asLaidOut.opponent.y + panel.height * kPanelScale / 2;
    const float bottom = asLaidOut.opponent.y - panel.height - 37 - panel.height * kPanelScale / 2;
    float seatsEnd = 0;
    for (const HeroLayer* seat : table.frame().getPanels()) {
        const Rect box = seat->seatBox();
        // Seats count only if they reach into that band and have their centre left of the panels.
        // The rightmost edge among them is the limit.
        if (box.maxY() > bottom && box.minY() < top && box.center().x < asLaidOut.opponent.x) {
            seatsEnd = std::max(seatsEnd, box.maxX());
        }
    }
    const float left = asLaidOut.opponent.x - panel.width * kPanelScale / 2;
    if (left >= seatsEnd + kPanelGap || panel.width <= 0) {
        return asLaidOut;
    }
    // Take a window 1136 wide, a panel of 200 and seats that end at 900. The full panel would
    // start at 836, so it must shrink: the room is 1132 - 904 = 228, the scale 228 / 213 = 1.07,
    // and the centre moves to 1011. Its left edge is then at 904, and the portrait ends 4 points
    // from the window's edge.
    const float room = winWidth() - kPanelGap - (seatsEnd + kPanelGap);
    // The lower bound stops a negative room from turning the panel over, the upper one stops it
    // from growing past its intended size.
    const float scale = std::clamp(room / (panel.width + kFrameOverhang), 0.0F, kPanelScale);
    return {
        {winWidth() - kPanelGap - scale * (panel.width / 2 + kFrameOverhang), asLaidOut.opponent.y},
        scale};
}

void Asynchronous3V3GameScene::show3v3PlayerGameInfoTips(bool ownSide) {
    // Both portraits share one tag for the tip, so the earlier tip has to go before a new one is
    // added.
    remove3v3PlayerInfoTips();
    const PlayerInfo& player = playerInfo();
    auto* tip = ownSide ? Asynchronous3V3PlayerBattleLogInfoTipSprite::create(
                              own_.statistics, player.getNickName(),
                              player.getPlayerLordShipNumber(), player.getPlayerLordShipLevel())
                        : Asynchronous3V3PlayerBattleLogInfoTipSprite::create(
                              opponent_.statistics, opponent_.nickName,
                              static_cast<int>(opponent_.lordshipPoints), opponent_.lordshipLevel);
    addChildAt(tip, winCenter(), kPopupZ, kPlayerTipTag);
}

void Asynchronous3V3GameScene::remove3v3PlayerInfoTips() {
    if (Node* tip = getChildByTag(kPlayerTipTag)) {
        tip->removeFromParent();
    }
}

// The end

void Asynchronous3V3GameScene::onResponseLocalServerNoticeClientAsynchronous3V3GameOverInfoResponse(
    const LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse& message) {
    // The local server decides who won, but only a report handed back by fight_ is sent on.
    if (const auto report = fight_.onGameOver(message.won)) {
        sendReport(*report);
    }
}

void Asynchronous3V3GameScene::onServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse(
    const ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse& /*message*/) {
    handleAsynchronous3V3GameTimeOutEvent();
}

void Asynchronous3V3GameScene::handleAsynchronous3V3GameTimeOutEvent() {
    // Once the fight has ended, a late notice of the time limit changes nothing.
    if (const auto report = fight_.onTimeLimit()) {
        // Here the local game has not ended by itself, so it is stopped before the report goes out
        // and can't play on while the reply is awaited.
        getGameServer()->stopGame();
        sendReport(*report);
    }
}

void Asynchronous3V3GameScene::sendReport(const ClientAsynchronous3V3SGameOverInfoRequest& report) {
    // Freezes the table while the reply is on its way: the clock stands still and neither menu nor
    // answers can be used. There may be no table yet if time runs out early.
    if (GameLayer* table = getGameLayer()) {
        table->frame().stopClock();
        table->setAllButtonOnQuickMenuLayerWetherEnable(false);
        table->hideAnswerBar();
    }
    // A quit question still open would let the player leave before the result is shown. One that
    // is already closing is left to finish.
    if (quitQuestion_ && !quitQuestion_->isClosing()) {
        closePrompt(quitQuestion_);
    }
    audio().stopBackgroundMusic();
    // leave is handed over together with the error, as the way out if the result can't be
    // reported.
    requests().sendReport(report, ErrorId::kResultNotReported,
                          {this, &Asynchronous3V3GameScene::leave});
}

void Asynchronous3V3GameScene::onResponseClientAsynchronous3V3SGameOverInfoResponse(
    const ClientAsynchronous3V3SGameOverInfoResponse& settlement) {
    // A reply that is not accepted changes nothing, so the settlement isn't applied for it.
    if (!requests().acceptReport(settlement)) {
        return;
    }
    // Applied before the branch below, so that an abandoned fight is settled as well, though it
    // gets only a notice and no board.
    ThreeV3Fight::applySettlement(settlement, gameData());
    if (fight_.result() == ReportedResult::Abandoned) {
        showNotice(ErrorId::kFightTimeUp, {this, &Asynchronous3V3GameScene::leave});
        return;
    }
    auto* board = Asynchronous3V3ResultLayer::create(
        settlement.result, opponent_, own_,
        NodeCallback{this, &Asynchronous3V3GameScene::onResponseHeroLevelUpProtraitClickedEnd},
        fight_.result() == ReportedResult::Won ? Asynchronous3V3ResultLayer::kWon : 0);
    board->registerExitGameEvent([this](Node*) { leave(); });
    board->registexitGameGoToGuideEvent({this, &GameScene::exitGameGoToGuide});
    board_ = addChild(board, kPopupZ);
}

void Asynchronous3V3GameScene::onResponseHeroLevelUpProtraitClickedEnd(Node* portrait) {
    // The portrait can only be matched through the board's hero upgrade layer, so without a board
    // the tap is ignored.
    if (board_) {
        showHeroPageOfPortrait(*this, board_->getHeroUpgradeLayer(), portrait);
    }
}

// Leaving

void Asynchronous3V3GameScene::onQuitRequested(Node* /*button*/) {
    playSound(sounds::kButton);
    // After the end there is nothing left to give up, so the player leaves without being asked.
    if (fight_.isFinished()) {
        leave();
        return;
    }
    // Remembered so that sendReport can close the question if the fight ends while it is open. A
    // yes leaves the scene, and the destructor then sends the report of a fight given up.
    quitQuestion_ = showQuestion(ErrorId::kConfirmQuit3V3, {this, &Asynchronous3V3GameScene::leave},
                                 {}, PromptDialogType::LargeYesNo);
}

void Asynchronous3V3GameScene::leave() {
    // The hero passed along is the opponent's leader, not the player's own.
    leaveFor(GameDisplayerLayerEnum::Asynchronous3V3,
             getGame3V3ModeSingleHeroInfoBySpecifiedHeroSlotID(kLeaderSlot, false).heroID);
}

void Asynchronous3V3GameScene::updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(
    std::int64_t leftAt) {
    GameScene::updateCurrentEnergyAndGameBufferWhenComeBackMainMenuScene(leftAt);
    if (GameLayer* table = getGameLayer()) {
        // Passes on the seconds spent away: left at 1,000 and back at 1,045 gives 45. If the
        // device's clock was set back meanwhile the difference is negative, and 0 is used instead.
        table->frame().UpGameTime(static_cast<int>(
            std::max<std::int64_t>(0, Clock::current().calendarSeconds() - leftAt)));
    }
}

} // namespace grumbleton

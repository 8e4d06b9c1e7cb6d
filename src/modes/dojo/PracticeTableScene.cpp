/*
 * Runs the practice table from the loading screen to the end of the game: a tap starts the hosted
 * server, the dealt roles replace the role asked for, and closeTable shuts the table down. The
 * overrides for the table and the roles call GameScene first and then add the practice game's own
 * part.
 */
#include "modes/dojo/PracticeTableScene.h"

#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "net/GameSetupMessages.h"
#include "rules/hosts/GameServer.h"

namespace grumbleton {
namespace {

constexpr std::uint8_t kLocalSeat = 0;

} // namespace

PracticeTableScene::PracticeTableScene(std::unique_ptr<GameServer> server, ModeType mode,
                                       GameRole role)
    : GameScene(std::move(server), mode, GameType::PracticeDojo, kNoTimeLimit), role_(role) {}

void PracticeTableScene::InitAllDisplayInterface() {
    continueOnLoadingTap({this, &PracticeTableScene::onLoadingTapped});
}

void PracticeTableScene::onLoadingTapped() {
    getGameServer()->startGame();
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    audio().ExtPlayBackgroundMusic("BGM_Wrenfold.mp3", true);
}

void PracticeTableScene::createGameLayer(int answerTime, ModeType mode,
                                         const GameLayer::Players& players, GameType gameType) {
    GameScene::createGameLayer(answerTime, mode, players, gameType);
    // The background is the practice one whatever mode is passed.
    addTable(answerTime, mode, players, gameType,
             gameData().scenery().getBackgroundInfoAsID(SceneryTable::kPracticeBackground));
}

void PracticeTableScene::onReceivedBroadcastRolesEvent(const GameRolesGotResponse& message) {
    GameScene::onReceivedBroadcastRolesEvent(message);
    for (const auto& dealt : message.roles) {
        // If no entry names the local seat, role_ stays the role asked for.
        if (dealt.seat == kLocalSeat) {
            role_ = dealt.role;
            break;
        }
    }
}

void PracticeTableScene::closeTable(GameLayer& table) {
    table.setAllButtonOnQuickMenuLayerWetherEnable(false);
    table.hideAnswerBar();
    // The question may never have been asked, or may already be closing after an answer;
    // closePrompt is then not called.
    if (quitQuestion_ && !quitQuestion_->isClosing()) {
        closePrompt(quitQuestion_);
    }
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
}

void PracticeTableScene::askToQuit(Callback<> leave) {
    // Kept so that closeTable can find a question that is still open.
    quitQuestion_ = showQuestion(ErrorId::kConfirmQuitPractice, std::move(leave), {},
                                 PromptDialogType::LargeYesNo);
}

} // namespace grumbleton

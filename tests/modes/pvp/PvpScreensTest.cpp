/*
 * Puts the multiplayer screens on a test window, lets time pass, taps and types as a player would,
 * and checks the pictures, words and delegate calls that follow. The waits are part of the checks:
 * the screens animate, and a number of their buttons refuse touches until an animation or a delay
 * is over. The settlement boards read the shared room record, which settledRoom fills before a
 * board is made. Nodes are found by searching what is on show, so a loop that makes several
 * screens removes each before it makes the next.
 */
#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "engine/sprites/ProgressTimer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/pvp/ChatLayer.h"
#include "modes/pvp/GamePVP1V1ModeSelectLayer.h"
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"
#include "modes/pvp/GamePVPModeSettlementLayers.h"
#include "modes/pvp/MatchingPanels.h"
#include "modes/pvp/ModeSelectLayer.h"
#include "modes/pvp/RankLadderLayers.h"
#include "modes/results/GuideCard.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class PvpScreensTest : public GameTest {
protected:
    /// The room of a settled game of the mode between the local player, a Bouncer (player 1), and
    /// a Drunk (player 2): the local player's result code is `ownResult`, the other's the other of
    /// 1 and 2.
    GameRoomAllPlayerInfo& settledRoom(GameRoomMode mode, std::uint8_t ownResult) {
        // The result lists in the tests name player 1 as their own, so the local player must have
        // that id before a board looks for its line.
        playerInfo().setPlayerID(1);
        GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
        room.setGameCurrentRoomMode(mode);
        // A loop may call this several times on the same shared room, so the players of the round
        // before are cleared out first.
        room.setGameRoomAllPlayerInfo({});
        // The id doubles as the seat number. The other player's code is 3 - ownResult, which turns
        // 2 into 1 and 1 into 2.
        for (std::uint16_t id : {1, 2}) {
            room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
                {.playerID = id,
                 .role = id == 1 ? GameRoleGuard : GameRoleIntruder,
                 .gameResult = static_cast<std::uint8_t>(id == 1 ? ownResult : 3 - ownResult),
                 .seatNumber = static_cast<std::uint8_t>(id)});
        }
        return room;
    }
};

// The ticket offer takes the place of the run's own display, and its button switches itself off
// after a press, so that one choice is reported once.
TEST_F(PvpScreensTest, ARunWithoutATicketOffersOneAndReportsTheChoice) {
    ServerPVP1V1RankModeCurrentLatestInfo run;
    run.status = ServerPVP1V1RankModeCurrentLatestInfo::kNoTicket;
    // A price of 0 is a real price here and must be written out, not left blank.
    run.ticketPrice = 0;
    auto* ladder = add(GamePVP1V1RankModeLatestInfoDisplayLayer::create(run, false));
    int bought = 0;
    ladder->registerGamePVP1V1RankModeLatestInfoDisplayLayerBuyTicketBtnClickedDelegate(
        [&] { ++bought; });
    wait(1);
    EXPECT_NE(findByText("0"), nullptr) << "a free ticket still shows its price";
    EXPECT_EQ(findByPicture("ui_1v1rank_streak_00.png"), nullptr) << "only the offer shows";
    auto* ticket = find<GamePVP1V1RankModeBuyTicketLayer>();
    tap(ticket->getBuyButton());
    // The second tap comes before the owner has answered, and must not count as a second purchase.
    tap(ticket->getBuyButton());
    EXPECT_EQ(bought, 1) << "until the owner lets it be pressed again";
    // This is the owner's answer: it makes the button ready again, and the next tap is reported as
    // new.
    ladder->updateBuyTicketDisplayLayer();
    tap(ticket->getBuyButton());
    EXPECT_EQ(bought, 2);
}

// The board's return button works only after a wait that depends on the result. Both boards get
// the same taps at the same times, and the counts tell them apart.
TEST_F(PvpScreensTest, AWinnerOfASettledGameWaitsLongerToLeaveThanALoser) {
    for (const bool won : {true, false}) {
        auto* board = add(GamePVPCustomModeSettlementLayer::create(won, GameRoleTraitor));
        int left = 0;
        board->registClickButtonEventListener([&] { ++left; });
        // Searches anew at each tap, because every round has a board with its own button.
        const auto tapReturn = [this] { tap(findByPicture("ui_button_Scoreboard_return.png")); };
        // Half a second past the loser's wait. This relies on the winner's wait being longer than
        // that, otherwise both would leave here.
        wait(GamePVPCustomModeSettlementLayer::kLostReturnWait + 0.5F);
        tapReturn();
        EXPECT_EQ(left, won ? 0 : 1) << won;
        // Waits the winner's full time on top of what has passed, so the winner's first tap now
        // counts. The loser's count goes to 2, because the board only reports the tap and does not
        // close itself.
        wait(GamePVPCustomModeSettlementLayer::kWonReturnWait);
        tapReturn();
        EXPECT_EQ(left, won ? 1 : 2) << won;
        board->removeFromParent();
    }
}

// Three amounts are tried: nothing, a gain that stands at the least fill, and one that fills half
// the tube.
TEST_F(PvpScreensTest, ALostDuelThatEarnedNothingSaysSoOnItsPlankAndFillsNoGold) {
    GameRoomAllPlayerInfo& room = settledRoom(GameRoomMode::OneVersusOne, 1);
    const std::string nothing = gameString("UiString_Settlement_NothingEarned");
    // Gold earned, and the share of the gold tube filled: a small gain still shows 30 %.
    for (const auto& [gold, filled] : {std::pair{0U, 0.0F}, {60U, 30.0F}, {250U, 50.0F}}) {
        SettlementResults results{{.playerID = 1, .result = 1}};
        // With no gold the reward list stays empty, which is a different input from an entry with
        // the amount 0.
        if (gold != 0) {
            results[0].goldRewards = {{1, static_cast<std::uint16_t>(gold)}};
        }
        auto* board = add(GamePVP1V1FreeModeSettlementLayer::create(
            &room, results, GameRewardAssembleInfo{}, HeroGains{}, NodeCallback{}));
        // Long enough for the plank, the tube and the button to have reached their final state; a
        // reading taken earlier would catch the tube while it fills.
        wait(6);
        Node* plank = findByPicture("ui_Scoreboard_pvp_bg.png");
        ASSERT_NE(plank, nullptr) << gold;
        EXPECT_TRUE(plank->isVisible()) << gold;
        // The note shows exactly when there is no gold, so a board that always or never shows it
        // fails in one of the rounds.
        EXPECT_EQ(findByText(nothing) != nullptr, gold == 0) << gold;
        // The bar counts in percent, from 0 to 100, and not in a ratio: a fill of 0.3 reads 30
        // here.
        const auto* bar = dynamic_cast<engine::ProgressTimer*>(
            findByPicture("ui_Scoreboard_pvp_tube_gold01.png"));
        ASSERT_NE(bar, nullptr) << gold;
        EXPECT_FLOAT_EQ(bar->getPercentage(), filled) << gold;
        // The amount is written even when it is nothing, as "+0".
        EXPECT_NE(findByText("+" + std::to_string(gold)), nullptr) << gold;
        EXPECT_NE(findByPicture("ui_button_Scoreboard_return.png"), nullptr) << gold;
        // Without the removal, the searches of the next round could find this board's plank and
        // bar.
        board->removeFromParent();
        wait(0.1F);
    }
}

// A duel pays no gold or diamonds: the plank of a won one says so without wishing better luck.
TEST_F(PvpScreensTest, AWonDuelThatEarnedNothingSaysSoInTheWordsOfAWin) {
    constexpr std::uint8_t kWon = SinglePlayerGamePVPModeWinOrLoseInfo::kWon;
    GameRoomAllPlayerInfo& room = settledRoom(GameRoomMode::OneVersusOne, kWon);
    const SettlementResults results{{.playerID = 1, .result = kWon}};
    add(GamePVP1V1FreeModeSettlementLayer::create(&room, results, GameRewardAssembleInfo{},
                                                  HeroGains{}, NodeCallback{}));
    wait(6);
    EXPECT_NE(findByText(gameString("UiString_Settlement_NothingEarnedWon")), nullptr);
    // The two notes have separate texts, and the loser's must not stand beside the winner's.
    EXPECT_EQ(findByText(gameString("UiString_Settlement_NothingEarned")), nullptr);
}

// The room game's board says the same on its score view, which the other players' rows replace.
TEST_F(PvpScreensTest, ARoomGameThatEarnedNothingSaysSoOnItsScoreViewAlone) {
    // Each result code is paired with the note it must bring: 1 is a loss and 2 a win.
    for (const auto& [result, key] : {std::pair{1, "UiString_Settlement_NothingEarned"},
                                      {2, "UiString_Settlement_NothingEarnedWon"}}) {
        const auto own = static_cast<std::uint8_t>(result);
        GameRoomAllPlayerInfo& room = settledRoom(GameRoomMode::FivePlayers, own);
        const SettlementResults results{{.playerID = 1, .result = own}, {.playerID = 2}};
        auto* board = add(GamePVPStandardModeSettlementLayer::create(
            &room, results, GameRewardAssembleInfo{}, HeroGains{}, NodeCallback{}));
        wait(6);
        const std::string nothing = gameString(key);
        EXPECT_NE(findByText(nothing), nullptr) << key;
        // The other players' tab swaps the view, and the note must go with the score view; the tap
        // after it swaps back, and the note must return.
        tapText(languageText().getOtherPlayerTxt());
        EXPECT_EQ(findByText(nothing), nullptr) << key;
        tapText(languageText().getAccumulatScoreTxt());
        EXPECT_NE(findByText(nothing), nullptr) << key;
        board->removeFromParent();
        wait(0.1F);
    }
}

// The bonus notes float in over the board's tabs for a few seconds: each lies on a plate that
// covers whatever words of a tab it crosses.
TEST_F(PvpScreensTest, TheBonusNotesCoverTheTabsTheyFloatOver) {
    GameRoomAllPlayerInfo& room = settledRoom(GameRoomMode::FivePlayers, 2);
    SettlementResults results{{.playerID = 1, .result = 2, .goldRewards = {{1, 60}}}};
    // The two values that are not zero, 5 and 3, bring the two notes that are counted below.
    add(GamePVPStandardModeSettlementLayer::create(
        &room, results, GameRewardAssembleInfo{0, 5, 3, 0}, HeroGains{}, NodeCallback{}));
    // The notes stay only for a few seconds, so the reading is timed for while they are up; the
    // six seconds used for the other boards would be too long.
    wait(4.4F);
    std::vector<Rect> plates;
    // Both plates use one picture, so all sprites are gone through instead of asking for a single
    // match.
    for (const Sprite* plate : findAll<Sprite>()) {
        if (plate->getPictureName() == "ui_frame_portrait_tips.png") {
            plates.push_back(plate->getWorldBoundingBox());
        }
    }
    ASSERT_EQ(plates.size(), 2U) << "a plate under each of the two notes";
    int crossed = 0;
    for (const std::string& tab :
         {languageText().getOtherPlayerTxt(), languageText().getAccumulatScoreTxt()}) {
        const Node* words = findByText(tab);
        ASSERT_NE(words, nullptr) << tab;
        const Rect box = words->getWorldBoundingBox();
        for (const Rect& plate : plates) {
            if (plate.intersects(box)) {
                ++crossed;
                // The overlap equals the words' whole box only when the plate covers all of it. A
                // plate that covers just a part gives a smaller box, and letters would show at its
                // edge.
                EXPECT_EQ(plate.intersection(box), box) << tab << " shows beside a note";
            }
        }
    }
    // If no plate met any tab, the check in the loop would never run and the test would pass
    // without having looked at anything.
    EXPECT_GT(crossed, 0) << "at 4:3 the notes stand on the tabs";
}

// The numbers passed on joining and leaving are how many players are then in the room, not seats.
// Seven of seven is full, which fills the bar and switches the cancel button off.
TEST_F(PvpScreensTest, AFullMatchingRoomCannotBeLeftUntilSomeoneGoes) {
    auto* panel = add(GamePVPCustomModeMatchingLayer::create(GameRoomMode::SevenPlayers, 6));
    int cancels = 0;
    panel->registerCancelButtonClickedDelegate([&] { ++cancels; });
    wait(1);
    panel->playersJoinInRoom(7);
    EXPECT_FLOAT_EQ(panel->getPercentage(), 100);
    tap(find<ClickableButtonSprite>(panel));
    EXPECT_EQ(cancels, 0);
    // Nine of seven would be more than 100 percent, so the bar has to stop at full.
    panel->playersJoinInRoom(9);
    EXPECT_FLOAT_EQ(panel->getPercentage(), 100) << "more than the seats stays full";
    tap(find<ClickableButtonSprite>(panel));
    EXPECT_EQ(cancels, 0) << "still disabled from the full room";
    // Six of seven is no longer full, so the button works again and the tap is reported.
    panel->playerExitFromRoom(6);
    tap(find<ClickableButtonSprite>(panel));
    EXPECT_EQ(cancels, 1);
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// Heights run upwards from the list's bottom: the newest bubble lies at 0 and older ones are moved
// up above it.
TEST_F(PvpScreensTest, TheChatColumnKeepsTheNewestBubbleLowestAndGrowsToScrollBack) {
    auto* chat = add(ChatLayer::create());
    ChatContentLayer* list = chat->getContentLayer();
    // The height is taken while the list is empty, because the list itself grows once its bubbles
    // need more room than the view has.
    const float view = list->getHeight();
    list->addChatMessage("ORBELD", "First", 1);
    Node* first = list->bubbles().front();
    // A single bubble hangs from the top of the view and does not lie at the bottom.
    EXPECT_FLOAT_EQ(first->getPositionY() + first->getHeight(), view)
        << "its top at the list's top";
    // Thirty more lines are well past what the view holds, so the list must grow and carry the
    // first bubble up with its top edge.
    for (int line = 0; line < 30; ++line) {
        list->addChatMessage("ORBELD",
                             "Another round, and make it a large one " + std::to_string(line), 1);
    }
    EXPECT_GT(list->getHeight(), view);
    EXPECT_FLOAT_EQ(list->bubbles().back()->getPositionY(), 0) << "the newest is lowest";
    EXPECT_FLOAT_EQ(first->getPositionY() + first->getHeight(), list->getHeight());

    tap(find<EditBox>(chat));
    // A long line without a space, so it offers no place between words to break it.
    type(std::string(120, 'x'));
    tap(findByText("SEND"));
    // One first line, thirty more and the typed one make 32: a sent line gets its bubble at once,
    // with no reply awaited.
    EXPECT_EQ(list->bubbles().size(), 32U);
    EXPECT_NE(findByText("ORBELD:"), nullptr);
    EXPECT_EQ(find<EditBox>(chat)->getText(), "") << "the box is cleared";
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// Three rules meet here: one unlock runs at a time, a choice is reported once, and a tap outside
// closes the chooser only after a lock has opened.
TEST_F(PvpScreensTest, TheDifficultyChooserOpensOneLockAtATimeAndTakesEachChoiceOnce) {
    auto* chooser = add(ModeSelectLayer::create(GameRoomMode::FivePlayers, 0, nullptr));
    // Keeps every reported choice in order, so the comparison below checks both the value and that
    // it came once.
    std::vector<int> chosen;
    chooser->registerPVP5PlayerModeButtonClickedEvent(
        [&] { chosen.push_back(chooser->getChosenDifficulty()); });
    int closed = 0;
    chooser->registerModeLayerCloseBtnClickedEndEventDelegate([&] { ++closed; });
    wait(1);
    tap(Point{10, 10});
    EXPECT_EQ(closed, 0) << "no outside tap before a lock has opened";

    chooser->ExpertButtonPlayAnimationCallBack();
    // Asked for in the same moment as the expert's unlock. It is dropped and not queued, since the
    // master's lock is still there two seconds later.
    chooser->MasterButtonPlayAnimationCallBack();
    wait(2);
    EXPECT_NE(findByTag(ModeSelectLayer::kMaster.lock), nullptr)
        << "the master's unlock is refused while the expert's runs";
    auto* expert = findByTag(ModeSelectLayer::kExpert.button);
    // The expert's button works because its lock has opened; the second tap on it must add nothing
    // to the list.
    tap(expert);
    tap(expert);
    EXPECT_EQ(chosen, std::vector{2});
    // The same point that did nothing at the start now closes the chooser.
    tap(Point{10, 10});
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// The unlock depends on two shared values: how many heroes the duel needs, and a flag that says
// the unlock has already been shown.
TEST_F(PvpScreensTest, TheFreeDuelUnlocksOnceWhenEnoughHeroesAreOwned) {
    LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
    const int owned = gameData().heroes().getAlreadyPurchaseHeroCountNumber();
    // Opens a fresh chooser, lets it run for the given time, then taps outside and on the free
    // duel. The outside tap only tells the delegate, and the chooser stays until it is removed, so
    // the second tap can still reach the button. The mode is read before the removal.
    const auto chooseFree = [this](float after, int& closes) {
        auto* chooser = add(GamePVP1V1ModeSelectLayer::create());
        chooser->registerCurrentLayerClickedResponseDelegate([&closes] { ++closes; }, {}, {});
        wait(after);
        tap(Point{20, 20});
        tap(findByPicture("ui_button_1v1_normal.png"));
        const auto type = chooser->getCurrentModeType();
        chooser->removeFromParent();
        return type;
    };
    int closes = 0;
    // The flag starts cleared and the need is one hero more than are owned, so nothing unlocks.
    // The outside tap still counts, which shows that the chooser was answering touches.
    locks.setPVP1V1FreeModeUnlockLevelFlag(false);
    locks.setPVP1V1FreeModeUnlockLevel(owned + 1);
    EXPECT_EQ(chooseFree(1, closes), PVPModeSelectRoomType::None) << "too few heroes";
    EXPECT_EQ(closes, 1);

    // Owning exactly the number needed is enough.
    locks.setPVP1V1FreeModeUnlockLevel(owned);
    closes = 0;
    EXPECT_EQ(chooseFree(0.6F, closes), PVPModeSelectRoomType::None) << "the chains are coming off";
    EXPECT_EQ(closes, 0) << "no touch counts meanwhile";
    // The flag is set as soon as the unlock begins to play. The next chooser finds it set, skips
    // the animation, and takes the choice after the same 0.6 seconds that were too short before.
    EXPECT_TRUE(locks.getPVP1V1FreeModeUnlockLevelFlag());
    EXPECT_EQ(chooseFree(0.6F, closes), PVPModeSelectRoomType::OneVersusOneFree) << "open at once";
}

} // namespace
} // namespace grumbleton

namespace grumbleton {
namespace {

// An update is stored at once but shown over time, and the buttons stay off until the display has
// caught up.
TEST_F(PvpScreensTest, ARunThatMovesOnHoldsItsButtonsUntilTheChangesHaveShown) {
    ServerPVP1V1RankModeCurrentLatestInfo run;
    run.lives = 3;
    run.victories = 3;
    run.victoryRewards = {{1, 100}};
    auto* ladder = add(GamePVP1V1RankModeLatestInfoDisplayLayer::create(run, false));
    int challenges = 0;
    ladder->registerGamePVP1V1RankModeLatestInfoDisplayLayerChallengeNextRivalBtnClickedDelegate(
        [&] { ++challenges; });
    wait(0.5F);
    // The run moves from three victories to four, with a larger first reward and a second one that
    // was not there before.
    run.victories = 4;
    run.results = {2, 2, 2, 2};
    run.victoryRewards = {{1, 150}, {2, 40}};
    ladder->checkServerPVP1V1RankModeCurrentLatestInfoDisplayerRewardAnimate(run);
    // Read straight after the call, with no wait: the player's record must not depend on the
    // animation.
    EXPECT_EQ(playerInfo().getServerPVP1V1RankModeCurrentLatestInfo().victories, 4);
    tapText("Next rival");
    EXPECT_EQ(challenges, 0) << "while the changes pop";
    wait(3);
    tapText("Next rival");
    EXPECT_EQ(challenges, 1);
    // The text shows the new total of 150 and not the 50 that were added.
    EXPECT_NE(findByText("+150"), nullptr);
    EXPECT_NE(findByPicture("ui_bg_1v1rank_award_02.png"), nullptr)
        << "four victories, the next plank";
}

} // namespace
} // namespace grumbleton

/*
 * Plays the opening of a game on a staged table and checks what the player sees and what is sent
 * back: roles, the choice of heroes, the one-against-one draft, the exchange of start cards, buffs
 * and the fire mark. A test calls start() first, then tells the table what a server would, taps
 * where the player would, and lets time run with wait(). What the player decided comes back as
 * lines of text from answers(). Much of what is checked hangs on timing: the table shows things
 * over seconds, while the next message may come at once.
 */
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/DataProcess.h"
#include "battle/panels/choices/HeroInterface1V1.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "battle/panels/seat/SeatWidgets.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/opening/ModePanels.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "harness/StagedTable.h"
#include "support/GameTest.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using Answers = std::vector<std::string>;

class OpeningTest : public GameTest {
protected:
    // A Staging passed in replaces the default whole, so a test that sets other fields must name
    // .dealt = false again if it wants that. An earlier stage is not removed here: only the
    // pointer is overwritten.
    void start(Staging staging = {.dealt = false}) { staged_ = StagedTable::show(*this, staging); }
    GameLayer& table() const { return staged_->table(); }
    TableOpening& opening() const { return table().opening(); }
    // Takes the answers away as it reads them: a second call returns only what was sent since the
    // first, which is how tests show that nothing more was sent.
    Answers answers() const { return staged_->takeAnswers(); }
    /// The role board's markers in order, each "dead" where it is crossed out.
    Answers roleBoard() const {
        // Only sprites directly on the table count, which leaves out the same pictures inside
        // panels. The prefix is cut and the ending kept, so
        // "gameui_icon_playerregion_role_lord.png" gives "lord.png", and "lord.png dead" once the
        // icon has a child, the cross.
        Answers board;
        const std::string prefix = "gameui_icon_playerregion_role_";
        for (const Sprite* icon : findAll<Sprite>()) {
            if (icon->getParent() == &table() && icon->getPictureName().starts_with(prefix)) {
                board.push_back(icon->getPictureName().substr(prefix.size()) +
                                (icon->getChildrenCount() > 0 ? " dead" : ""));
            }
        }
        return board;
    }

    void tapTwice(const Node* node) {
        tap(node);
        tap(node);
    }
    std::vector<CardSprite*> cards() const { return findAll<CardSprite>(); }

    // Null until start() has run, and the helpers above use it unchecked. Once the stage is
    // removed from its parent, leave this alone until the next start().
    StagedTable* staged_ = nullptr;
};

TEST_F(OpeningTest, TheBoardCountsTheRolesWithoutGivingSeatsAway) {
    start();
    // Six roles are told, one of them for seat 7, which a table of five lacks. The board below
    // therefore lists one guard, not two.
    opening().updateAllRole({{0, GameRoleIntruder},
                             {1, GameRoleTraitor},
                             {2, GameRoleLord},
                             {3, GameRoleIntruder},
                             {4, GameRoleGuard},
                             {7, GameRoleGuard}});
    EXPECT_NE(findByPicture("RoleIntruder.png"), nullptr);
    EXPECT_NE(findByPicture("RoleLord.png"), nullptr);
    // Seats 1 and 4 hold these two roles. Showing their pictures would tell the player more than
    // his own role and the lord.
    EXPECT_EQ(findByPicture("RoleTrator.png"), nullptr);
    EXPECT_EQ(findByPicture("RoleGuard.png"), nullptr);
    EXPECT_EQ(table().getMyRoleType(), GameRoleIntruder);

    wait(3);
    // A death is told by role, not by seat, so with two intruders just one marker is crossed out,
    // the first of the pair.
    opening().setRoleDeath(GameRoleIntruder);
    EXPECT_EQ(roleBoard(),
              (Answers{"lord.png", "guard.png", "traitor.png", "invader.png dead", "invader.png"}));
}

TEST_F(OpeningTest, ARoleToldAsItsSeatFallsIsShownWithoutDealingAgain) {
    start({.gameType = GameType::PVP, .dealt = false});
    // Against people the table knows the Boss and its own role.
    opening().updateAllRole({{0, GameRoleIntruder},
                             {1, GameRoleNone},
                             {2, GameRoleLord},
                             {3, GameRoleNone},
                             {4, GameRoleNone}});
    wait(3);
    // Names seat 3 alone, while that seat is still alive. It must neither start the dealing over
    // nor clear the roles told before, the player's own among them.
    opening().updateAllRole({{3, GameRoleTraitor}});
    EXPECT_EQ(findByPicture("ui_Scoreboard_role_unknown.png"), nullptr) << "dealt again";
    table().events().changePlayerStatus(3, PlayerStatusDead, 0);
    wait(4);

    EXPECT_EQ(table().heroBySeat(3)->getRole(), GameRoleTraitor);
    EXPECT_EQ(table().getMyRoleType(), GameRoleIntruder);
    EXPECT_NE(findByPicture("gameui_label_Defeated_traitor.png"), nullptr);
    // The board counts the roles of a table of five, as at a table of the computer.
    EXPECT_EQ(roleBoard(),
              (Answers{"lord.png", "guard.png", "traitor.png dead", "invader.png", "invader.png"}));
}

TEST_F(OpeningTest, AChosenHeroIsShownAndSent) {
    start();
    opening().displayHeroSelectInterface({{2, true}, {4, true}}, GameType::PracticeDojo);
    EXPECT_NE(findByText("60", find<DataProcess>()), nullptr);
    tapTwice(find<HeroSelectIcon>());

    // The icon found first is hero 4's, though hero 2 was listed first. The choice takes effect
    // without a word from the server: the panel has its hero and the interface is gone at once.
    EXPECT_EQ(answers(), Answers{"hero 4"});
    EXPECT_EQ(table().localPanel().getHeroID(), 4);
    EXPECT_EQ(table().getTempInterface(), nullptr);
    EXPECT_EQ(find<DataProcess>(), nullptr);
}

// The choice stands above everything on the table, so the line telling that the others choose too
// must stand clear of its cards and countdown to be read at all.
TEST_F(OpeningTest, TheWaitingLineStandsClearOfTheHeroChoice) {
    for (const int answerTime : {15, kNoTimeLimit}) {
        SCOPED_TRACE(answerTime);
        start({.seats = 2,
               .mode = ModeType::OneVersusOneLocal,
               .answerTime = answerTime,
               .dealt = false});
        opening().updateAllRole({{0, GameRoleGuard}, {1, GameRoleIntruder}});
        wait(3);
        opening().displayHeroSelectInterface({{2, true}, {3, true}, {4, true}},
                                             GameType::PracticeDojo);
        // Both seats are told to be choosing while the player's own choice is still open, so the
        // waiting line and the choice are on the screen together.
        opening().playerSelectHero(0);
        opening().playerSelectHero(1);
        wait(0.5F);
        const Node* line = findByText("The others are choosing their heroes");
        ASSERT_NE(line, nullptr);
        const Rect letters = line->getWorldBoundingBox();
        for (const Sprite* card : findAll<Sprite>(table().getTempInterface())) {
            // The cards are made of frames, known by picture name, and of icons, known by type.
            // Either could cover the line, so both are checked.
            if (card->getPictureName().starts_with("ui__frame_manual_hero_smallframe") ||
                dynamic_cast<const HeroSelectIcon*>(card) != nullptr) {
                EXPECT_FALSE(letters.intersects(card->getWorldBoundingBox()))
                    << card->getPictureName();
            }
        }
        // Absent in the pass without a time limit, hence the condition.
        if (const DataProcess* countdown = find<DataProcess>()) {
            EXPECT_FALSE(letters.intersects(countdown->getWorldBoundingBox()));
        }
        // The old stage has to go before the next pass, or the searches through the whole scene
        // could find its line and its countdown.
        staged_->removeFromParent();
        wait(0.1F);
    }
}

TEST_F(OpeningTest, WithoutATimeLimitThereIsNoCountdown) {
    start({.answerTime = kNoTimeLimit, .dealt = false});
    opening().displayHeroSelectInterface({{2, true}}, GameType::PracticeDojo);
    EXPECT_EQ(find<DataProcess>(), nullptr);
}

TEST_F(OpeningTest, UnknownSeatsHeroesAndCardsAreSkipped) {
    start();
    opening().playerSelectHero(9);
    opening().srv_OnePlayerSelectedHero({.seat = 1, .heroID = 9999});
    // The unknown seat comes first on purpose: hero 5 must still reach seat 2, so a bad entry is
    // passed over without dropping those after it.
    opening().srv_playerSelectedHero({{.seat = 9, .heroID = 2}, {.seat = 2, .heroID = 5}});
    opening().srv_playerChoiceHero1V1(0, {2});
    opening().setPlayerSelectHero1V1(0);
    opening().srv_distributeAllRageSkills({{.seat = 9}});
    // The card back is no card to hold, and seat 9 does not exist. Only the Bash may arrive in the
    // hand.
    opening().addStartCardToPlayer({kCardBackId, deckCard(BASH)}, {{9, 4}});
    wait(3);

    EXPECT_EQ(table().heroBySeat(1)->getHeroID(), 0);
    EXPECT_EQ(table().heroBySeat(2)->getHeroID(), 5);
    EXPECT_EQ(toIdList(table().zones().hand()), CardIds{deckCard(BASH)});
}

TEST_F(OpeningTest, DraftPicksThatWereStillWaitingReachTheirColumns) {
    start({.seats = 2, .mode = ModeType::OneVersusOneLocal, .dealt = false});
    opening().updateAllRole({{0, GameRoleGuard}, {1, GameRoleIntruder}});
    opening().displayHeroSelectInterface1V1(1, {{7, 1, true}, {8, 1, true}}, {{2, 1, true}});
    opening().setPlayerSelectHero1V1(0);
    tapTwice(find<HeroInterface1V1>()->getCurrentSelectedHeroSelectIcon(true, 2));
    EXPECT_EQ(answers(), Answers{"draft [2]"});

    opening().srv_playerChoiceHero1V1(0, {2});
    opening().srv_playerChoiceHero1V1(1, {7});
    opening().srv_playerChoiceHero1V1(1, {8});
    // Three picks came in one go, but they are shown in turn: by now hero 2 is in place and hero 7
    // still waits.
    wait(1.2F);
    EXPECT_NE(findByPicture(heroPicture(2, SkinPicture::Small)), nullptr);
    EXPECT_EQ(findByPicture(heroPicture(7, SkinPicture::Small)), nullptr);

    // Opening the next choice overtakes the waiting picks. They must still end in their columns,
    // seat 0's in the first and seat 1's two in the second.
    opening().displayHeroSelectInterface({{2, true}}, GameType::PracticeDojo);
    wait(2);
    const auto columns = findAll<HeroSelectedList>();
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_NE(findByPicture(heroPicture(2, SkinPicture::Small), columns[0]), nullptr);
    EXPECT_NE(findByPicture(heroPicture(7, SkinPicture::Small), columns[1]), nullptr);
    EXPECT_NE(findByPicture(heroPicture(8, SkinPicture::Small), columns[1]), nullptr);
}

TEST_F(OpeningTest, OneOfTwoTwinsCanBeExchanged) {
    start();
    const CardId twin = deckCard(BASH);
    opening().receveInitCardToPlayer({twin, twin, deckCard(BEER)});
    wait(1);
    tapTwice(cards()[2]);
    tapTwice(cards()[0]);
    wait(0.5F);
    tap(cards()[2]);
    tap(table().buttons().confirmButton());
    // Both twins have the same id, so the answer can only say that one card of that id goes, and
    // it must name it once.
    EXPECT_EQ(answers(), Answers{fmt::format("exchange [{}]", twin)});

    opening().addStartCardToPlayer(0, {twin, deckCard(BEER), deckCard(DODGE)});
    wait(1.9F);
    // With a changed hand the popup stays longer: nothing is in the hand after 1.9 seconds, and
    // the three cards are there by 3.4. The new Dodge then stands before the two that were kept.
    EXPECT_TRUE(table().zones().hand().empty());
    wait(1.5F);
    EXPECT_EQ(toIdList(table().zones().hand()), (CardIds{deckCard(DODGE), twin, deckCard(BEER)}));
    EXPECT_EQ(table().localPanel().getCardNumb(), 3);
    EXPECT_EQ(cards().size(), 3U);
    EXPECT_TRUE(cards()[0]->getIsCanTouch());
}

TEST_F(OpeningTest, AnUnchangedHandIsTakenUpSooner) {
    start();
    opening().receveInitCardToPlayer({deckCard(BASH)});
    opening().addStartCardToPlayer(0, {deckCard(BASH)});
    wait(0.6F);
    EXPECT_EQ(table().zones().hand().count(), 1);
    // Nobody confirmed an exchange here. The start cards told by the server close it, and the
    // button must not take a touch afterwards.
    EXPECT_FALSE(table().buttons().confirmButton()->getIsCanTouch());
}

TEST_F(OpeningTest, AKeptHandStillTurningIsInTheHandForWhatTheGameSaysNext) {
    // A fast game draws and plays before the popup's cards have reached the hand.
    start();
    opening().receveInitCardToPlayer({deckCard(BASH), deckCard(BEER)});
    opening().addStartCardToPlayer(0, {deckCard(BASH), deckCard(BEER)});
    table().events().addSelfCards({deckCard(DODGE)}, false);
    table().events().PlayerDisCard(table().localPanel().getSeat(), {deckCard(BASH)});
    // Read with no wait since the messages: two kept cards and one drawn, less the Bash thrown,
    // leave two. A kept card that joined the hand only on landing would make the throw miss it.
    const CardIds held = toIdList(table().zones().hand());
    EXPECT_EQ(held.count(), 2);
    EXPECT_TRUE(held.contains(deckCard(BEER)) && held.contains(deckCard(DODGE)));
    wait(3);
    EXPECT_EQ(toIdList(table().zones().hand()).count(), 2) << "nothing comes back later";
    EXPECT_EQ(table().localPanel().getCardNumb(), 2);
}

TEST_F(OpeningTest, AKeptHandStillOnShowCanBeGivenUpInTheFirstTurn) {
    // A fast game asks for the discards of the first turn before the popup's cards have reached
    // the hand: they must be there to be given up, and stay so.
    start();
    const CardId bash = deckCard(BASH);
    const CardId beer = deckCard(BEER);
    opening().receveInitCardToPlayer({bash, beer});
    opening().addStartCardToPlayer(0, {bash, beer});
    const int seat = table().localPanel().getSeat();
    table().events().phaseChange(seat, GamePhasePlay);
    table().prompts().setCanDiscard(seat, 1, DiscardReasonPhase);
    // Looks at 1.1 and again at 4.1 seconds, so that cards reaching their places late cannot lose
    // the right to be played or touched.
    for (const float seconds : {1.1F, 3.0F}) {
        wait(seconds);
        const CardSprites& hand = table().zones().hand();
        ASSERT_EQ(hand.count(), 2);
        EXPECT_TRUE(std::ranges::all_of(hand, [](const CardSprite* card) {
            return card->getIsCanPlay() && card->getIsCanTouch();
        }));
    }
    staged_->drop(beer);
    EXPECT_EQ(answers(), Answers{fmt::format("discard [{}]", beer)});
}

TEST_F(OpeningTest, BuffsAreAcceptedOnceAfterTheirFlight) {
    start();
    table().modePanels().showPVCBuffView({0, 999, 1});
    // Accepts the offer by hand, and the roles told next would accept it as well. Still a single
    // answer may go out, and not before the buffs have flown: none is there after 0.6 seconds.
    tap({winWidth() / 2 + 107, 107});
    opening().updateAllRole({{0, GameRoleLord}});
    wait(0.6F);
    EXPECT_EQ(answers(), Answers{});
    wait(2);
    EXPECT_EQ(answers(), Answers{"buffs true"});
    EXPECT_EQ(table().getSkS(1).count(), 2);
    EXPECT_EQ(findByTag(table_tag::kBuffView), nullptr);
}

TEST_F(OpeningTest, ASecondOfferOfBuffsIsDropped) {
    start();
    table().modePanels().showPVCBuffView({0});
    // No button is tapped in this test: telling the roles is enough to accept an offer left open.
    opening().updateAllRole({{0, GameRoleLord}});
    wait(2);
    EXPECT_EQ(answers(), Answers{"buffs true"});

    // A server that offers again: the first offer's plates are gone by now.
    table().modePanels().showPVCBuffView({1});
    EXPECT_EQ(findByTag(table_tag::kBuffView), nullptr);
    opening().updateAllRole({{0, GameRoleLord}});
    wait(2);
    EXPECT_EQ(answers(), Answers{});
    // Still the one buff of the first offer; the second added nothing and was not answered.
    EXPECT_EQ(table().getSkS(0).count(), 1);
}

TEST_F(OpeningTest, BuffsCanBeRefusedAndAnEmptyOfferIsAnsweredAtOnce) {
    start();
    table().modePanels().showPVCBuffView({0});
    // The refusing button mirrors the accepting one about the middle of the screen. A refusal is
    // sent at once, with no flight to wait for.
    tap({winWidth() / 2 - 107, 107});
    EXPECT_EQ(answers(), Answers{"buffs false"});
    EXPECT_TRUE(table().getSkS(0).empty());

    // With nothing to show there is no view and no tap to wait for, so the acceptance goes out
    // within the call itself.
    table().modePanels().showPVCBuffView({});
    EXPECT_EQ(answers(), Answers{"buffs true"});
    EXPECT_EQ(findByTag(table_tag::kBuffView), nullptr);
}

TEST_F(OpeningTest, AtMostOneEnemyCarriesTheFireMark) {
    start({.seats = 6, .mode = ModeType::ThreeVersusThree, .gameType = GameType::Asynchronous3V3});
    const auto button = [this](int seat) { return find<Fire3v3Button>(table().heroBySeat(seat)); };
    tap(button(2));
    wait(2); // A cleared button rests for a moment.
    tap(button(3));
    EXPECT_FALSE(button(2)->getisshow());
    EXPECT_TRUE(button(3)->getisshow());
    tap(button(3));
    EXPECT_FALSE(button(3)->getisshow());
    // Moving the mark from seat 2 to seat 3 sends only the new mark; no message clears seat 2. The
    // clearing 99 goes out only when the marked seat's own button is tapped again.
    EXPECT_EQ(answers(), (Answers{"emoji 12 at 2", "emoji 12 at 3", "emoji 99 at 3"}));
}

} // namespace
} // namespace grumbleton

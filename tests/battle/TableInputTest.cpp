/*
 * Plays the local seat by touch and compares what the table sends with the expected text. A test
 * stages an event or a question, drops cards or taps seats and buttons, then reads the answers,
 * which also empties the record. No game answers back: where a play has to be confirmed, the test
 * stages that event itself, and until then the table treats the card as not yet gone. Most of the
 * rules checked concern when an answer may be sent, and that it is sent once.
 */
#include "base/SettingsStore.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/PlayerRoleDemonstrationInfoLayer.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/TrustCancelLayer.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/TableFrame.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/input/DropHalos.h"
#include "battle/table/input/SeatTargeting.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/CardTable.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "harness/StagedEvents.h"
#include "harness/StagedTable.h"
#include "support/GameTest.h"
#include "widgets/GameCardTipInfoLayer.h"

namespace grumbleton {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr CardId kBash = deckCard(BASH);
// Second cards of a kind differ in suit and rank, which gives them ids of their own and lets an
// answer tell the two apart.
constexpr CardId kOtherBash = deckCard(BASH, CardSuitHeart, 10);
constexpr CardId kDodge = deckCard(DODGE, CardSuitDiamond, 2);
constexpr CardId kOtherDodge = deckCard(DODGE, CardSuitHeart, 3);
constexpr CardId kDart = deckCard(DART);
constexpr CardId kBluff = deckCard(BLUFF);

constexpr std::uint16_t kKingLeo = 1;

class TableInput : public GameTest {
protected:
    void open(const Staging& staging) { staged_ = StagedTable::show(*this, staging); }
    GameLayer& table() const { return staged_->table(); }
    CardIds hand() const { return toIdList(table().zones().hand()); }
    // Takes the answers recorded since the last call, so a second call straight after finds none.
    std::vector<std::string> answers() { return staged_->takeAnswers(); }
    // The key of the last message, which does not depend on the language.
    std::string prompt() const { return table().texts().lastTip().key; }

    /// Gives the local seat a hero whose first skill is this one.
    void openWithSkill(SkillIDS skill, Staging staging) {
        // If several heroes have this skill first, the last one found is used; if none has, the
        // staging's own hero stays. The staging is a copy, so the caller's is not changed.
        for (const HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
            if (hero->getHeroSkillIDList().front() == skill) {
                staging.hero = static_cast<std::uint16_t>(hero->getHeroCardID());
            }
        }
        open(staging);
    }

    // Asks the local seat for this many cards of a kind. The wait lets the prompt appear but ends
    // before a question without a possible answer is declined.
    void ask(CARDDETAILTYPE kind, int count = 1) {
        table().prompts().noactivePlayCardByType(0, kind, BluffCauseRummaging, count);
        wait(0.6F);
    }
    // Taps a card that has left the hand but is not yet sent, which calls it back. The index has
    // to be that of a lifted card.
    void tapLifted(int index = 0) {
        tap(table().zones().temporary()[index].get());
        wait(0.3F);
    }
    void tapSkill() { tap(table().localPanel().getAbilityButtonInstance()); }
    void tapConfirm() { tap(table().buttons().confirmButton()); }
    void tapCancel() { tap(table().buttons().cancelButton()); }

    StagedTable* staged_ = nullptr;
};

TEST_F(TableInput, ABashIsAimedByTappingASeatInReachAndOnlyOncePerTurn) {
    open({.hand = {kBash, kOtherBash, kDodge}});
    staged_->startTurn(0);
    staged_->drop(kBash);
    // Two seats are marked as out of reach; tapping one of them, or the local seat, below sends
    // nothing and keeps the aim open.
    EXPECT_EQ(findAll<DisTargetIcon>().size(), 2U);

    staged_->tapSeat(2);
    staged_->tapSeat(0);
    EXPECT_THAT(answers(), IsEmpty());
    staged_->tapSeat(4);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("play {} at [4]", kBash)));
    EXPECT_THAT(findAll<DisTargetIcon>(), IsEmpty());

    // The game's side of the play: the Bash is announced, then the play phase comes round again in
    // the same turn. Only now does the hand's count drop from three to two.
    table().events().PlayerPlayOneCard(0, {kBash}, {4}, false);
    table().events().phaseChange(0, GamePhasePlay);
    wait(1);
    EXPECT_EQ(prompt(), "TM_PLAY_PHASE_NOT");
    EXPECT_EQ(table().localPanel().getCardNumb(), 2);

    press(staged_->gripOf(kOtherBash));
    // The second Bash is held over the table without letting go, since the explanation for its
    // refusal shows during the drag.
    slideTo(StagedTable::dropPoint(false));
    EXPECT_NE(findByText("all your Bashes"), nullptr);
    release();
    EXPECT_THAT(hand(), ElementsAre(kOtherBash, kDodge));

    // Outside a question this button ends the turn, which is sent as a plain cancel.
    tap(table().buttons().discardButton());
    EXPECT_THAT(answers(), ElementsAre("cancel"));
}

TEST_F(TableInput, ACardComesBackFromAMissedDropFromBeyondTheWindowAndWhenTapped) {
    open({.hand = {kDodge, kBash, kDart}});
    staged_->startTurn(0);
    // The first drop misses the zones inside the window, the second ends 40 points beyond its left
    // edge. Both have to bring the card back and put the halos out.
    drag(staged_->gripOf(kDart), {900, 200});
    wait(0.3F);
    drag(staged_->gripOf(kDart), {-40, 200});
    wait(0.3F);
    EXPECT_FALSE(table().halos().isShowing());

    staged_->drop(kBash);
    // While the Bash waits for a target the turn cannot be ended; the button returns with the
    // card.
    EXPECT_FALSE(table().buttons().switches().discard);
    tapLifted();
    // The Bash goes back to its old place between the other two, not to the end of the hand.
    EXPECT_THAT(hand(), ElementsAre(kDodge, kBash, kDart));
    EXPECT_THAT(table().targeting().selectableTargets(), IsEmpty());
    EXPECT_EQ(prompt(), "TM_PLAY_PHASE");
    EXPECT_TRUE(table().buttons().switches().discard);
    EXPECT_THAT(answers(), IsEmpty());

    staged_->drop(kDart);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("play {} at []", kDart)));
}

TEST_F(TableInput, ThePromptStandsAsideOnlyWhileACardIsDraggedAcrossIt) {
    open({.hand = {kBash, kDart}});
    staged_->startTurn(0);
    const Node* tip = table().texts().tipBox();
    ASSERT_NE(tip, nullptr);
    const Point bottom = tip->getPosition();
    press(staged_->gripOf(kDart));
    // Heights relative to the prompt's position: 110 below it and 260 above it the card is clear,
    // at 20 and 30 above it covers the words. The order makes the prompt hide, return and hide
    // again within one drag.
    for (const auto& [y, shown] : {std::pair{bottom.y - 110, true},
                                   {bottom.y + 20, false},
                                   {bottom.y + 260, true},
                                   {bottom.y + 30, false}}) {
        SCOPED_TRACE(y);
        slideTo({winCenter().x, y});
        wait(0.1F);
        EXPECT_EQ(tip->isVisible(), shown);
    }
    release();
    wait(0.3F);
    // The card was let go while over the prompt, so the release alone has to bring it back.
    EXPECT_TRUE(tip->isVisible());
    EXPECT_NE(findByText("Drag a lit card onto the table,"), nullptr);
}

TEST_F(TableInput, AStrengthenedCardStaysSoWhileAnotherIsToyedWith) {
    open({.rage = 1, .hand = {kBash, kDart}});
    staged_->startTurn(0);
    // Dropped on the rage side, the Bash waits for a target as an enhanced card.
    staged_->drop(kBash, true);
    // This drop must neither be played nor take the Bash's place: the seat tapped next still gets
    // the enhanced Bash.
    staged_->drop(kDart);
    staged_->tapSeat(1);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("play {} at [1] enhanced", kBash)));
}

TEST_F(TableInput, ALockedRageHaloRefusesTheCard) {
    open({.level = 1, .rage = 1, .hand = {deckCard(RAMPAGE)}});
    staged_->startTurn(0);
    // The hero has the rage but not the level. The card is refused on the rage side and returns to
    // the hand, from where the ordinary drop below still plays it.
    staged_->drop(deckCard(RAMPAGE), true);
    EXPECT_THAT(answers(), IsEmpty());
    staged_->drop(deckCard(RAMPAGE));
    EXPECT_EQ(answers().size(), 1U);
}

TEST_F(TableInput, ADuelAimsByItself) {
    open({.seats = 2, .mode = ModeType::OneVersusOneLocal, .hand = {kBash}});
    staged_->startTurn(0);
    // With two seats there is one possible target, so the drop is sent without a tap.
    staged_->drop(kBash);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("play {} at [1]", kBash)));
}

TEST_F(TableInput, TwoDodgesGoTogetherOrOneByConfirming) {
    open({.hand = {kDodge, kOtherDodge}});
    staged_->startTurn(1);
    ask(DODGE, 2);
    staged_->drop(kDodge);
    // One of two is not sent by itself, since the second may still follow.
    EXPECT_THAT(answers(), IsEmpty());
    staged_->drop(kOtherDodge);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("answer [{} {}]", kDodge, kOtherDodge)));

    // Neither was announced, so the next prompt finds both back in the hand.
    ask(DODGE, 2);
    // Confirming settles for fewer cards than were asked for.
    staged_->drop(kOtherDodge);
    tapConfirm();
    EXPECT_THAT(answers(), ElementsAre(fmt::format("answer [{}]", kOtherDodge)));

    // Once this Dodge is announced as played the hand holds only one. The next question still asks
    // for two, but the single drop goes at once because no second could follow.
    table().events().PlayerPlayOneCard(0, {kOtherDodge}, {}, false);
    ask(DODGE, 2);
    staged_->drop(kDodge);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("answer [{}]", kDodge)));
}

TEST_F(TableInput, AnAskForSeveralCardsNamesThemAsTheLanguageCounts) {
    struct Case {
        const char* language;
        CARDDETAILTYPE asked;
        int count; ///< Of Beers, those that the local hero's health falls short by.
        const char* prompt;
    };
    // Russian needs all three of its plural forms, hence 1, 2 and 5. The other languages check
    // that the noun and the sentence around it change with the count or stay as they should.
    const Case cases[]{
        {"en", DODGE, 1, "You are under attack!\nPlay 1 Dodge, or take the hit."},
        {"en", DODGE, 2, "You are under attack!\nPlay 2 Dodges, or take the hit."},
        {"en", SENIORDODGE, 2, "You are under attack!\nPlay 2 Senior Dodges, or take the hit."},
        {"en", BEER, 2, "You are dying! Play 2 Beers to stay in the game."},
        {"ru", DODGE, 1, "На вас напали!\nСыграйте 1 Уклонение или примите удар."},
        {"ru", DODGE, 2, "На вас напали!\nСыграйте 2 Уклонения или примите удар."},
        {"ru", DODGE, 5, "На вас напали!\nСыграйте 5 Уклонений или примите удар."},
        {"ru", BEER, 3, "Вы при смерти! Сыграйте 3 Пива, чтобы остаться в игре."},
        {"de", DODGE, 2,
         "Du wirst angegriffen!\nSpiel 2 Karten „Ausweichen“ oder steck den Treffer ein."},
        {"ch", DODGE, 2, "你遭到攻击！\n出2张闪避，否则挨这一下。"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.language << ' ' << test.prompt);
        // The language is set before the table is staged, so that its texts are built in it from
        // the start.
        switchLanguage(test.language);
        open({});
        if (test.asked == BEER) {
            HeroLayer& local = table().localPanel();
            // The value is a difference from the present health. With health 4 and two Beers asked
            // for it is 1 - 2 - 4 = -5, which leaves -1, two short of 1.
            local.setHealthPoint(1 - test.count - local.getHealth());
        }
        ask(test.asked, test.count);
        EXPECT_THAT(visibleTexts(table().texts().tipBox()), ElementsAre(test.prompt));
        // The next case needs a table with its own health and prompt, so this one is removed and
        // given a moment to go.
        staged_->removeFromParent();
        wait(0.1F);
    }
}

TEST_F(TableInput, ADiscardCountsDownAndUpAndSendsWithItsLastCard) {
    open({.hand = {kBash, kDodge, kDart}});
    staged_->startTurn(0);
    table().events().phaseChange(0, GamePhaseDiscard);
    table().prompts().setCanDiscard(0, 2, DiscardReasonPhase);
    // Kept for comparison: the test shows that the count changes with a drop and comes back with
    // the card, without depending on the words.
    const Keywords twoToGo = table().texts().lastTip().keywords;

    staged_->drop(kBash);
    EXPECT_NE(table().texts().lastTip().keywords, twoToGo);
    tapLifted();
    EXPECT_EQ(table().texts().lastTip().keywords, twoToGo);
    staged_->drop(kDart);
    staged_->drop(kDodge);
    // The last card needed sends the answer without a confirm, and the ids stand in the order of
    // dropping, not in that of the hand.
    EXPECT_THAT(answers(), ElementsAre(fmt::format("discard [{} {}]", kDart, kDodge)));
}

TEST_F(TableInput, ADiscardSaysWhatIsLeftAndTheCountShowsTheCardsStillHeld) {
    const CardId kBeer = deckCard(BEER, CardSuitHeart);
    open({.hand = {kBash, kDodge, kDart, kBluff, kOtherBash, kOtherDodge, kBeer}});
    staged_->startTurn(0);
    table().events().phaseChange(0, GamePhaseDiscard);
    table().prompts().setCanDiscard(0, 5, DiscardReasonPhase);
    wait(1);
    const auto shows = [this](const std::string& text, Node* root = nullptr) {
        return std::ranges::count(visibleTexts(root), text) > 0;
    };
    EXPECT_TRUE(shows("Still to discard: 5 of 5.\nDrag cards onto the table."));
    // Four of the five asked for, so that nothing is sent and the count can still be seen moving.
    // The seven cards become three in the hand.
    for (const CardId id : {kBash, kDodge, kDart, kBluff}) {
        staged_->drop(id);
    }
    EXPECT_TRUE(shows("Still to discard: 1 of 5.\nDrag cards onto the table."));
    EXPECT_EQ(hand().count(), 3);
    EXPECT_TRUE(shows("3", table().localPanel().getCardNumbInstance()));

    // Calling one back moves both numbers together: two still to discard, four in the hand.
    tapLifted();
    EXPECT_TRUE(shows("Still to discard: 2 of 5.\nDrag cards onto the table."));
    EXPECT_TRUE(shows("4", table().localPanel().getCardNumbInstance()));
    // The number shown leaves out lifted cards, while the panel's stored count changes only when
    // the game says that cards have gone.
    EXPECT_EQ(table().localPanel().getCardNumb(), 7) << "the game's own count is unchanged";
}

TEST_F(TableInput, AnAskThatNothingCouldAnswerIsDeclinedOnceItHasBeenRead) {
    struct Case {
        CardIds hand;
        CARDDETAILTYPE asked;
        bool declined;
    };
    // An empty hand, a hand without the kind asked for, and a hand that holds it.
    const Case cases[]{
        {{}, BASH, true},       {{kDodge}, BASH, true},   {{kBash}, DODGE, true},
        {{kBash}, BASH, false}, {{kDodge}, DODGE, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message()
                     << test.hand.count() << " cards, asked " << int{test.asked});
        open({.hand = test.hand});
        ask(test.asked);
        EXPECT_THAT(answers(), IsEmpty()) << "the prompt is shown first";
        // Long enough for a question without an answer to be declined by itself; one that can be
        // answered has to stay open through the same time.
        wait(2);
        if (test.declined) {
            EXPECT_THAT(answers(), ElementsAre("cancel"));
            // With the answer already sent the button is off, so that a tap cannot decline a
            // second time.
            EXPECT_FALSE(table().buttons().switches().cancel);
        } else {
            EXPECT_THAT(answers(), IsEmpty());
        }
        staged_->removeFromParent();
        wait(0.1F);
    }
}

TEST_F(TableInput, CancellingAPressedSkillRestoresThePromptAndDeclinesNothing) {
    open({.hero = kKingLeo, .hand = {kDodge, kDart}});
    staged_->startTurn(0);
    tapSkill();
    staged_->drop(kDodge);
    // In the player's own turn this withdraws the skill and the card given to it, and must not be
    // sent as an answer.
    tapCancel();
    wait(0.4F);
    EXPECT_EQ(prompt(), "TM_PLAY_PHASE");
    // The Dodge was playable only as the skill's card; with the skill withdrawn it is locked
    // again.
    EXPECT_FALSE(table().zones().getFirstCardByDetail(DODGE)->getIsCanPlay());

    ask(BASH);
    tapSkill();
    // The same button now stands over a question. The first press only takes back the skill, so
    // the question remains and can still be answered through the skill below.
    tapCancel();
    EXPECT_EQ(prompt(), "TM_ASK_BASH");
    EXPECT_THAT(answers(), IsEmpty());
    tapSkill();
    staged_->drop(kDart);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("answer by skill 69 with [{}]", kDart)));
}

TEST_F(TableInput, ASkillPlayedAsABashUsesUpTheBash) {
    open({.hero = kKingLeo, .hand = {kDodge, kBash}});
    staged_->startTurn(0);
    tapSkill();
    staged_->drop(kDodge);
    staged_->tapSeat(1);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("skill 69 with [{}] at [1]", kDodge)));

    // The phase comes round again with no Bash announced: the skill's use alone has to be counted
    // as the turn's Bash, and it closes both the skill and the real card.
    table().events().phaseChange(0, GamePhasePlay);
    wait(0.5F);
    EXPECT_FALSE(table().localPanel().isAbilityButtonAvailable());
    EXPECT_FALSE(table().zones().getFirstCardByDetail(BASH)->getIsCanPlay());
}

TEST_F(TableInput, TheFirstCardOfATwoCardSkillDecidesItsStrength) {
    openWithSkill(SkillEarthshaker, {.rage = 1, .hand = {kBash, kOtherBash}});
    staged_->startTurn(0);
    tapSkill();
    staged_->drop(kBash, true);
    // The first card went to the rage side, so the ordinary side does not accept the second.
    // Nothing is sent until it is dropped on the rage side as well.
    staged_->drop(kOtherBash, false);
    EXPECT_THAT(answers(), IsEmpty());
    staged_->drop(kOtherBash, true);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("skill 121 with [{} {}] at [] enhanced", kBash,
                                                   kOtherBash)));
}

TEST_F(TableInput, TheTacticianKeepsNoMoreCardsThanItsRageAllows) {
    openWithSkill(SkillTactician, {.rage = 1, .hand = {kBash, kDodge, kDart}});
    staged_->startTurn(0);
    tapSkill();
    // With one rage two cards are kept. The third drop takes the place of the second, so the Dodge
    // goes back and the answer names the Bash and the Dart.
    for (const CardId card : {kBash, kDodge, kDart}) {
        staged_->drop(card);
    }
    staged_->tapSeat(3);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("skill 61 with [{} {}] at [3]", kBash, kDart)));
}

TEST_F(TableInput, EveryAskedSkillCanBeAcceptedAndDeclined) {
    open({.hand = {kBash, kDodge}});
    staged_->startTurn(1);
    // Puts the question to the local seat and lets its prompt appear before anything is tapped.
    const auto askSkill = [&](SkillIDS skill) {
        table().prompts().askUseAbilityeEvent(0, skill);
        wait(0.6F);
    };
    for (const SkillIDS skill :
         {SkillResurrect, SkillDeceiver, SkillDarkNew, SkillRPGGeneConnection}) {
        // Each skill is declined before any is accepted, and has to give exactly one cancel.
        askSkill(skill);
        tapCancel();
        EXPECT_THAT(answers(), ElementsAre("cancel")) << "skill " << skill;
    }

    // Three ways of accepting: by the button alone, by tapping a seat, and by giving two cards.
    // The answers are read once at the end, so their order is checked too.
    askSkill(SkillResurrect);
    tapConfirm();
    askSkill(SkillRPGGeneConnection);
    staged_->tapSeat(2);
    askSkill(SkillDarkNew);
    staged_->drop(kBash);
    staged_->drop(kDodge);
    EXPECT_THAT(answers(), ElementsAre("accept with []", "skill 97 with [] at [2]",
                                       fmt::format("accept with [{} {}]", kBash, kDodge)));
}

TEST_F(TableInput, ATimeOutPutsEverythingBackAndSendsNothing) {
    open({.answerTime = 3, .hand = {kBash}});
    staged_->startTurn(0);
    staged_->drop(kBash);
    // Lasts as long as the time allowed for an answer, so the Bash is still waiting for its target
    // when the turn runs out.
    wait(3);
    EXPECT_THAT(hand(), ElementsAre(kBash));
    EXPECT_THAT(table().targeting().selectableTargets(), IsEmpty());
    // After the time is up a drop is refused and the card goes back to the hand.
    staged_->drop(kBash);
    EXPECT_THAT(hand(), ElementsAre(kBash));
    EXPECT_THAT(answers(), IsEmpty());
}

TEST_F(TableInput, ACardCanBeTakenFromUnderTheFinger) {
    // Two cards share one id, so a removal by id has to take exactly one of them.
    open({.hand = {kDart, kDart, kDodge}});
    staged_->startTurn(0);
    press(staged_->gripOf(kDart));
    slideTo(StagedTable::dropPoint(false));
    // The game takes the card while it is being dragged. The release that follows then has no card
    // to play and must put the halos out.
    table().events().PlayerDisCard(0, {kDart});
    wait(0.2F);
    release();
    EXPECT_THAT(hand(), ElementsAre(kDart, kDodge));
    EXPECT_FALSE(table().halos().isShowing());
    EXPECT_THAT(answers(), IsEmpty());
}

TEST_F(TableInput, ADescriptionGoesWithTheCardThatIsBeingHeld) {
    open({.hand = {kDart}});
    press(staged_->gripOf(kDart));
    wait(1);
    ASSERT_TRUE(table().tips().isDescribingCard());
    table().events().PlayerDisCard(0, {kDart});
    // Checked without a wait: the description closes with the event itself, while the finger is
    // still down.
    EXPECT_FALSE(table().tips().isDescribingCard());
    release();
}

TEST_F(TableInput, AHeldCardThatCanBeEnhancedTellsBothFormsAndHowToPlayTheEnhancedOne) {
    const GeneralCardInfo& bash = *gameData().cards().getSingleGeneralCardInfo(BASH);
    open({.rage = 1, .hand = {kBash}});
    staged_->startTurn(0);
    press(staged_->gripOf(kBash));
    wait(1);
    auto* window = find<GameCardTipInfoLayer>();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> texts = visibleTexts(window);
    // Gives a text's place in the window's order, or the number of texts if it is missing.
    const auto place = [&](const std::string& text) {
        return std::ranges::find(texts, text) - texts.begin();
    };
    const auto ordinary = place(bash.getGeneralCardIntroductionInfo().front());
    const auto enhanced = place(bash.getGeneralCardEnhancedIntroductionInfo().front());
    const auto howTo = place(languageText().getBracketSymbol()[8]);
    const auto end = std::ssize(texts);
    // The chain of comparisons also proves that every text is there: a missing one would have the
    // place of the end, and the last comparison requires a place before it.
    EXPECT_LT(ordinary, enhanced);
    EXPECT_LT(enhanced, howTo);
    EXPECT_LT(howTo, end);
    release();
}

TEST_F(TableInput, FewerOfASeatsCardsThanAskedAreSentByConfirming) {
    open({});
    staged_->startTurn(0);
    // Asks for two of the other seat's four cards.
    table().choices().displayCardSelectInterface(1, false, false, true, 2,
                                                 {kBash, kDodge, kDart, kBluff});
    wait(0.5F);
    const CardSprite* card = table().choices().cardPopup()->getHandCardSelectIconList()[1];
    // A card is picked by two taps.
    tap(card);
    tap(card);
    wait(0.6F);
    // One card of two is not sent by itself, even after some time, because a second may still be
    // picked.
    EXPECT_THAT(answers(), IsEmpty());
    tapConfirm();
    EXPECT_THAT(answers(), ElementsAre(fmt::format("pick [{}]", kDodge)));
}

TEST_F(TableInput, ASeatsPickedCardsAreSentOnceWhetherConfirmedOrComplete) {
    for (const bool confirming : {true, false}) {
        SCOPED_TRACE(confirming ? "confirmed" : "complete");
        // The fixture starts without a table, so only the second pass has one to remove.
        if (staged_ != nullptr) {
            staged_->removeFromParent();
        }
        open({});
        staged_->startTurn(0);
        // Asking for two makes the single pick need a confirm; asking for one makes it complete,
        // and it is sent at once.
        table().choices().displayCardSelectInterface(1, false, false, true, confirming ? 2 : 1,
                                                     {kBash, kDodge, kDart, kBluff});
        wait(0.5F);
        // The list is copied, so that the second card can still be reached after the first has
        // been answered.
        const ArrayList<CardSprite*> cards =
            table().choices().cardPopup()->getHandCardSelectIconList();
        tap(cards[0]);
        tap(cards[0]);
        if (confirming) {
            tapConfirm();
        }
        EXPECT_THAT(answers(), ElementsAre(fmt::format("pick [{}]", kBash)));
        // The popup stays until the game tells what was taken; an answer meanwhile would be taken
        // for the answer to the next question.
        wait(0.2F);
        tap(cards[1]);
        tap(cards[1]);
        tapConfirm();
        wait(0.6F);
        EXPECT_THAT(answers(), IsEmpty());
    }
}

// The rules pass a roulette on at once, and the table shows the pass after the judgement: a
// question about the cards of the seat it passes to waits for that, so as to offer it.
TEST_F(TableInput, ASeatsCardsAreOfferedWithTheRouletteThatIsPassingToIt) {
    constexpr CardId kRoulette = deckCard(RUSSIANROULETTE, CardSuitHeart, 3);
    open({.seats = 2, .mode = ModeType::OneVersusOneFree, .gameType = GameType::PVP});
    // Three of the seat's cards go, so that one remains to be offered beside the roulette.
    table().events().PlayerDisCard(1, {kBash, kDodge, kDart});
    table().judgements().addJudgeCard(0, RUSSIANROULETTE, kRoulette, false);
    wait(2);
    // A judgement that does not strike, after which the roulette moves on to the other seat. The
    // cards are asked for straight afterwards, while the table is still showing this.
    turnJudgement(table(), 0, kRoulette, deckCard(BEER, CardSuitHeart, 5));
    settleJudgement(table(), 0, kRoulette, false);
    table().choices().displayCardSelectInterface(1, true, true, true, 2, {});

    // The popup opens only when the pass has been shown; ten seconds is the limit, not the
    // expected time.
    ASSERT_TRUE(waitUntil([&] { return table().choices().cardPopup() != nullptr; }, 10));
    const CardSelectInterface& popup = *table().choices().cardPopup();
    ASSERT_EQ(popup.getHandCardSelectIconList().count(), 1);
    ASSERT_EQ(popup.getCardSelectIconList().count(), 1);
    EXPECT_EQ(popup.getCardSelectIconList().front()->getCardId(), kRoulette);
    wait(0.5F);
    for (const CardSprite* card :
         {popup.getHandCardSelectIconList().front(), popup.getCardSelectIconList().front()}) {
        // Both picks have to land in the one answer, the hand card as 0 and the roulette under its
        // own id.
        tap(card);
        tap(card);
        wait(0.2F);
    }
    EXPECT_THAT(answers(), ElementsAre(fmt::format("pick [0 {}]", kRoulette)));
}

TEST_F(TableInput, TheSharedCardsMakeWayForABluff) {
    open({.hand = {kBluff}});
    staged_->startTurn(1);
    // The shared cards are laid out first, so that the Bluff question comes up while they are
    // showing.
    table().choices().displayCardSelectInterface({kBash, kDodge});
    wait(2);
    ask(BLUFF);
    tapCancel();
    EXPECT_THAT(answers(), ElementsAre("cancel"));

    // The local seat's turn to take a card comes after the Bluff has been answered, and the shared
    // cards have to be there again for it.
    table().choices().playerSelectAG(0);
    const CardSprite* card = table().choices().cardPopup()->getCardSelectIconList().back();
    tap(card);
    tap(card);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("take {}", kDodge)));
}

// The explanation that the first turn opens waits for a touch, but not over a question: a Dodge
// asked for under it would run out unseen.
TEST_F(TableInput, TheFirstRoleExplanationGivesWayToAQuestionForTheLocalSeat) {
    open({.hand = {kDodge}});
    // Emptying the list lets the explanation come up as it does the first time.
    playerInfo().setPlayerGameMultiPlayerModeBossRoleInfoArrayList({});
    // Another seat's turn opens the explanation, before anything is asked of the local seat.
    table().events().phaseChange(2, GamePhaseStart);
    table().events().phaseChange(2, GamePhasePlay);
    wait(2);
    ASSERT_NE(find<PlayerRoleDemonstrationInfoLayer>(), nullptr);

    ask(DODGE);
    // The question alone has closed it: nothing was touched, and the Dodge can be dropped straight
    // away.
    EXPECT_EQ(find<PlayerRoleDemonstrationInfoLayer>(), nullptr);
    staged_->drop(kDodge);
    EXPECT_THAT(answers(), ElementsAre(fmt::format("answer [{}]", kDodge)));
}

TEST_F(TableInput, OneSpecialCardJoinsTheHandPerTurn) {
    // One of the ids that the Bash pool hands out.
    constexpr CardId kHiddenBash = 30;
    SettingsStore::shared().setBoolForKey("GameSpecifiedCardBtnFirstClickedFlag", true);
    gameData().cards().checkCurrentPlayerSpecifiedCardUnLockStatus();
    SpecialCardInfo* record =
        gameData().cards().getSingleSpecialCardInfoBySpecialCardID(kHiddenBash);
    // Two cards in stock and two uses allowed, so that the refusal at the end can come only from
    // the limit of one per turn.
    record->currentPossessNumber = 2;
    playerInfo().setPlayerSpecifiedCardCanUseTimes(2);
    open({});
    staged_->startTurn(0);

    tap(table().specialCards().button());
    wait(0.6F);
    tap(findByTag<CardSprite>(kHiddenBash));
    EXPECT_THAT(answers(), ElementsAre("special card 30"));
    // Called twice for the same card: the second call must neither send a second answer nor add a
    // second card to the hand.
    table().specialCards().funcSepcifiedCardSelectInterface(kHiddenBash);
    table().specialCards().funcSepcifiedCardSelectInterface(kHiddenBash);
    EXPECT_THAT(answers(), ElementsAre("skill 105 with [30] at [0]"));
    EXPECT_THAT(hand(), ElementsAre(kHiddenBash));

    // The same turn goes on; a tap on the button now opens nothing.
    table().events().phaseChange(0, GamePhasePlay);
    wait(0.6F);
    tap(table().specialCards().button());
    EXPECT_EQ(table().getTempInterface(), nullptr);
}

TEST_F(TableInput, AutoPlayOpensTheStripThatEndsIt) {
    open({.gameType = GameType::PVP, .hand = {kBash}});
    staged_->startTurn(0);
    table().events().changePlayerStatus(0, PlayerStatusTrusted, kNoSeatNumber);
    wait(1);
    EXPECT_FALSE(table().buttons().switches().discard);
    // Pulling the strip down towards the lower edge ends the auto-play.
    drag({512, 120}, {512, 10});
    EXPECT_THAT(answers(), ElementsAre("auto-play false"));
    wait(1);
    EXPECT_EQ(find<TrustCancelLayer>(), nullptr);
}

TEST_F(TableInput, TheTeamBattleClockRunsOutOnce) {
    open({.seats = 6, .mode = ModeType::ThreeVersusThree, .gameType = GameType::Asynchronous3V3});
    // Sets the clock to seven seconds before the end. The wait of ten leaves three more after
    // zero, in which the message must not be sent again.
    table().frame().UpGameTime(BattleClock::kBattleSeconds - 7);
    wait(10);
    EXPECT_THAT(answers(), ElementsAre("time up"));
    EXPECT_NE(findByText("00:00"), nullptr);
}

// The fans of the top seats open over the middle of the table: the one in use lies over the cards
// there, takes the choice made on it, and lets the seats go back under them when it closes.
TEST_F(TableInput, ATopSeatsRoleFanLiesOverTheCentreCards) {
    open({});
    // Five cards are laid in the middle, wide enough for the seat's fan to meet one of them.
    table().events().PlayerDisCard(3, {kBash, kDodge, kDart, kBluff, kOtherDodge});
    wait(1);
    HeroLayer* const seat = table().heroBySeat(3);
    // The finger stays down: the fan is open only while the role is held, and the choice is made
    // by sliding to it.
    press(centerOf(seat->getRoleInstance()));
    wait(0.3F);
    const Sprite* const guard = findByPicture("gameui_icon_playerregion_role_guard.png", seat);
    ASSERT_NE(guard, nullptr);
    const Rect guardBox = guard->getWorldBoundingBox();
    const CardSprites& centre = table().zones().tableCards();
    // Finds a centre card that the guard's picture really overlaps, as the drawing order means
    // nothing for cards that do not touch it.
    const auto covered = std::ranges::find_if(centre, [&](const CardSprite* card) {
        return card->getWorldBoundingBox().intersects(guardBox);
    });
    ASSERT_NE(covered, centre.end()) << "the fan meets the centre cards";
    // Uses the place in the table's list of sprites as the drawing order: the later of two lies on
    // top.
    const auto drawnAt = [this](const Sprite* sprite) {
        const std::vector<Sprite*> drawn = findAll<Sprite>(&table());
        return std::ranges::find(drawn, sprite) - drawn.begin();
    };
    EXPECT_LT(drawnAt(*covered), drawnAt(guard)) << "the fan is drawn over the card";

    slideTo(centerOf(guard));
    release();
    EXPECT_EQ(seat->getGuessRole(), GameRoleGuard);
    wait(0.3F);
    // The same comparison the other way round, with the role's own icon since the fan has closed:
    // the card now comes later and lies over the seat.
    EXPECT_GT(drawnAt(*covered), drawnAt(seat->getRoleInstance())) << "the seats are back under";
    EXPECT_EQ(seat->getParent()->getZOrder(), table_z::kSeats);
}

} // namespace
} // namespace grumbleton

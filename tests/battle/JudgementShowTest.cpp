#include "EventPresenterTest.h"

#include <gmock/gmock.h>

#include <ranges>

#include "battle/panels/HeroBuffNode.h"
#include "battle/table/input/AnswerPrompts.h"

// How the table shows judgements and the delayed cards they are about, while the rules run ahead.

namespace grumbleton {
namespace {

TEST_F(EventPresenterTest, AJudgementIsMarkedByHowTheJudgedSeatFares) {
    struct Case {
        CardId delayed;
        bool takesEffect;
        const char* mark;
    };
    const Case cases[]{
        {kLaxative, true, "effect_no"},
        {kLaxative, false, "effect_yes"},
        {kRoulette, true, "effect_no"},
        {kRoulette, false, "effect_yes"},
        {deckCard(LUCKYLOTTERY), true, "effect_yes"},
    };
    start();
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.delayed << " " << test.takesEffect);
        seat(0).addJudgeCard(detailTypeById(test.delayed), test.delayed, false);
        turnJudgement(table(), 0, test.delayed, kBash);
        settleJudgement(table(), 0, test.delayed, test.takesEffect);
        std::string shown;
        ASSERT_TRUE(waitUntil(
            [&] {
                findIf<CardSprite>([&](const CardSprite& card) {
                    if (const auto* mark = card.getChildByTag<Sprite>(card_tag::kChoiceMark)) {
                        shown = mark->getPictureName();
                    }
                    return !shown.empty();
                });
                return shown.starts_with(test.mark);
            },
            4))
            << shown;
        ASSERT_TRUE(judgementsIdle(4));
        endThePlay();
    }
}

TEST_F(EventPresenterTest, AJudgementCardThatIsTakenOrReplacedIsNeitherLostNorDoubled) {
    start();
    settleJudgement(table(), 1, kLaxative, true);
    turnJudgement(table(), 1, kLaxative, kBash);
    judge(1, kLaxative, kBeer, false);
    ASSERT_TRUE(waitUntil([&] { return isShowing(kBeer); }));
    table().zones().cardFromTableToHeroOrPoint({kBeer}, 0, false, false);

    ASSERT_TRUE(judgementsIdle(10));
    EXPECT_THAT(centre(), ElementsAre(kBash));
    EXPECT_THAT(hand(), ElementsAre(kBeer));
}

TEST_F(EventPresenterTest, ARoulettePassesTheDeadAndThoseWhoHoldOne) {
    start();
    seat(2).addJudgeCard(RUSSIANROULETTE, kSecondRoulette, false);
    events().changePlayerStatus(3, PlayerStatusDead, 0);
    table().judgements().addJudgeCard(1, RUSSIANROULETTE, kRoulette, true);
    table().judgements().disJudge(false, 1, kRoulette);
    wait(2);

    EXPECT_THAT(seat(1).judgeCards(), IsEmpty());
    EXPECT_THAT(seat(4).judgeCards(), ElementsAre(kRoulette));
    EXPECT_EQ(table().seatLayer().getHeros().count(), 4);
}

// The rules pass a roulette on at once; the table shows each pass in turn. A seat that dies
// meanwhile throws the roulette from where the table still shows it, and the passes still to be
// shown find it gone.
TEST_F(EventPresenterTest, ARouletteThrownBeforeItsPassesAreShownLeavesFromWhereItLies) {
    start({.hand = {kBash, kBeer}});
    layAndJudge(2, RUSSIANROULETTE, kRoulette, kBeer, false);
    events().PlayerDisCard(0, {kBash, kRoulette});

    EXPECT_THAT(hand(), ElementsAre(kBeer));
    EXPECT_EQ(seat(0).getCardNumb(), 1);
    EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
    ASSERT_TRUE(judgementsIdle(6));
    for (const int number : {0, 1, 2, 3, 4}) {
        EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
    }
    EXPECT_EQ(std::ranges::count(centre(), kRoulette), 1);
}

// So too for a roulette that a seat takes into its hand from the one that the rules passed it to,
// by a Pickpocket or an enhanced Bluff, before the pass is shown.
TEST_F(EventPresenterTest, ARouletteTakenBeforeItsPassIsShownLeavesFromWhereItLies) {
    start({.hand = {kBeer}});
    layAndJudge(2, RUSSIANROULETTE, kRoulette, kBash, false);
    events().playerPickOneCardOrMore(3, 0, {kRoulette});

    EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
    ASSERT_TRUE(judgementsIdle(6));
    wait(1);
    for (const int number : {0, 1, 2, 3, 4}) {
        EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
    }
    EXPECT_THAT(hand(), testing::UnorderedElementsAre(kBeer, kRoulette));
    EXPECT_EQ(seat(0).getCardNumb(), 2);
}

// The rules pass a roulette to the next seat alive when it is judged. That seat may die before the
// pass is shown, the game ending with it, so that its throw is never told: the roulette goes with
// it, and neither stays where it was judged nor lands on a seat further on.
TEST_F(EventPresenterTest, ARoulettePassedToASeatThatDiesBeforeThePassIsShownGoesWithIt) {
    struct Case {
        int seats;
        int judged;
        int dies;
    };
    for (const auto& [seats, judged, dies] : {Case{5, 2, 3}, Case{2, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << seats << " seats");
        start({.seats = seats});
        layAndJudge(judged, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().changePlayerStatus(dies, PlayerStatusDead, 0);

        ASSERT_TRUE(judgementsShown(6));
        for (int number = 0; number < seats; ++number) {
            EXPECT_THAT(seat(number).judgeCards(), IsEmpty()) << number;
        }
        EXPECT_EQ(std::ranges::count(centre(), kRoulette), 1);
        leaveTable();
    }
}

// The rules pass a roulette over a seat that holds one. That roulette may leave the seat before the
// pass is shown, thrown (as the seat dies, or not) or taken by another: the pass still goes over
// the seat, to the one that the rules chose. So too where the seat's roulette is one that the rules
// passed to it, the table still showing it on the seat before as that pass waits: it lay on the
// seat for the passes settled after its own.
TEST_F(EventPresenterTest, ARoulettePassedOverASeatStillGoesOverItWhenTheSeatsRouletteLeavesFirst) {
    struct Case {
        const char* name;
        bool passedToIt;
        bool thrown;
        bool dies;
    };
    for (const Case& test : {Case{"its own, the seat dies", false, true, true},
                             Case{"its own, taken", false, false, false},
                             Case{"passed to it, thrown", true, true, false},
                             Case{"passed to it, the seat dies", true, true, true},
                             Case{"passed to it, taken", true, false, false}}) {
        SCOPED_TRACE(test.name);
        start();
        if (test.passedToIt) {
            layAndJudge(1, RUSSIANROULETTE, kRoulette, kBeer, false);
            layAndJudge(1, RUSSIANROULETTE, kSecondRoulette, kBeer, false);
            expectPassedOverSeatTwo(kRoulette, kSecondRoulette, test.thrown, test.dies);
        } else {
            seat(2).addJudgeCard(RUSSIANROULETTE, kSecondRoulette, false);
            layAndJudge(1, RUSSIANROULETTE, kRoulette, kBeer, false);
            expectPassedOverSeatTwo(kSecondRoulette, kRoulette, test.thrown, test.dies);
        }
        leaveTable();
    }
}

// A roulette laid on a seat lay there only for the passes settled after it was laid, whether it is
// new to the table or laid again where it was judged before: as it leaves, the passes settled
// before still find the seat free. Here seat 0's roulette went to seat 1, and on from there over
// seat 2, which died meanwhile, to seat 3.
TEST_F(EventPresenterTest, ARouletteLaidOnASeatLayThereOnlyForThePassesSettledAfter) {
    for (const bool laidAgain : {false, true}) {
        SCOPED_TRACE(laidAgain);
        start({.hand = {kSecondRoulette}});
        if (laidAgain) {
            events().PlayerPlayOneCard(0, {kSecondRoulette}, {1}, false);
            judge(1, kSecondRoulette, kBeer, false);
            events().playerPickOneCardOrMore(2, 0, {kSecondRoulette});
        }
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().changePlayerStatus(2, PlayerStatusDead, 0);
        judge(1, kRoulette, kBeer, false);
        events().PlayerPlayOneCard(0, {kSecondRoulette}, {1}, false);
        events().PlayerDisCard(1, {kSecondRoulette});

        ASSERT_TRUE(judgementsShown(12));
        expectJudgeZones({{3, {kRoulette}}}, {{kRoulette, 0}, {kSecondRoulette, 1}});
        leaveTable();
    }
}

// Nor is it there for the passes settled before it was laid, which the table shows after, nor for
// a step settled before that passes the seat's roulette. Here seat 0's roulette went to seat 1, hit
// there or was passed on by an enhanced Hierophant in its turn, and seat 1 then laid another.
TEST_F(EventPresenterTest, ARouletteLaidOnASeatIsNotThereForThePassesSettledBefore) {
    for (const bool hits : {true, false}) {
        SCOPED_TRACE(hits);
        start({.hand = {kSecondRoulette}});
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().phaseChange(1, GamePhaseJudge);
        if (hits) {
            judge(1, kRoulette, kBash, true);
        } else {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);
        }
        events().PlayerPlayOneCard(0, {kSecondRoulette}, {1}, false);

        ASSERT_TRUE(judgementsShown(10));
        expectJudgeZones({{1, {kSecondRoulette}}, {2, hits ? CardIds{} : CardIds{kRoulette}}},
                         {{kRoulette, hits ? 1 : 0}, {kSecondRoulette, 0}});
        leaveTable();
    }
}

// A roulette that the rules take from a seat lay on each seat of its way there for the passes
// settled while it did, whether it came to the seat by a pass still to be shown, of a judgement or
// of a step that the table learns the roulette of only when it is shown. Here seat 1's roulette
// went on to seat 2 once the roulettes of seats 2 and 3 had been thrown, and was thrown from there;
// seat 0's had gone before, over seats 1 to 3, to seat 4.
TEST_F(EventPresenterTest,
       ARouletteTakenFromASeatLayOnEachSeatOfItsWayForThePassesSettledMeanwhile) {
    constexpr CardId kPassed = deckCard(RUSSIANROULETTE, CardSuitHeart);
    constexpr CardId kSecond = deckCard(RUSSIANROULETTE, CardSuitDark, 8);
    constexpr CardId kThird = deckCard(RUSSIANROULETTE, CardSuitDark, 9);
    for (const std::string_view way : kRoulettePasses) {
        SCOPED_TRACE(way);
        start();
        seat(1).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
        seat(2).addJudgeCard(RUSSIANROULETTE, kSecond, false);
        seat(3).addJudgeCard(RUSSIANROULETTE, kThird, false);
        layAndJudge(0, RUSSIANROULETTE, kPassed, kBeer, false);
        events().PlayerDisCard(2, {kSecond});
        events().PlayerDisCard(3, {kThird});
        events().phaseChange(1, GamePhaseJudge);
        passRoulette(1, way, kRoulette);
        events().PlayerDisCard(2, {kRoulette});

        ASSERT_TRUE(judgementsShown(10));
        expectJudgeZones({{4, {kPassed}}}, {{kRoulette, 1}, {kSecond, 1}, {kThird, 1}});
        leaveTable();
    }
}

// A play that finds every living seat holding a roulette lays it on its target still, which then
// holds two. The rules pass a roulette to the first living seat after its own that holds none, and
// when every other seat holds one, to the next living seat all the same while its own still holds
// another; else it stays. Here seat 0 held one, or two, and seat 1 one; seats 2 to 4 are dead.
TEST_F(EventPresenterTest, ARoulettePassedFromASeatThatHoldsTwoGoesOnThoughEverySeatHoldsOne) {
    constexpr CardId kThird = deckCard(RUSSIANROULETTE, CardSuitDark, 9);
    for (const bool holdsTwo : {true, false}) {
        SCOPED_TRACE(holdsTwo);
        start({.seats = 2, .hand = {kSecondRoulette}});
        seat(1).addJudgeCard(RUSSIANROULETTE, kThird, false);
        seat(0).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
        if (holdsTwo) {
            events().PlayerPlayOneCard(0, {kSecondRoulette}, {0}, false);
        }
        judge(0, kRoulette, kBeer, false);

        ASSERT_TRUE(judgementsShown(8));
        if (holdsTwo) {
            expectJudgeZones({{0, {kSecondRoulette}}, {1, {kThird, kRoulette}}}, {});
        } else {
            expectJudgeZones({{0, {kRoulette}}, {1, {kThird}}}, {});
        }
        leaveTable();
    }
}

// So a seat may hold more delayed cards than the three places of its row. It shows them all, whole
// and each in a place of its own, in the order that they came, and its row grows no taller: the
// cards grow smaller instead.
TEST_F(EventPresenterTest, ASeatShowsEveryDelayedCardItHoldsWithinItsRow) {
    constexpr CardId kThird = deckCard(RUSSIANROULETTE, CardSuitDark, 9);
    constexpr CardId kFourth = deckCard(RUSSIANROULETTE, CardSuitClub, 5);
    constexpr CardId kLottery = deckCard(LUCKYLOTTERY);
    for (const int count : {4, 5}) {
        SCOPED_TRACE(count);
        start({.seats = 2, .hand = {kSecondRoulette, kFourth}});
        JudgeQueue& judgements = table().judgements();
        judgements.addJudgeCard(1, RUSSIANROULETTE, kThird, false);
        judgements.addJudgeCard(0, LAXATIVE, kLaxative, false);
        judgements.addJudgeCard(0, LUCKYLOTTERY, kLottery, false);
        judgements.addJudgeCard(0, RUSSIANROULETTE, kRoulette, false);
        CardIds held = {kLaxative, kLottery, kRoulette};
        for (const CardId played : {kSecondRoulette, kFourth}) {
            if (held.count() < count) {
                events().PlayerPlayOneCard(0, {played}, {0}, false);
                held.add(played);
            }
        }
        wait(3);

        EXPECT_EQ(seat(0).judgeCards(), held);
        EXPECT_EQ(shownRow(0), held);
        const HeroBuffNode& row = *seat(0).getHeroBuffNode();
        const float place = Sprite::create("icon_buff_cards_19.png")->getHeight();
        EXPECT_FLOAT_EQ(row.getContentSize().height, 3 * place);
        // Within a hair, for the fractions of a scale.
        const Size size = row.getContentSize();
        const Rect bounds = {-0.01F, -0.01F, size.width + 0.02F, size.height + 0.02F};
        float below = bounds.minY();
        for (const HeroBuffCardInfo& card : row.getBuffList()) {
            const Sprite* const picture = card.getBuffSprite();
            const Rect shown = picture->getBoundingBox();
            EXPECT_TRUE(picture->isVisible()) << card.getCardId();
            EXPECT_TRUE(bounds.contains(shown.origin) &&
                        bounds.contains({shown.maxX(), shown.maxY()}))
                << card.getCardId();
            EXPECT_GE(shown.minY(), below) << card.getCardId();
            below = shown.maxY() - 0.01F;
        }
        leaveTable();
    }
}

// The rules lay a delayed card that comes to its seat again after the seat's others, and judge
// them in that order; so the row shows it. A roulette passed on as every other seat holds one
// comes back to its own seat, and a card judged may be laid on its seat again while the table
// shows it there still, its judgement waiting to be shown.
TEST_F(EventPresenterTest, ADelayedCardThatComesToItsSeatAgainGoesToTheEndOfItsRow) {
    constexpr CardId kThird = deckCard(RUSSIANROULETTE, CardSuitDark, 9);
    struct Case {
        const char* name;
        bool passedBack;
        CardIds before;
        CardIds after;
    };
    for (const Case& test :
         {Case{"passed back", true, {kRoulette, kLaxative}, {kLaxative, kRoulette}},
          Case{"laid again", false, {kLaxative, kRoulette}, {kRoulette, kLaxative}}}) {
        SCOPED_TRACE(test.name);
        start({.seats = test.passedBack ? 2 : 5});
        for (const CardId card : test.before) {
            seat(0).addJudgeCard(detailTypeById(card), card, false);
            seat(0).addJudgeCard(detailTypeById(card), card, false);
        }
        if (test.passedBack) {
            seat(1).addJudgeCard(RUSSIANROULETTE, kThird, false);
            judge(0, kRoulette, kBeer, false);
        } else {
            judge(0, kLaxative, kBeer, true);
            events().PlayerPlayOneCard(2, {kLaxative}, {0}, false);
        }

        ASSERT_TRUE(judgementsShown(8));
        EXPECT_EQ(seat(0).judgeCards(), test.after);
        EXPECT_EQ(shownRow(0), test.after);
        leaveTable();
    }
}

// The rules judge a seat's delayed cards in the order they came to it, and a Bluff or an enhanced
// Hierophant passes on the roulette that is judged. The table shows a roulette passed to a seat
// only as that pass is shown, after one laid there since at once. Here seat 0's roulette went to
// seat 1; seat 1 then laid one on seat 0, and one on itself as every seat held one. Seat 0's hit,
// and in seat 1's judge phase the first one it had went on to seat 0.
TEST_F(EventPresenterTest, ARoulettePassedUnjudgedFromASeatThatHoldsTwoIsTheOneThatCameFirst) {
    constexpr CardId kThird = deckCard(RUSSIANROULETTE, CardSuitDark, 9);
    for (const std::string_view way : kRoulettePasses) {
        SCOPED_TRACE(way);
        start({.seats = 2});
        seat(0).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
        judge(0, kRoulette, kBeer, false);
        events().PlayerPlayOneCard(1, {kThird}, {0}, false);
        events().PlayerPlayOneCard(1, {kSecondRoulette}, {1}, false);
        events().phaseChange(0, GamePhaseJudge);
        judge(0, kThird, kBash, true);
        events().phaseChange(1, GamePhaseJudge);
        passRoulette(1, way, kRoulette);

        ASSERT_TRUE(judgementsShown(12));
        expectJudgeZones({{0, {kRoulette}}, {1, {kSecondRoulette}}}, {{kThird, 1}});
        leaveTable();
    }
}

// An enhanced Hierophant's roulette passes on unjudged in its turn; its other delayed cards stay.
// A roulette that the rules passed to it shows that pass first.
TEST_F(EventPresenterTest, AnEnhancedHierophantPassesOnlyItsRouletteOnceThePassToItIsShown) {
    for (const bool passShownFirst : {true, false}) {
        SCOPED_TRACE(passShownFirst);
        start();
        seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        if (passShownFirst) {
            ASSERT_TRUE(judgementsIdle(6));
        }
        events().phaseChange(1, GamePhaseJudge);
        events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);

        ASSERT_TRUE(judgementsShown(6));
        EXPECT_THAT(seat(0).judgeCards(), IsEmpty());
        EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kLaxative));
        EXPECT_THAT(seat(2).judgeCards(), ElementsAre(kRoulette));
        EXPECT_EQ(std::ranges::count(centre(), kLaxative), 0);
        leaveTable();
    }
}

// A Hierophant also keeps the card turned for a judgement of its own that takes effect, cast just
// as its roulette's pass is: that cast passes nothing. An enhanced one's roulette passes on at its
// own cast, after the laxative judged before it; a plain one's is judged, and thrown as it hits.
TEST_F(EventPresenterTest, AHierophantKeepingAJudgementCardPassesNoRoulette) {
    constexpr CardId kTurned = deckCard(BASH, CardSuitDark);
    for (const bool enhanced : {false, true}) {
        SCOPED_TRACE(enhanced);
        start();
        seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
        seat(1).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
        const auto keepTurned = [&] {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, enhanced);
            table().zones().cardFromTableToHeroOrPoint({kTurned}, 1, false, false);
        };
        events().phaseChange(1, GamePhaseJudge);
        judge(1, kLaxative, kTurned, true);
        keepTurned();
        events().phaseChange(1, GamePhaseJudge);
        if (enhanced) {
            events().PlayerUseSkill(1, SkillHierophant, {}, {1}, true);
        } else {
            judge(1, kRoulette, kTurned, true);
            keepTurned();
        }

        ASSERT_TRUE(judgementsShown(10));
        EXPECT_THAT(seat(1).judgeCards(), IsEmpty());
        EXPECT_EQ(seat(2).judgeCards(), enhanced ? CardIds{kRoulette} : CardIds{});
        EXPECT_EQ(std::ranges::count(centre(), kRoulette), enhanced ? 0 : 1);
        EXPECT_EQ(std::ranges::count(centre(), kLaxative), 1);
        leaveTable();
    }
}

// The rules run ahead of the table, which shows judgements one after another. What they did in
// the meantime must not be undone when a judgement's turn comes: a card turned before a shuffle
// left the pile before it, and a seat whose roulette has passed on may lay another at once.
TEST_F(EventPresenterTest, WhatTheRulesDidWhileAJudgementWaitedStaysWhenItIsShown) {
    start({.hand = {kSecondRoulette}});
    table().zones().setDeckWashNum(10);
    seat(2).addJudgeCard(LAXATIVE, kLaxative, false);
    seat(0).addJudgeCard(RUSSIANROULETTE, kRoulette, false);
    judge(2, kLaxative, kBash, false);
    judge(0, kRoulette, kBeer, false);
    table().zones().setDeckWashNum(30); // Reshuffled without the two turned cards.
    events().PlayerPlayOneCard(0, {kSecondRoulette}, {0}, false);

    ASSERT_TRUE(judgementsShown(8));
    EXPECT_EQ(table().zones().getDeckNumb(), 30);
    EXPECT_THAT(seat(0).judgeCards(), ElementsAre(kSecondRoulette));
    EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kRoulette));
    EXPECT_THAT(seat(2).judgeCards(), IsEmpty());
    EXPECT_THAT(hand(), IsEmpty());
    for (const CardId card : {kRoulette, kSecondRoulette}) {
        const auto shown = findAll<Sprite>(seat(card == kRoulette ? 1 : 0).getHeroBuffNode());
        EXPECT_TRUE(std::ranges::all_of(shown, &Node::isVisible)) << card;
    }
}

// A judged delayed card goes to the discards at once for the rules, and a small draw pile may
// deal it again while the table still shows it on the seat, waiting for the judgement's turn. Its
// throw from the hand is then a throw from the hand, for the local seat and for any other.
TEST_F(EventPresenterTest, ADelayedCardDealtAgainBeforeItsJudgementIsShownLeavesFromTheHand) {
    for (const int owner : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "seat " << owner);
        start({.hand = {kBash}});
        layAndJudge(owner, LAXATIVE, kLaxative, kBeer, true);
        if (owner == 0) {
            events().addSelfCards({kLaxative}, false);
        } else {
            events().addOthCards(1, owner);
        }
        const int held = seat(owner).getCardNumb();
        events().PlayerDisCard(owner, {kLaxative});

        ASSERT_TRUE(judgementsShown(8));
        EXPECT_EQ(seat(owner).getCardNumb(), held - 1);
        EXPECT_THAT(seat(owner).judgeCards(), IsEmpty());
        EXPECT_THAT(hand(), ElementsAre(kBash));
        leaveTable();
    }
}

// So too for a card laid on the same seat again: the judgement's show takes the first one away, not
// the second.
TEST_F(EventPresenterTest, ADelayedCardLaidAgainBeforeItsJudgementIsShownStays) {
    start();
    layAndJudge(0, LAXATIVE, kLaxative, kBeer, true);
    events().PlayerPlayOneCard(2, {kLaxative}, {0}, false);

    ASSERT_TRUE(judgementsShown(8));
    EXPECT_THAT(seat(0).judgeCards(), ElementsAre(kLaxative));
}

TEST_F(EventPresenterTest, OnlyAPlainBluffInTheJudgePhaseDropsADelayedCard) {
    start();
    seat(1).addJudgeCard(LAXATIVE, kLaxative, false);
    const auto bluff = [&](GamePhase phase, bool enhanced) {
        events().phaseChange(1, phase);
        table().prompts().noactivePlayCardByType(1, BLUFF, BluffCauseLaxative, 1);
        events().PlayerPlayOneCard(1, {deckCard(BLUFF)}, {}, enhanced);
        return seat(1).judgeCards().empty();
    };
    EXPECT_FALSE(bluff(GamePhasePlay, false));
    EXPECT_FALSE(bluff(GamePhaseJudge, true));
    EXPECT_TRUE(bluff(GamePhaseJudge, false));
}

// The rules pass a roulette on at once, and the table shows the pass after the judgement before
// it; a card laid on the next seat meanwhile is shown at once, ahead of the roulette. A Bluff in
// that seat's judge phase cancels the card that its prompt named, whatever the table's order, and
// only after the pass has been shown.
TEST_F(EventPresenterTest, ABluffInTheJudgePhaseCancelsTheCardItsPromptNamed) {
    for (const bool passShownFirst : {true, false}) {
        SCOPED_TRACE(passShownFirst);
        start({.hand = {kLaxative}});
        layAndJudge(0, RUSSIANROULETTE, kRoulette, kBeer, false);
        events().PlayerPlayOneCard(0, {kLaxative}, {1}, false);
        if (passShownFirst) {
            ASSERT_TRUE(judgementsIdle(6));
        }
        events().phaseChange(1, GamePhaseJudge);
        table().prompts().noactivePlayCardByType(1, BLUFF, BluffCauseRussianRoulette, 1);
        events().PlayerPlayOneCard(1, {deckCard(BLUFF)}, {}, false);

        ASSERT_TRUE(judgementsShown(6));
        EXPECT_THAT(seat(0).judgeCards(), IsEmpty());
        EXPECT_THAT(seat(1).judgeCards(), ElementsAre(kLaxative));
        EXPECT_THAT(seat(2).judgeCards(), ElementsAre(kRoulette));
        leaveTable();
    }
}

} // namespace
} // namespace grumbleton

#include <tuple>

#include "battle/panels/HeroLayer.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/talk/Message.h"
#include "harness/LongCardNames.h"
#include "harness/StagedTable.h"
#include "support/GameTest.h"
#include "widgets/CardNameFit.h"
#include "widgets/CardSprite.h"
#include "widgets/UIData.h"

// Every name of the hand reads whole on what shows of its card, at every width and in the
// languages of the longest names.

namespace grumbleton {
namespace {

using Case = std::tuple<int, const char*>;

class HandNamesTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    HandNamesTest()
        : GameTest({.width = std::get<0>(GetParam()), .language = std::get<1>(GetParam())}) {}

    const CardSprites& deal(int count, const CardIds& names = kLongCardNames) {
        if (staged_ != nullptr) {
            staged_->removeFromParent();
        }
        CardIds cards;
        for (int index = 0; index < count; ++index) {
            cards.add(names[index]);
        }
        staged_ = StagedTable::show(*this, {.hand = cards});
        wait(1);
        return staged_->table().zones().hand();
    }

    static const engine::Sprite& nameOf(const CardSprite& card) {
        return *static_cast<const engine::Sprite*>(card.getChildByTag(CardSprite::kNameTag));
    }

    /// The box of the card's name on the screen.
    static Rect nameBox(const CardSprite& card) {
        const Rect box = cardNameBox(nameOf(card));
        const Point low = card.convertToWorldSpace(box.origin);
        const Point high = card.convertToWorldSpace({box.maxX(), box.maxY()});
        return {low, Size{high.x - low.x, high.y - low.y}};
    }

    /// No card drawn over another crosses its name, and no name reaches below the window.
    static void expectNamesShow(const CardSprites& hand, const std::string& when) {
        for (const CardSprite* card : hand) {
            const Rect name = nameBox(*card);
            EXPECT_GT(name.size.width, 0);
            EXPECT_GE(name.minY(), 0)
                << cdNameById(card->getCardId()) << " below the window, " << when;
            for (const CardSprite* over : hand) {
                if (over->getZOrder() > card->getZOrder()) {
                    EXPECT_FALSE(name.intersects(over->getWorldBoundingBox()))
                        << cdNameById(card->getCardId()) << " under "
                        << cdNameById(over->getCardId()) << ", " << when;
                }
            }
        }
    }

    StagedTable* staged_ = nullptr;
};

TEST_P(HandNamesTest, NoCardOfTheHandCrossesTheNameOfTheOneBelow) {
    for (int count = 3; count <= static_cast<int>(kLongCardNames.size()); ++count) {
        const CardSprites& hand = deal(count);
        ASSERT_EQ(hand.count(), count);
        expectNamesShow(hand, fmt::format("{} cards at rest", count));
        const engine::Sprite& last = nameOf(*hand.back());
        EXPECT_EQ(last.getScaleX(), 1) << "nothing covers the last card";
        EXPECT_EQ(last.getScaleY(), 1);
    }
    for (const CardIds* names : {&kLongCardNames, &kTwoLineCardNames}) {
        const CardSprites& hand = deal(static_cast<int>(names->size()), *names);
        expectNamesShow(hand, "seven at rest");
        for (int touched = 0; touched < hand.count(); ++touched) {
            press(staged_->gripOf((*names)[touched]));
            wait(0.2F);
            expectNamesShow(hand, fmt::format("card {} touched", touched));
            const CardSprite* top = hand.front();
            for (const CardSprite* card : hand) {
                top = card->getZOrder() > top->getZOrder() ? card : top;
            }
            EXPECT_EQ(nameOf(*top).getScaleX(), 1) << "the touched card lies over its neighbours";
            release();
            wait(0.2F);
        }
    }
}

TEST_P(HandNamesTest, ANameNarrowsBeforeItShrinksAndShowsWholeOnceDragged) {
    const CardSprites& hand = deal(static_cast<int>(kLongCardNames.size()));
    for (const CardSprite* card : hand) {
        const engine::Sprite& name = nameOf(*card);
        EXPECT_LE(name.getScaleX(), name.getScaleY()) << cdNameById(card->getCardId());
        EXPECT_GE(name.getScaleX(), kNarrowestCardName * name.getScaleY() - 1e-4F);
    }
    CardSprite* const first = hand.front();
    press(staged_->gripOf(kLongCardNames.front()));
    wait(0.2F);
    slideTo(winCenter());
    wait(0.2F);
    ASSERT_EQ(first->getTempState(), HandCardOrOther::Dragged);
    EXPECT_EQ(nameOf(*first).getScaleX(), 1);
    EXPECT_EQ(nameOf(*first).getPosition(), CardUIData().name.point);
    release();
}

TEST_P(HandNamesTest, TheNamesOfLiftedCardsKeepClearOfEachOther) {
    deal(static_cast<int>(kLongCardNames.size()));
    staged_->startTurn(0);
    staged_->table().events().phaseChange(0, GamePhaseDiscard);
    staged_->table().prompts().setCanDiscard(0, 5, DiscardReasonPhase);
    for (int index = 0; index < 4; ++index) {
        staged_->drop(kLongCardNames[index]);
    }
    const CardSprites& lifted = staged_->table().zones().temporary();
    ASSERT_EQ(lifted.count(), 4);
    expectNamesShow(lifted, "four lifted");
    expectNamesShow(staged_->table().zones().hand(), "three left in the hand");
}

// Eight cards show less of each than seven, and two names side by side read as one when nothing
// parts them: each stays a clear gap from the next, at rest and round a touched card.
TEST_P(HandNamesTest, NeighbouringNamesOfAFullHandKeepAGapBetweenThem) {
    // Round a touched card the others show less, and a name at its smallest letters may fill
    // what shows of its card: it still keeps off the next.
    constexpr float kGapAtRest = 8;
    constexpr float kGapRoundATouch = 3;
    const CardIds eight{deckCard(DODGE),         deckCard(DODGE, CardSuitHeart, 3),
                        deckCard(ARMWRESTLING),  deckCard(BASH),
                        deckCard(SPLASHASHTRAY), deckCard(PICKPOCKET),
                        deckCard(TOILETPAPER),   deckCard(RAGEBASH)};
    const CardSprites& hand = deal(static_cast<int>(eight.size()), eight);
    const auto expectGaps = [&](float least, const std::string& when) {
        for (int index = 1; index < hand.count(); ++index) {
            EXPECT_GE(nameBox(*hand[index]).minX() - nameBox(*hand[index - 1]).maxX(), least)
                << cdNameById(hand[index - 1]->getCardId()) << " and "
                << cdNameById(hand[index]->getCardId()) << ", " << when;
        }
    };
    expectNamesShow(hand, "eight at rest");
    expectGaps(kGapAtRest, "eight at rest");
    for (int touched = 0; touched < hand.count(); ++touched) {
        press(staged_->gripOf(eight[touched]));
        wait(0.2F);
        expectNamesShow(hand, fmt::format("card {} touched", touched));
        expectGaps(kGapRoundATouch, fmt::format("card {} touched", touched));
        release();
        wait(0.2F);
    }
}

// A touched card stands on the hand's row, as every card of the fan does, and there its name on
// one line stays on the screen below the art: the card's top stays under the running time bar of
// the local seat and under the prompt, Lotteria fortunata among them. Only names too long for one
// line even with narrower letters take two; their card rises as far as keeps them on the screen,
// over the bar.
TEST_P(HandNamesTest, ATouchedCardLeavesTheTimeBarAndThePromptInSightUnlessItsNameTakesTwoLines) {
    const std::string language = std::get<1>(GetParam());
    // Просроченный маскировщик: no shorter Russian keeps the card's sense.
    const bool cloakTakesTwoLines = language == "ru";
    const CardSprites& hand = deal(static_cast<int>(kTwoLineCardNames.size()), kTwoLineCardNames);
    staged_->startTurn(0);
    wait(1);
    const TipMessage* prompt = find<TipMessage>();
    ASSERT_NE(prompt, nullptr);
    const auto* bar = find<ProgressTimer>(staged_->table().heroBySeat(0)->getProgressLayer());
    ASSERT_NE(bar, nullptr);
    for (int touched = 0; touched < hand.count(); ++touched) {
        press(staged_->gripOf(kTwoLineCardNames[touched]));
        wait(0.2F);
        const CardSprite& card = *staged_->table().zones().getFocus();
        EXPECT_GE(nameBox(card).minY(), 0);
        if (!cloakTakesTwoLines || card.getCardId() != deckCard(EXPIREDCLOAKINGDEVICE)) {
            EXPECT_EQ(card.getPositionY(), 85) << cdNameById(card.getCardId());
            EXPECT_LE(card.getWorldBoundingBox().maxY(), bar->getWorldBoundingBox().minY())
                << cdNameById(card.getCardId()) << " over the time bar";
            EXPECT_LE(card.getWorldBoundingBox().maxY(), prompt->textBox().minY())
                << cdNameById(card.getCardId()) << " over the prompt";
        }
        release();
        wait(0.2F);
    }
}

INSTANTIATE_TEST_SUITE_P(WidthsAndLanguages, HandNamesTest,
                         testing::Combine(testing::Values(1024, 1366, 1792),
                                          testing::Values("en", "de", "es", "fra", "it", "ned",
                                                          "ru", "ch")));

} // namespace
} // namespace grumbleton

/*
 * Stages a battle table in windows of several widths, drives it to a given moment, then compares
 * the world-space boxes of what is drawn. Staging goes through one helper that stores the current
 * table in the fixture, so a test that stages several in a loop removes each before the next.
 * Animations have to settle before a box is measured, which is why the tests wait between an event
 * and its checks. A second suite holds the width at 1024 and varies the language, measuring the
 * letters on the answer buttons instead.
 */
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "battle/table/talk/BattleWords.h"
#include "battle/table/talk/Message.h"
#include "battle/table/talk/SpeechBubble.h"
#include "engine/motion/Armature.h"
#include "engine/render/Damage.h"
#include "engine/render/Renderer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "harness/StagedEvents.h"
#include "harness/StagedTable.h"
#include "support/GameTest.h"
#include "widgets/CardSprite.h"

// What stands near the bottom of the table stays readable at every width from 4:3 to 21:9.

namespace grumbleton {
namespace {

// Four different kinds, so that a card's id alone tells which one to grip.
const CardIds kHand{deckCard(BASH), deckCard(ARMWRESTLING), deckCard(BEER), deckCard(PICKPOCKET)};

// The parameter is the window's width in points.
class TableFitTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    TableFitTest() : GameTest({.width = GetParam()}) {}

    // Overwrites whatever hand the staging carries with kHand, so that layouts differ only in
    // seats, mode and game type. The stored pointer is replaced without removing the table before
    // it.
    GameLayer& open(Staging staging) {
        staging.hand = kHand;
        staged_ = StagedTable::show(*this, staging);
        return staged_->table();
    }

    // Set by open(). A test that removes the table from its parent calls open() again before using
    // this pointer.
    StagedTable* staged_ = nullptr;
};

TEST_P(TableFitTest, EveryCardOfAFannedHandShowsItsName) {
    GameLayer& table = open({});
    // Each card is held in turn, because holding one may move the others: the whole hand is
    // measured again for every card touched.
    for (int touched = 0; touched < static_cast<int>(kHand.size()); ++touched) {
        press(staged_->gripOf(kHand[touched]));
        wait(0.2F);
        for (const CardSprite* card : table.zones().hand()) {
            // The foot of the name is the world height of the card's half-height point, less the
            // name's depth below it. The depth is in the card's own units and so needs the card's
            // scale, which the converted point already includes. A midpoint at 60 with scale 0.5
            // and depth 100 gives 10, still on the screen; a midpoint at 40 would give -10 and
            // fail.
            const float nameFoot = card->convertToWorldSpace({0, card->getHeight() / 2}).y -
                                   card->getScaleY() * card->nameDepth();
            EXPECT_GE(nameFoot, 0)
                << cdNameById(card->getCardId()) << " with card " << touched << " touched";
        }
        // The finger is lifted and the hand given time to settle, so that the next card is gripped
        // from the resting layout.
        release();
        wait(0.2F);
    }
}

TEST_P(TableFitTest, TheExchangeConfirmLeavesTheLocalNameReadable) {
    GameLayer& table = open({});
    table.opening().receveInitCardToPlayer(kHand);
    wait(1);
    const ClickableButtonSprite* confirm = table.buttons().confirmButton();
    // Shows that the exchange has really been offered. Without it the overlap check could pass on
    // a button that is not in use.
    ASSERT_TRUE(confirm->getIsCanTouch());
    EXPECT_FALSE(confirm->getWorldBoundingBox().intersects(
        table.localPanel().getNameBarInstance()->getWorldBoundingBox()));
    // From this width on the place is fixed relative to the middle: x is 683 + 420 = 1103 at 1366
    // and 896 + 420 = 1316 at 1792. Narrower windows are held only to the rule that the name stays
    // clear.
    if (GetParam() >= 1366) {
        EXPECT_EQ(confirm->getPosition(), Point(winWidth() / 2 + 420, 230))
            << "where there is room";
    }
}

TEST_P(TableFitTest, TheTutorialAsksForATouchAboveThePromptAndTheHand) {
    GameLayer& table = open({.seats = 3, .gameType = GameType::Story});
    // The turn puts up the prompt that the tutorial's request is measured against.
    staged_->startTurn(0);
    table.tutorial().naviDialogue(*makeDialogue("Mind your health."), 0);
    wait(1);
    const Node* ask = findByText("Touch the screen to continue");
    ASSERT_NE(ask, nullptr);
    const Rect askBox = ask->getWorldBoundingBox();
    const Node* prompt = table.texts().tipBox();
    ASSERT_NE(prompt, nullptr);
    // The prompt's position counts as its lower edge, so position plus height is its top. The
    // request has to start strictly above that.
    EXPECT_GT(askBox.minY(), prompt->getPositionY() + table.texts().tipHeight());
    for (const CardSprite* card : table.zones().hand()) {
        EXPECT_FALSE(askBox.intersects(card->getWorldBoundingBox()));
    }
    EXPECT_FALSE(askBox.intersects(findByText("Mind your health.")->getWorldBoundingBox()));
}

// The lessons ask to hold the portrait, the skill button and the rage icon, near the window's
// edges: the timer that says "hold" is seen whole, where the finger may come from beyond them.
TEST_P(TableFitTest, TheTimerThatAsksToHoldIsDrawnWhollyOnTheScreen) {
    GameLayer& table = open({.seats = 3, .gameType = GameType::Story});
    staged_->startTurn(0);
    const Rect window{0, 0, winWidth(), winHeight()};
    // Each gesture is shown, measured and closed within its own pass.
    for (const int gesture : {100001, 100012, 100014}) {
        const auto dialogue = makeDialogue("Hold it.");
        dialogue->setGestureType(gesture);
        table.tutorial().naviDialogue(*dialogue, 1);
        wait(0.5F);
        Armature* mark = findIf<Armature>(
            [](const Armature& each) { return each.getName() == "ui_game_tutorial_longpress"; });
        ASSERT_NE(mark, nullptr) << gesture;
        DrawnPieces pieces;
        // The armature is drawn a second time into a renderer that only serves to note pieces.
        // Starting from the parent's world transform puts the noted areas in window coordinates,
        // and the flush comes before the pieces are read so that none is still held back in a
        // batch.
        Renderer noting;
        noting.notePieces(&pieces);
        mark->visit(noting, mark->getParent()->getNodeToWorldTransform());
        noting.flush();
        int timers = 0;
        for (const DrawnPieces::Piece& piece : pieces.pieces()) {
            // Only the timer has to fit. Other bones, such as the finger's, are passed over
            // because they may reach past the window.
            if (!mark->getTrackBone(piece.detail).ends_with("tutorial_hold.png")) {
                continue;
            }
            ++timers;
            // Testing two opposite corners proves that the whole piece is inside; an intersection
            // test would also accept a piece that is cut off.
            EXPECT_TRUE(window.contains({piece.area.minX(), piece.area.minY()}) &&
                        window.contains({piece.area.maxX(), piece.area.maxY()}))
                << gesture << ": a piece from " << piece.area.minX() << ", " << piece.area.minY()
                << " to " << piece.area.maxX() << ", " << piece.area.maxY();
        }
        // Guards the loop above: with no timer found it would have checked nothing and passed.
        EXPECT_EQ(timers, 1) << gesture;
        // The mark is looked up by name in the next pass, so this one has to be gone by then.
        table.tutorial().closeNaviLog();
        wait(0.2F);
    }
}

TEST_P(TableFitTest, TheSeatAcrossTalksClearOfTheCornerAndTheOtherSeats) {
    GameLayer& table = open({.seats = 4, .gameType = GameType::Story});
    staged_->startTurn(0);
    // Stays -1 if no seat stands in the middle, which the assertion after the loop turns into a
    // failure.
    int across = -1;
    for (int seat = 1; seat < 4; ++seat) {
        // A tolerance of one point allows for rounding: at width 1024 a seat at 511.5 still counts
        // as standing at 512.
        if (std::abs(table.heroBySeat(seat)->getPositionX() - winWidth() / 2) < 1) {
            across = seat;
        }
    }
    ASSERT_NE(across, -1);
    const std::string line = "Do fight back. Drag a Bash to the middle of the table.";
    table.tutorial().naviDialogue(*makeDialogue(line), across);
    wait(1);
    const std::vector<SpeechBubble*> bubbles = findAll<SpeechBubble>();
    ASSERT_EQ(bubbles.size(), 1U);
    const Rect box = bubbles.front()->getWorldBoundingBox();
    const Rect deck = table.zones().deckBox();
    // An empty deck box would make the overlap check below pass without proving anything.
    ASSERT_GT(deck.size.width, 0);
    EXPECT_FALSE(box.intersects(deck)) << "the draw pile";
    // Right of the draw pile, the task's box and its flag button reach 150 points down.
    EXPECT_TRUE(box.maxX() < deck.minX() || box.maxY() < winHeight() - 150)
        << "the task's box right of the draw pile";
    // Cutting the bubble to the window gives back the same box only if no part of it lies outside.
    EXPECT_EQ(box.intersection(Rect{Point{}, Size{winWidth(), winHeight()}}), box);
    const float seatHeight = table.heroBySeat(across)->getPositionY();
    EXPECT_GT(box.maxY(), seatHeight) << "beside the seat, not down in the table's middle";
    EXPECT_FALSE(
        box.intersects(findByPicture("ui_button_systemmenu_open_b.png")->getWorldBoundingBox()))
        << "the menu's button";
    for (const HeroLayer* panel : table.panels()) {
        EXPECT_FALSE(box.intersects(panel->getNameBarInstance()->getWorldBoundingBox()))
            << "the name of seat " << panel->getSeat();
    }
}

TEST_P(TableFitTest, AJudgementAskedAboutKeepsItsPicturesOffTheSeatsAndThePrompt) {
    const CardId kLaxative = deckCard(LAXATIVE);
    // The judged seat decides where the pictures appear, so the table is staged afresh for each.
    for (const std::uint8_t judged : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "seat " << int{judged} << " judged");
        GameLayer& table = open({});
        // The order matters: the card has to lie before the seat before the judge phase begins,
        // and the drawn card is turned over before the skill is asked about. The pictures and the
        // prompt are then on the screen together.
        table.judgements().addJudgeCard(judged, LAXATIVE, kLaxative, false);
        wait(3);
        table.events().phaseChange(judged, GamePhaseJudge);
        turnJudgement(table, judged, kLaxative, deckCard(DODGE, CardSuitDiamond, 9));
        wait(1.2F);
        table.prompts().askUseAbilityeEvent(0, SkillDeceiver);
        wait(2);
        const Node* prompt = table.texts().tipBox();
        ASSERT_NE(prompt, nullptr);
        std::vector<const Sprite*> captions;
        for (const Sprite* sprite : findAll<Sprite>()) {
            const std::string name = sprite->getPictureName();
            // The judgement's pictures are recognised by their file names, as no node is offered
            // for them.
            if (name.starts_with("judge_animation_icon") || name.ends_with("_cardsmall.png")) {
                captions.push_back(sprite);
            }
        }
        // One picture for each of the two name patterns is expected. A smaller number would leave
        // the checks below with less to measure.
        ASSERT_EQ(captions.size(), 2U);
        for (const Sprite* caption : captions) {
            const Rect box = caption->getWorldBoundingBox();
            EXPECT_LT(box.maxY(), winHeight());
            EXPECT_GT(box.minY(), prompt->getPositionY() + table.texts().tipHeight());
            for (const HeroLayer* panel : table.panels()) {
                for (const Node* part :
                     {panel->getCardNumbInstance(), panel->getNameBarInstance()}) {
                    EXPECT_FALSE(box.intersects(part->getWorldBoundingBox()))
                        << caption->getPictureName() << " over seat " << panel->getSeat();
                }
            }
        }
        // The sprites are searched for across the scene, so a table left behind would add its own
        // pictures to the next seat's count.
        staged_->removeFromParent();
    }
}

// A box that a finger holds open lies over seats at every width; the whole table is shaded under
// it, so that a seat's pieces under its edge read as lying behind it.
TEST_P(TableFitTest, ABoxHeldOpenShadesTheWholeTableUnderIt) {
    GameLayer& table = open({});
    staged_->startTurn(0);
    HeroLayer* const right = table.heroBySeat(1);
    right->setEquipment(CardSubTypeWeapon, deckCard(BARSTOOL));
    // Returns the first nine-slice child, which serves as the box's frame, or null if the node has
    // none.
    const auto frameOf = [](const Node* box) -> const Node* {
        for (const Node* child : box->getChildren()) {
            if (dynamic_cast<const NineSliceSprite*>(child) != nullptr) {
                return child;
            }
        }
        return nullptr;
    };
    // Looks for a visible colour layer whose parent also holds a frame. Shade and frame are then
    // siblings, which is what makes their z orders comparable. A failed assertion leaves only this
    // lambda, and the test carries on with its next step.
    const auto expectShaded = [&](const char* what) {
        const ColorLayer* shade = findIf<ColorLayer>([&](const ColorLayer& layer) {
            return layer.getOpacity() > 0 && layer.getParent() != nullptr &&
                   frameOf(layer.getParent()) != nullptr;
        });
        ASSERT_NE(shade, nullptr) << what;
        // Equality, not mere containment: the shade covers the window from corner to corner and no
        // more.
        EXPECT_EQ(shade->getWorldBoundingBox(), Rect(Point{}, Size{winWidth(), winHeight()}))
            << what;
        EXPECT_LT(shade->getZOrder(), frameOf(shade->getParent())->getZOrder()) << what;
    };
    press(staged_->gripOf(kHand.front()));
    wait(1.5F);
    expectShaded("a card's description");
    release();
    wait(0.5F);
    EXPECT_EQ(findIf<ColorLayer>([](const ColorLayer& layer) { return layer.getOpacity() > 0; }),
              nullptr)
        << "the shade goes with the box";
    // The tip is opened and closed by direct calls, so the shade has to be there at once, without
    // a wait.
    table.tips().equipTouchBegan(right);
    expectShaded("a seat's equipment");
    table.tips().equipTouchEnd(right);
}

// In a duel the columns of heroes stand beside the table: the buttons keep clear of the heroes
// and of the marks of those fallen, with the fighting hero enlarged.
TEST_P(TableFitTest, TheAnswerButtonsKeepClearOfTheDuelColumns) {
    GameLayer& table = open({.seats = 2, .mode = ModeType::OneVersusOneLocal});
    std::vector<Rect> columnParts;
    for (const bool ownSide : {true, false}) {
        // The columns are added by hand, one for each side, to stand where a duel shows them.
        HeroSelectedList* const column = addNode(&table, HeroSelectedList::create(ownSide), {});
        column->showHero(1);
        // Enlarging comes before the boxes are taken, so that the buttons are compared with the
        // hero at its full size.
        column->setBigger(1);
        // The children are measured one by one, since the column's own box need not match what it
        // draws.
        for (const Node* part : column->getChildren()) {
            columnParts.push_back(part->getWorldBoundingBox());
        }
    }
    AnswerButtons& buttons = table.buttons();
    for (const ClickableButtonSprite* button :
         {buttons.confirmButton(), buttons.cancelButton(), buttons.discardButton()}) {
        for (const Rect& part : columnParts) {
            EXPECT_FALSE(button->getWorldBoundingBox().intersects(part))
                << button->getPosition().x << " against a column part at " << part.origin.x;
        }
    }
    // With room to spare the place follows from the width alone: 30 + 273.2 = 303.2 at 1366 and 30
    // + 358.4 = 388.4 at 1792.
    if (GetParam() >= 1366) {
        EXPECT_EQ(buttons.discardButton()->getPositionX(), 30 + 0.2F * winWidth())
            << "where there is room";
    }
}

// The prompt stands between the answer buttons, at the height of their middles: its words end
// before them in every layout, the duel's inward buttons too.
TEST_P(TableFitTest, ThePromptsWordsEndBeforeTheAnswerButtons) {
    // These cover a duel, a team battle, a middling table and a full one, since seats and mode may
    // both move the buttons.
    const std::vector<Staging> layouts{
        {.seats = 2, .mode = ModeType::OneVersusOneLocal},
        {.seats = 6, .mode = ModeType::ThreeVersusThree, .gameType = GameType::Asynchronous3V3},
        {.seats = 5},
        {.seats = 8, .mode = ModeType::FullTable},
    };
    for (const Staging& layout : layouts) {
        SCOPED_TRACE(testing::Message() << layout.seats << " seats");
        GameLayer& table = open(layout);
        table.buttons().setCancelBtnEnable(true);
        // A count and a two-word card name fill the sentence, to make the words run wide.
        table.texts().tipMsg("TM_ASK_DODGE", {{"number1", "2"}, {"card1", "Senior Dodges"}});
        const auto* prompt = find<TipMessage>();
        ASSERT_NE(prompt, nullptr);
        // The words' own extent is compared, not the prompt's box, which may be wider than its
        // text.
        const Rect words = prompt->textBox();
        std::vector<const Node*> buttons{table.buttons().confirmButton(),
                                         table.buttons().cancelButton(),
                                         table.buttons().discardButton()};
        for (const Sprite* sprite : findAll<Sprite>()) {
            if (sprite->getPictureName() == "gameui_button_3bg.png") {
                buttons.push_back(sprite);
            }
        }
        // The three answer buttons and three sprites with the picture above; any other number
        // means that the search missed or doubled something.
        ASSERT_EQ(buttons.size(), 6U);
        for (const Node* button : buttons) {
            const Rect box = button->getWorldBoundingBox();
            EXPECT_FALSE(words.intersects(box))
                << "words " << words.minX() << " to " << words.maxX() << ", a button " << box.minX()
                << " to " << box.maxX();
        }
        staged_->removeFromParent();
    }
}

// A hero falls while a card's description is held open: the duel's next hero choice covers the
// hand, and the description goes with the finger's hold on the card.
TEST_P(TableFitTest, TheNextHeroChoiceOfADuelClosesAHeldCardsDescription) {
    GameLayer& table = open({.seats = 2, .mode = ModeType::OneVersusOneLocal});
    staged_->startTurn(0);
    press(staged_->gripOf(kHand.front()));
    wait(1.5F);
    // Makes sure a description is open, so that the check after the hero choice proves a change.
    ASSERT_TRUE(table.tips().isDescribingCard());
    table.opening().displayHeroSelectInterface({{2, true}, {4, true}}, GameType::PracticeDojo);
    // There is no wait before this, so the choice itself has to close the description, not a later
    // frame.
    EXPECT_FALSE(table.tips().isDescribingCard());
    release();
    wait(0.5F);
    EXPECT_FALSE(table.tips().isDescribingCard()) << "lifting the finger opens nothing";
}

// At a height of 768 these widths are 4:3, 16:10, 16:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(Widths, TableFitTest, testing::Values(1024, 1229, 1366, 1792));

// The answer buttons' words stay on the button's face, the red, green or amber inside the gold
// rim, which with the picture's clear edge takes a twelfth of its width on either side. A long
// wording is set in narrower letters first and only then smaller, never much smaller. The words
// are measured by their letters, outline and all, on the buttons turned on: a label's own box is
// as wide as the room it was given to wrap in, which may reach past the face.
class AnswerLabelTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Only the language varies; the width stays at the narrowest of those tested above.
    AnswerLabelTest() : GameTest({.width = 1024, .language = GetParam()}) {}
};

TEST_P(AnswerLabelTest, TheLabelsKeepTheirSizeOnTheButtonsFace) {
    GameLayer& table = StagedTable::show(*this, {.hand = kHand})->table();
    AnswerButtons& buttons = table.buttons();
    // Confirm and cancel are turned on first and discard in a second step, so that each of the
    // three has been on before its words are measured.
    buttons.setSwitches({.confirm = true, .cancel = true});
    wait(1);
    buttons.setSwitches({.discard = true});
    wait(1);
    for (const ClickableButtonSprite* button :
         {buttons.confirmButton(), buttons.cancelButton(), buttons.discardButton()}) {
        // Ends as the last child label that has text; empty labels and other children are skipped.
        const LabelBMFont* label = nullptr;
        for (const Node* child : button->getChildren()) {
            const auto* words = dynamic_cast<const LabelBMFont*>(child);
            if (words != nullptr && !words->getString().empty()) {
                label = words;
            }
        }
        ASSERT_NE(label, nullptr);
        // The floor is six tenths of the reference line height: a reference of 50 points allows
        // letters down to 30.
        EXPECT_GE(label->getDrawnSize().height, 0.6F * lineHeight(label->getFntFile(), 1.8F))
            << label->getString();
        const Rect picture = button->getWorldBoundingBox();
        // A picture 240 points wide gives a rim of 20 on each side, leaving 200 for the words.
        const float rim = picture.size.width / 12;
        const Rect words = lettersOf(*label);
        EXPECT_GE(words.minX(), picture.minX() + rim) << label->getString();
        EXPECT_LE(words.maxX(), picture.maxX() - rim) << label->getString();
        EXPECT_GE(words.minY(), picture.minY()) << label->getString();
        EXPECT_LE(words.maxY(), picture.maxY()) << label->getString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AnswerLabelTest,
                         testing::Values("en", "ch", "fra", "it", "de", "es", "ned", "ru"));

} // namespace
} // namespace grumbleton

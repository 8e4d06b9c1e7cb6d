/*
 * Checks what a battle says to the player: prompts, event lines, banners, the history, chat and
 * speech bubbles. Most tests stage a table, feed it events as the game or the server would, let
 * time pass and then search the scene for texts or compare boxes on the screen. What the player
 * sends back is read from the staged table as short answers such as "say #1". Because lines and
 * bubbles vanish by themselves, tests that repeat a case wait long enough for the earlier ones to
 * go before they count again.
 */
#include "base/ResourceMisses.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/HeroInterface.h"
#include "battle/table/TableTags.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/BattleTexts.h"
#include "battle/table/talk/EmojiPicker.h"
#include "battle/table/talk/HistoryPanel.h"
#include "battle/table/talk/SpeechBubble.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/TextTables.h"
#include "foundation/labels/ColorLabelBMFont.h"
#include "harness/StagedTable.h"
#include "support/GameTest.h"
#include "widgets/SkinPictures.h"
#include "widgets/chat/GameChatLayer.h"
#include "widgets/chat/GameChatMessageSprite.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

class BattleTalk : public GameTest {
protected:
    // Shows a new table with a single Beer in the hand and remembers it for the later calls. A
    // test that needs other seats or another hand calls StagedTable::show itself.
    GameLayer& stage(GameType type = GameType::PracticeDojo) {
        staged_ = StagedTable::show(*this, {.gameType = type, .hand = {deckCard(BEER)}});
        return staged_->table();
    }

    // Does not own the table, which is part of the scene: once the table is removed from its
    // parent, the pointer must not be used until a new table is staged.
    StagedTable* staged_ = nullptr;
};

TEST_F(BattleTalk, KeywordsAreReplacedOnceEachInByteOrder) {
    // The second "player1" stays, as one keyword replaces one occurrence, and "role1", which the
    // text lacks, changes nothing.
    EXPECT_EQ(getStringAsFormatAndKeyWord("player1 hits player1 for number1 card1",
                                          {{"player1", "A"}, {"number1", "2"}, {"role1", "X"}}),
              "A hits player1 for 2 card1");
    // In byte order "number1" comes before "suit_number1" and is also contained in it. The single
    // replacement is used up on the first word, which leaves the longer keyword whole for its own
    // turn.
    EXPECT_EQ(getStringAsFormatAndKeyWord("number1 suit_number1",
                                          {{"suit_number1", "S"}, {"number1", "N"}}),
              "N S");
    // An unknown key comes back as the text itself and is recorded as a miss.
    EXPECT_EQ(getStringAsTypeAndKeyWord("TM_NOTHING"), "TM_NOTHING");
    EXPECT_THAT(takeResourceMisses(), ElementsAre("battle message TM_NOTHING"));
}

TEST_F(BattleTalk, NamesFollowTheCardAndAreEmptyOutOfRange) {
    // Point 12 is shown as Q, and suit and point each get a colour tag of their own.
    EXPECT_EQ(getColorStringForSuitNumber(deckCard(BASH, CardSuitHeart, 12)),
              R"(<c value = "ff6048">Heart </c><c value = "ff6048">Q</c>)");
    EXPECT_EQ(cdPointStrById(deckCard(BASH, CardSuitClub, 1)), "1");
    EXPECT_EQ(cdNameById(deckCard(BEER)), "Beer");
    // These points lie outside 1 to 13 and give the Beer its other name.
    for (const int specialPoint : {0, 14, 15}) {
        EXPECT_EQ(cdNameById(deckCard(BEER, CardSuitHeart, specialPoint)), "Hip Flask");
    }
    EXPECT_EQ(bluffCauseCardTipMessageAdd(BluffCauseRussianRoulette), "Russian Roulette");
    // 12 is the last cause with a name; 13, just below, gives an empty text like the other values
    // out of range.
    EXPECT_EQ(bluffCauseCardTipMessageAdd(BluffCause{12}), skNameById(SkillSeaforiumCharge));
    EXPECT_THAT((std::array{bluffCauseCardTipMessageAdd(BluffCause{13}), roleNameByTp(GameRoleNone),
                            cdTypeStrByTp(CRUISER), cdNameByTp(ANYCARD), heroNameById(777)}),
                testing::Each(""));
}

TEST_F(BattleTalk, NoSkillPromptLeavesAKeywordShowing) {
    GameLayer& table = stage();
    int prompts = 0;
    for (std::uint16_t skill = 0; skill < kSkillCount; ++skill) {
        // Without this, a prompt left by one skill would be counted again for a following skill
        // that shows none.
        table.texts().del_TipMsg();
        table.texts().onSkMsg(static_cast<SkillIDS>(skill));
        if (Node* box = table.texts().tipBox()) {
            ++prompts;
            // A letter followed by 1 to 4, as in "card1", is the mark of a keyword that was not
            // replaced.
            EXPECT_THAT(visibleTexts(box), ElementsAre(Not(testing::ContainsRegex("[a-z][1-4]"))));
        }
    }
    // The exact number keeps the loop from passing merely because no prompt appeared.
    EXPECT_EQ(prompts, 28);
}

TEST_F(BattleTalk, ThereIsOnePromptAndAPendingOneWaits) {
    BattleTexts& texts = stage().texts();
    texts.tipMsg("TM_ROBED");
    // The second prompt takes the place of the first, while the pending one is only stored until
    // an animation ends.
    texts.tipMsg("TM_ASK_EQUIP", {{"card1", "Tray"}});
    texts.setPendingTip({"TM_POOLCUE", {}});
    ASSERT_EQ(findAll<TipMessage>().size(), 1U);
    EXPECT_NE(findByText("Use your Tray?"), nullptr);

    texts.processAnimationOver();
    EXPECT_EQ(findByText("Use your Tray?"), nullptr);
    texts.del_TipMsg();
    // The pending prompt was used up by the first call, so after its removal a second call must
    // not bring it back. The key of the last prompt is still remembered.
    texts.processAnimationOver();
    EXPECT_EQ(find<TipMessage>(), nullptr);
    EXPECT_EQ(texts.lastTip().key, "TM_POOLCUE");
}

TEST_F(BattleTalk, TheEndOfTheGameTakesThePromptAndItsCountdownAway) {
    GameLayer& table = stage();
    staged_->startTurn(0);
    Node* const countdown = table.localPanel().getProgressLayer();
    ASSERT_NE(find<TipMessage>(), nullptr);
    ASSERT_NE(find<ProgressTimer>(countdown), nullptr);
    // A pending prompt could still come up after the end. Hiding the answer bar has to drop it as
    // well, or the next call would show it.
    table.texts().setPendingTip({"TM_POOLCUE", {}});

    table.hideAnswerBar();
    table.texts().processAnimationOver();
    wait(1);
    EXPECT_EQ(find<TipMessage>(), nullptr);
    EXPECT_EQ(find<ProgressTimer>(countdown), nullptr);
}

TEST_F(BattleTalk, TheCountdownsBackingIsOnlyAsTallAsThePrompt) {
    GameLayer& table = stage();
    staged_->startTurn(1);
    table.events().phaseChange(0, GamePhaseInactive); // asked to answer, the question not yet in
    // Looked up anew at each call, so the checks do not depend on the backing staying the same
    // node.
    const auto backing = [&] {
        return table.localPanel().getProgressLayer()->getChildByTag(HeroLayer::kTextBackingTag);
    };
    ASSERT_NE(backing(), nullptr);
    EXPECT_EQ(backing()->getScaleY(), 0) << "no empty band under the countdown";
    table.texts().tipMsg("TM_ROBED");
    EXPECT_GT(backing()->getScaleY(), 0);
    table.texts().del_TipMsg();
    EXPECT_EQ(backing()->getScaleY(), 0);
}

TEST_F(BattleTalk, EventLinesRiseAndFadeAndBannersStack) {
    BattleTexts& texts = stage().texts();
    // The constant line does not fade: it is the one still standing after the other two have gone,
    // until it is deleted.
    texts.showMessage(MessageType::ConstantEvent, "PM_SB__DOING", {});
    texts.evtMsg("EM_WAITING_OTH_CHOICE_HERO");
    texts.evtMsg("EM_WAITING_SB__CHOICE_RAGE");
    wait(4);
    const std::vector<EventMessage*> lines = findAll<EventMessage>();
    ASSERT_EQ(lines.size(), 3U);
    // Each newer line lifts the earlier ones by a row of 54 points, so the oldest stands two rows
    // above the newest.
    EXPECT_NEAR(lines[0]->getPositionY() - lines[2]->getPositionY(), 2 * 54, 0.1);
    wait(0.4F);
    EXPECT_EQ(findAll<EventMessage>().size(), 1U);
    texts.delConstEvtMsg();

    // A line fades too slowly to change from one frame to the next: its words and parchment take
    // each step together and hold it for two frames, and it still goes 0.9 s after it starts.
    texts.evtMsg("EM_WAITING_OTH_CHOICE_HERO");
    // The wait ends about where the fade begins: 3.3 s and 0.9 s make 4.2 s, which agrees with the
    // lines above being there after 4 s and gone after 4.4 s.
    wait(3.3F);
    const std::vector<Node*> parts = find<EventMessage>()->getChildren();
    ASSERT_EQ(parts.size(), 2U);
    std::vector<int> fade;
    // The message is looked up before its parts are read, because the pointers to them are valid
    // only as long as it exists.
    while (find<EventMessage>() != nullptr) {
        EXPECT_EQ(parts[0]->getOpacity(), parts[1]->getOpacity());
        fade.push_back(parts[0]->getOpacity());
        step();
    }
    EXPECT_NEAR(static_cast<double>(fade.size()), 0.9 / kFrameSeconds, 2);
    // An opacity held for two frames equals that of at least one neighbour. The first and last
    // frames are left out, as they lack a neighbour on one side.
    for (std::size_t frame = 1; frame + 1 < fade.size(); ++frame) {
        EXPECT_TRUE(fade[frame - 1] == fade[frame] || fade[frame] == fade[frame + 1]) << frame;
    }
    // The last step is below 25 of 255, so the line does not visibly jump when it is removed.
    EXPECT_LT(fade.back(), 255 / 10);
    EXPECT_EQ(find<EventMessage>(), nullptr);

    texts.PcsMsg("PM_SB__USE_AOE");
    texts.PcsMsg("PM_SB__DYING");
    // The later banner is shown first and hides the earlier one. Removing it brings the area
    // card's banner back, so there is one on the screen each time.
    for (const auto kind : {ProcessMessage::Kind::Dying, ProcessMessage::Kind::AreaCard}) {
        ASSERT_EQ(findAll<ProcessMessage>().size(), 1U);
        EXPECT_EQ(find<ProcessMessage>()->getKind(), kind);
        texts.delPcsMsg(PhaseEndDying);
    }
    texts.delPcsMsg(PhaseEndDying);
    EXPECT_EQ(find<ProcessMessage>(), nullptr);
}

TEST_F(BattleTalk, EventLinesStandClearOfThePromptAndOfEachOther) {
    GameLayer& table = stage();
    // Joins the boxes of the children, since what is drawn matters here and not the node's own
    // size. It starts from the first child's box, so the node must have at least one child.
    const auto drawnBox = [](const Node* box) {
        Rect drawn = box->getChildren().front()->getWorldBoundingBox();
        for (const Node* part : box->getChildren()) {
            drawn = drawn.united(part->getWorldBoundingBox());
        }
        return drawn;
    };
    // Both orders are tried: lines must make room for a prompt that is already there, and also for
    // one that comes after them.
    for (const bool promptFirst : {true, false}) {
        SCOPED_TRACE(promptFirst ? "prompt first" : "lines first");
        table.texts().del_TipMsg();
        if (promptFirst) {
            table.prompts().noactivePlayCardByType(0, BLUFF, BluffCauseReleaseTheHounds, 1);
        }
        table.texts().evtMsg("EM_WAITING_OTH_CHOICE_HERO");
        table.texts().evtMsg("EM_WAITING_SB__CHOICE_RAGE");
        if (!promptFirst) {
            table.prompts().noactivePlayCardByType(0, BLUFF, BluffCauseReleaseTheHounds, 1);
        }
        wait(0.5F);
        ASSERT_NE(table.texts().tipBox(), nullptr);
        std::vector<Rect> boxes{drawnBox(table.texts().tipBox())};
        for (const EventMessage* line : findAll<EventMessage>()) {
            boxes.push_back(drawnBox(line));
        }
        // The prompt and the two lines; with fewer, the comparison of pairs below would prove
        // little.
        ASSERT_EQ(boxes.size(), 3U);
        for (std::size_t a = 0; a < boxes.size(); ++a) {
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                // The lines' strips may abut.
                EXPECT_LT(boxes[a].intersection(boxes[b]).size.height, 1) << a << " and " << b;
            }
        }
        // Lets the lines of this pass fade away, or they would be counted in the next one.
        wait(5);
    }
}

// A long line's parchment ends before the hit-point badges of the side seats, on its own row and
// the rows it rises to, and its words stay on the parchment.
TEST_F(BattleTalk, ALongEventLineKeepsOffTheSideSeatsHitPoints) {
    const Keywords words{{"player1", "Somebody with a very long name indeed"},
                         {"rage1", getColorStringForRageSkill(SkillHighPriestess)}};
    for (const Staging& staging :
         {Staging{.hand = {deckCard(BEER)}}, Staging{.seats = 8, .mode = ModeType::FullTable}}) {
        SCOPED_TRACE(staging.seats);
        StagedTable* staged = StagedTable::show(*this, staging);
        GameLayer& table = staged->table();
        table.texts().evtMsg("EM_SB__RAGE_CLOSED", words);
        // Staggers the lines, so that the first has risen before the others push it further and
        // several rows are checked.
        wait(0.4F);
        table.texts().evtMsg("EM_SB__RAGE_CLOSED", words);
        table.texts().evtMsg("EM_WAITING_OTH_CHOICE_HERO");
        wait(0.5F);
        const std::vector<EventMessage*> lines = findAll<EventMessage>();
        ASSERT_EQ(lines.size(), 3U);
        int beside = 0;
        for (const EventMessage* line : lines) {
            Rect strip;
            Rect text;
            // Sorts the two parts by type: the label is the text and the other part is the
            // parchment.
            for (const Node* part : line->getChildren()) {
                (dynamic_cast<const ColorLabelBMFont*>(part) != nullptr ? text : strip) =
                    part->getWorldBoundingBox();
            }
            EXPECT_GE(text.minX(), strip.minX());
            EXPECT_LE(text.maxX(), strip.maxX());
            for (const HeroLayer* panel : table.panels()) {
                const Rect badge = panel->getHealthPointInstance()->getWorldBoundingBox();
                // A badge matters only if it shares some height with the strip; edges that merely
                // touch do not count.
                if (badge.maxY() > strip.minY() && badge.minY() < strip.maxY()) {
                    ++beside;
                    EXPECT_FALSE(badge.overlaps(strip)) << panel->getSeat();
                }
            }
        }
        // At least one badge must have stood beside a strip, or the check above was never made.
        EXPECT_GT(beside, 0);
        wait(5);
    }
}

TEST_F(BattleTalk, TheHistoryOpensAtItsNewestLine) {
    GameLayer& table = stage();
    staged_->startTurn(1);
    // The lines are added while the panel is closed, far more than it can show at once, so opening
    // it has to scroll to the end.
    for (int line = 1; line <= 300; ++line) {
        table.chat().getPlayHistoryLayer()->addHistoryLog(fmt::format("Line {}.", line));
    }
    EXPECT_EQ(findByText("Line 300."), nullptr);
    tap(findByPicture("gameui_combatlog_button_off.png"));
    wait(0.3F);
    // The band reaches from y 25 to 85, the foot of the panel where the newest line belongs.
    EXPECT_TRUE(Rect(0, 25, 355, 60).contains(centerOf(findByText("Line 300."))));
    EXPECT_EQ(findByText("Line 1."), nullptr);

    // Disabling the quick menu's buttons also closes the history.
    table.setAllButtonOnQuickMenuLayerWetherEnable(false);
    wait(0.3F);
    EXPECT_EQ(find<CardPlayHistoryLayer>(), nullptr);
}

// A Pickpocket takes one card as often as more: the choice's title and the history say so in
// words that also fit a single card.
TEST_F(BattleTalk, OneCardTakenFromAnotherSeatIsNotCountedAsSeveral) {
    // In the texts {0} stands for the taker and {1} for the owner. The title names just the owner,
    // and the formatter ignores the argument that is left over.
    struct Case {
        const char* language;
        const char* choice;
        const char* taken;
    };
    const Case cases[]{
        {"en", "Choose 1 of {1}'s cards", "{0} gets 1 of {1}'s cards"},
        {"de", "Wähle 1\u00a0der Karten von {1}", "{0} bekommt 1\u00a0der Karten von {1}"},
        {"fra", "Choisissez 1\u00a0des cartes de {1}", "{0} prend 1\u00a0des cartes de {1}"},
        {"es", "Elige 1 de las cartas de {1}", "{0} coge 1 de las cartas de {1}"},
        {"it", "Scegli 1\u00a0delle carte di {1}", "{0} prende 1\u00a0delle carte di {1}"},
        {"ned", "Kies 1 van de kaarten van {1}", "{0} krijgt 1 van de kaarten van {1}"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.language);
        // The language is switched before the table is staged, so the table is built with the new
        // texts.
        switchLanguage(test.language);
        GameLayer& table = stage();
        staged_->startTurn(0);
        const std::string taker = table.texts().heroNameBySeat(0);
        const std::string owner = table.texts().heroNameBySeat(1);

        table.choices().displayCardSelectInterface(1, false, false, true, 1, {});
        wait(0.5F);
        // These patterns come from the table and not from literals in the call, so fmt needs
        // runtime() to accept them.
        EXPECT_NE(findByText(fmt::format(fmt::runtime(test.choice), taker, owner)), nullptr);
        table.events().playerPickOneCardOrMore(1, 0, {deckCard(BASH)});
        tap(findByPicture("gameui_combatlog_button_off.png"));
        wait(0.3F);
        EXPECT_NE(findByText(fmt::format(fmt::runtime(test.taken), taker, owner)), nullptr);
        // The old table has to leave the scene, or its texts could be found in the next language's
        // pass.
        staged_->removeFromParent();
        wait(0.1F);
    }
}

// German gives each name its own gender: a Beer is neuter, and a role named with its adjective
// takes no article.
TEST_F(BattleTalk, GermanNamesTheBeerAndTheRoleInTheirOwnForms) {
    switchLanguage("de");
    GameLayer& table = stage();
    table.events().changePlayerStatus(1, PlayerStatusDying, 0);
    EXPECT_NE(findByText(fmt::format("{} liegt am Boden und braucht ein Bier!",
                                     table.texts().heroNameBySeat(1))),
              nullptr);
    const HeroInterface::Candidates offer{{2, true}};
    add(HeroInterface::create(offer, GameRoleTraitor, GameType::PracticeDojo, ModeType::FiveSeats));
    EXPECT_NE(findByText("Deine Rolle: Falscher Wirt. Wähle deinen Helden"), nullptr);
}

// The line over a fallen seat is read by every role but the Boss's, and a Bad Bartender has no side
// or team to play on for it: it may speak only of the game.
TEST_F(BattleTalk, TheFallenSeatsLineHoldsForARoleWithoutASide) {
    // For each language, the word that the line must not contain. The search is for a part of the
    // text, so endings added to the word are caught too.
    const std::pair<const char*, const char*> cases[]{
        {"en", "side"},    {"de", "Seite"}, {"fra", "camp"},  {"es", "bando"},
        {"it", "squadra"}, {"ned", "kant"}, {"ru", "сторон"}, {"ch", "同伴"},
    };
    for (const auto& [language, side] : cases) {
        switchLanguage(language);
        const std::string& line = languageText().getGameUITipTitleInfoTxt()[22];
        // An empty line would pass the search below without saying anything.
        EXPECT_FALSE(line.empty()) << language;
        EXPECT_EQ(line.find(side), std::string::npos) << language << ": " << line;
    }
}

TEST_F(BattleTalk, ChatLinesAreDecodedKeptAndReplaceTheSpeakersBubble) {
    BattleChat& chat = stage(GameType::PVP).chat();
    // "#1" is the short form of a ready-made line and appears in the chat as "Well played!". With
    // a blank after it, the text is no longer that code and is shown as typed.
    chat.srv_playerChatInputInfoRequest(2, "#1");
    chat.srv_playerChatInputInfoRequest(2, "#1 ");
    // Nobody at the table has this id, so no bubble appears and nothing is added to the chat.
    chat.srv_playerChatInputInfoRequest(99, "A stranger");
    ASSERT_EQ(findAll<SpeechBubble>().size(), 1U);
    EXPECT_THAT(visibleTexts(find<SpeechBubble>()), ElementsAre("#1 "));

    staged_->startTurn(1);
    // The chat keeps both messages, although over the table the second bubble replaced the first.
    EXPECT_EQ(findAll<GameChatBubbleSprite>().size(), 2U);
    EXPECT_NE(findByText("Well played!", find<GameChatLayer>()), nullptr);
}

TEST_F(BattleTalk, SendingLocksTheChatForTwoSeconds) {
    stage(GameType::PVP);
    staged_->startTurn(1);
    tap(findByPicture("ui_chatframe_chat_button_00.png"));
    wait(0.3F);
    tapText("Well played!");
    // This tap falls within the two seconds after the first message and is dropped, not sent
    // later.
    tapText("Good luck, all!");
    EXPECT_THAT(staged_->takeAnswers(), ElementsAre("say #1"));

    wait(2);
    tap(find<EditBox>());
    // A typed text is sent as it stands, while a ready-made line goes out as its code; after
    // sending, the input is empty.
    type("Cheers");
    pressKey(Key::Return);
    EXPECT_THAT(staged_->takeAnswers(), ElementsAre("say Cheers"));
    EXPECT_EQ(find<GameChatLayer>()->getCurrentPlayerInput(), "");
}

TEST_F(BattleTalk, TheEmojiPickerSendsOnceAndWaitsForTheOwnEmoji) {
    GameLayer& table = stage(GameType::PVP);
    staged_->startTurn(1);
    table.chat().showChatEmojiList(table.heroBySeat(1));
    wait(0.3F);
    // The position is kept because the picture may be gone once it has been tapped.
    const Point tomato = centerOf(findByPicture(emojiPicture(11)));
    tap(tomato);
    tap(tomato);
    wait(0.3F);
    // Two quick taps give one answer. The seat numbered 1 belongs to the player with id 2, as
    // seats count from 0.
    EXPECT_THAT(staged_->takeAnswers(), ElementsAre("emoji 11 at 2"));

    // The player's own emoji starts to play here. Until it is over, the picker does not open
    // again.
    table.chat().emojiAnimWithId(1, 2, 11, ChatExpressionKind::Emoji);
    table.chat().showChatEmojiList(table.heroBySeat(1));
    EXPECT_EQ(find<EmojiPicker>(), nullptr);
    wait(2.6F);
    EXPECT_FALSE(table.chat().getIsChating());
}

// A 4:3 window leaves the least room between the board and the side seats.
TEST_F(BattleTalk, TheEmojiBoardLeavesTheSideSeatsPhaseTagInSight) {
    GameLayer& table = stage(GameType::PVP);
    staged_->startTurn(1);
    table.chat().showChatEmojiList(table.heroBySeat(1));
    wait(0.3F);
    // The tag must be there at first, or the comparison below would look at bare background.
    ASSERT_NE(findByText(languageText().getGameLayerPlayerPlayCardPhaseTipText()[GamePhasePlay]),
              nullptr);
    const Rect box = findByPicture("gameui_progressbar_frame_sm.png")->getWorldBoundingBox();
    // The two pictures of the screen differ only by the hidden board, as no time passes in the
    // test between them. Equal colours over the whole frame mean that the board does not cover the
    // tag. Every second point is sampled.
    const Image withBoard = capture();
    findByPicture("face_bg.png")->setVisible(false);
    const Image withoutBoard = capture();
    for (float x = box.minX(); x <= box.maxX(); x += 2) {
        for (float y = box.minY(); y <= box.maxY(); y += 2) {
            ASSERT_EQ(colorAt(withBoard, {x, y}), colorAt(withoutBoard, {x, y})) << x << ", " << y;
        }
    }
}

// The duel's other seat has its hand count where the receiver's card stands.
TEST_F(BattleTalk, TheDuelsHandCountStaysReadableOverTheReceiversCard) {
    staged_ = StagedTable::show(*this, {.seats = 2,
                                        .mode = ModeType::OneVersusOneFree,
                                        .gameType = GameType::PVP,
                                        .hand = {deckCard(BEER)}});
    GameLayer& table = staged_->table();
    staged_->startTurn(1);
    HeroLayer* other = table.heroBySeat(1);
    other->setCardNumb(3);
    table.chat().showChatEmojiList(other);
    wait(0.3F);
    const Rect plate = other->getCardNumbInstance()->getWorldBoundingBox();
    const Rect card =
        findByPicture(heroPicture(other->getHeroID(), SkinPicture::Small), find<EmojiPicker>())
            ->getWorldBoundingBox();
    // The test has a meaning only while the card covers the place of the count; if the layout
    // parts them, it stops here.
    ASSERT_TRUE(plate.intersects(card));
    // Over the board, the count is drawn after the card, in its place.
    const Label* front = findIf<Label>(
        [&](const Label& label) {
            // Searched within the picker, where the count must have a copy of its own; the centre
            // tells it from any other "3" there.
            return label.getDisplayedText() == "3" &&
                   plate.contains(label.getWorldBoundingBox().center());
        },
        find<EmojiPicker>());
    ASSERT_NE(front, nullptr);
    // The copy has to follow the seat's count while the picker is open.
    other->setCardNumb(5);
    wait(0.1F);
    EXPECT_EQ(front->getDisplayedText(), "5");
}

TEST_F(BattleTalk, AHerosLineDoesNotKeepThePlayerFromPlaying) {
    GameLayer& table = stage();
    table.events().playerLostBlood(0, -1, false);
    staged_->startTurn(0);
    table.chat().showChatEmojiList(table.heroBySeat(1));
    table.chat().emojiAnimWithId(2, 0, 200, ChatExpressionKind::Phrase);
    // A second phrase by the same speaker replaces the first, so one bubble is left.
    table.chat().emojiAnimWithId(2, 0, 1, ChatExpressionKind::Phrase);
    EXPECT_EQ(find<EmojiPicker>(), nullptr);
    EXPECT_EQ(findAll<SpeechBubble>().size(), 1U);

    // No time has passed since the phrase, so its bubble is still up when the card is dropped, and
    // the answer must go out all the same.
    staged_->drop(deckCard(BEER));
    EXPECT_EQ(staged_->takeAnswers().size(), 1U);
}

TEST_F(BattleTalk, SpeechBubblesKeepOffTheDeckTheRoleBoardTheOtherSeatsAndEveryNameAndCount) {
    // The players join before the table is staged, so that it finds them when it is built.
    for (std::uint8_t seat = 1; seat <= 4; ++seat) {
        gameData().getGameRoomAllPlayerInfoObjectPtr()->addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = seat, .heroID = seat, .nickName = "Guest", .seatNumber = seat});
    }
    GameLayer& table = stage(GameType::PVP);
    const Rect deck = table.zones().deckBox();
    const Node* board = table.layer().getChildByTag(table_tag::kRoleBoard);
    // An empty box would overlap nothing, and the checks of the deck would pass for no reason.
    ASSERT_GT(deck.size.width, 0);
    ASSERT_NE(board, nullptr);
    // W is among the widest letters, which makes this a demanding width for a bubble.
    const std::string longLine(40, 'W');
    for (std::uint16_t speaker = 1; speaker <= 4; ++speaker) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(testing::Message() << "seat " << speaker << (typed ? " typed" : " line"));
            if (typed) {
                table.chat().srv_playerChatInputInfoRequest(speaker, longLine);
            } else {
                // The phrase is addressed to the next seat round the table: 1 speaks to 2, and 4
                // to 1 again.
                table.chat().emojiAnimWithId(speaker, speaker % 4 + 1, 0,
                                             ChatExpressionKind::Phrase);
            }
            wait(0.35F);
            ASSERT_EQ(findAll<SpeechBubble>().size(), 1U);
            const Rect bubble = find<SpeechBubble>()->getWorldBoundingBox();
            EXPECT_FALSE(bubble.intersects(deck));
            EXPECT_FALSE(bubble.intersects(board->getWorldBoundingBox()));
            for (const HeroLayer* panel : table.panels()) {
                SCOPED_TRACE(testing::Message() << "over seat " << panel->getSeat());
                for (const Node* part :
                     {panel->getNameBarInstance(), panel->getHealthPointInstance(),
                      panel->getCardNumbInstance()}) {
                    EXPECT_FALSE(bubble.intersects(part->getWorldBoundingBox()));
                }
                // A phrase may cover its speaker's own portrait but nobody else's. Typed texts are
                // exempt, as the long line needs more room.
                if (!typed && panel->getPlayerId() != speaker) {
                    EXPECT_FALSE(
                        bubble.intersects(panel->getHeroImageInstance()->getWorldBoundingBox()));
                }
            }
            EXPECT_TRUE(Rect(0, 0, winWidth(), winHeight()).contains(bubble.origin));
            // Below its speaker, it points up from its upper corner.
            const SpeechBubble* shown = find<SpeechBubble>();
            // The speakers all sit at this table, so the search finds a panel and its result can
            // be used without a check.
            const HeroLayer* speaking = *std::ranges::find_if(
                table.panels(),
                [&](const HeroLayer* panel) { return panel->getPlayerId() == speaker; });
            // A bubble whose top is lower than its speaker hangs below him. Then the pointer sits
            // in the upper half and is flipped, and in the other case neither holds.
            EXPECT_EQ(shown->hangs(), bubble.maxY() < speaking->getWorldPosition().y);
            EXPECT_EQ(shown->getPointer()->getPositionY() > shown->getHeight() / 2, shown->hangs());
            EXPECT_EQ(shown->getPointer()->isFlipY(), shown->hangs());
            // The bubble must be gone before the next pass, which expects to find exactly one.
            wait(5);
        }
    }
}

TEST_F(BattleTalk, BubblesShownTogetherKeepOffEachOther) {
    for (std::uint8_t seat = 1; seat <= 5; ++seat) {
        gameData().getGameRoomAllPlayerInfoObjectPtr()->addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = seat, .heroID = seat, .nickName = "Guest", .seatNumber = seat});
    }
    BattleChat& chat = stage(GameType::PVP).chat();
    // Three different speakers, so none of the bubbles replaces another, with a long text first to
    // leave little room for the rest.
    chat.srv_playerChatInputInfoRequest(2, "Nobody here is to be trusted, least of all the cook.");
    chat.emojiAnimWithId(4, 1, 0, ChatExpressionKind::Phrase);
    chat.srv_playerChatInputInfoRequest(3, "Aye.");
    wait(0.35F);
    const std::vector<SpeechBubble*> bubbles = findAll<SpeechBubble>();
    ASSERT_EQ(bubbles.size(), 3U);
    for (std::size_t one = 0; one < bubbles.size(); ++one) {
        // Starts after the first of the pair, so no bubble is compared with itself and each pair
        // is checked once.
        for (std::size_t other = one + 1; other < bubbles.size(); ++other) {
            EXPECT_FALSE(bubbles[one]->getWorldBoundingBox().intersects(
                bubbles[other]->getWorldBoundingBox()))
                << one << " and " << other;
        }
    }
}

TEST_F(BattleTalk, TheRoomsChatBoxSendsOnlyOnceEnabled) {
    auto* box = add(GameChatMessageSprite::create("gameui_combatlog_bg1.png"));
    int sent = 0;
    box->registTouchSendChatSrtBtnEventListener([&] { ++sent; });
    box->addChatMessage("Evening, all");
    EXPECT_NE(findByText("Evening, all"), nullptr);
    // The button starts out disabled, so this tap sends nothing; the single one counted is the tap
    // after it has been enabled.
    tap(box->getSendButton());
    box->getSendButton()->setIsCanTouch(true);
    tap(box->getSendButton());
    EXPECT_EQ(sent, 1);
}

} // namespace
} // namespace grumbleton

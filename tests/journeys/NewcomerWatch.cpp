/*
 * Watches a battle as a newcomer sees it and gathers two lists: the situations that came up and
 * the faults in what the table showed. A look at the table checks the knock-out lines, judgements,
 * discard prompt, texts and bubbles as they are at that moment. Most of these checks go through a
 * counter that lets brief faults pass, while a judgement is followed over many looks and settled
 * when the turn moves on. Reading a held card and reading the board are separate calls, and the
 * former presses the screen itself.
 */
#include "NewcomerWatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "battle/panels/HeroLayer.h"
#include "battle/table/TableTags.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/AnswerState.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/show/TableTutorial.h"
#include "battle/table/talk/BattleTexts.h"
#include "battle/table/talk/SpeechBubble.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "widgets/CardSprite.h"
#include "widgets/GameCardTipInfoLayer.h"

namespace grumbleton {
namespace {

/// Frames at the harness's rate.
constexpr int kLastingFrames = 30;

// Compares whole texts, so a line that merely contains the words does not count.
bool shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::count(texts, text) > 0;
}

/// The box of the words alone: strips behind them may touch.
Rect wordsBox(const Node& box) {
    // A width of zero means that no words have been found yet. The first box then replaces this
    // one, as uniting with it would stretch the result to the origin. A box with no words gives
    // back the empty rectangle.
    Rect words;
    for (const Node* part : box.getChildren()) {
        if (part->isVisible() && !part->getDisplayedText().empty()) {
            const Rect each = part->getWorldBoundingBox();
            words = words.size.width > 0 ? words.united(each) : each;
        }
    }
    return words;
}

/// The seat whose portrait the bubble's pointer is nearest to.
const HeroLayer* speakerOf(GameLayer& table, const SpeechBubble& bubble) {
    // A bubble does not name its speaker here, so the seat is worked out from distances. On a tie
    // the earlier panel stays, and a table with no panels gives null.
    const Point pointer = bubble.getPointer()->getWorldPosition();
    const HeroLayer* nearest = nullptr;
    float best = 1e9F;
    for (const HeroLayer* panel : table.panels()) {
        const float distance =
            panel->getHeroImageInstance()->getWorldPosition().distanceTo(pointer);
        if (distance < best) {
            best = distance;
            nearest = panel;
        }
    }
    return nearest;
}

} // namespace

// Counts failing calls in a row under the fault's text, and a call that holds starts the count
// anew. With a limit of 30, a fault of 29 calls leaves no trace, the 30th reports it, and the 31st
// adds nothing, because the test is for equality. The count equals frames as long as the table is
// looked at once a frame.
void NewcomerWatch::expect(const std::string& fault, bool holds) {
    int& frames = lasting_[fault];
    frames = holds ? 0 : frames + 1;
    if (frames == kLastingFrames) {
        faults_.push_back(fault);
    }
}

// Outside play nothing is checked, and the counts and the judgement being followed stay as they
// are.
void NewcomerWatch::look(GameLayer* table) {
    if (table == nullptr || !table->state().inPlay) {
        return;
    }
    lookAtTheKnockOut(*table);
    lookAtJudgements(*table);
    lookAtTheDiscard(*table);
    lookAtTexts(*table);
    lookAtBubbles(*table);
}

// Tells whether the player is asked for cards but has no way to give any. An answer already sent,
// an open temporary interface or a running guide means that the ask is not the player's to answer
// now, so the result is false.
bool NewcomerWatch::isUnanswerableAsk(GameLayer& table) {
    const AnswerState& answer = table.answer();
    if (answer.askedCount <= 0 || answer.sent || table.getTempInterface() != nullptr ||
        table.state().guide.isGuiding()) {
        return false;
    }
    const CardSprites& hand = table.zones().hand();
    const bool playable =
        std::ranges::any_of(hand, [](const CardSprite* card) { return card->getIsCanPlay(); });
    // Special cards help only if the control is available and holds some: available with an empty
    // list still counts as no way to answer.
    const SpecialCardControl& special = table.specialCards();
    return !playable && !(special.isAvailable() && !special.getExCards().empty()) &&
           !table.localPanel().isAbilityButtonAvailable();
}

void NewcomerWatch::lookAtTheKnockOut(GameLayer& table) {
    const std::string stillWins = languageText().getGameUITipTitleInfoTxt()[31];
    const std::string cannotWin = gameString("UiString_KnockedOutBadBartender");
    const std::vector<std::string> texts = stage_.visibleTexts(&table);
    if (shows(texts, stillWins) || shows(texts, cannotWin)) {
        // The role decides which of the two lines is true, so the wrong line on the screen fails
        // although some line is shown.
        const bool bartender = table.getMyRoleType() == GameRoleTraitor;
        noteSeen(bartender ? "the Bad Bartender knocked out" : "a side knocked out");
        expect("a knocked-out player is told the truth about his side",
               shows(texts, bartender ? cannotWin : stillWins));
    }
}

// Follows a Laxative from the mark on the judged card to the end of that seat's turn, then
// compares the mark with whether the seat got to play. The steps below depend on their order: what
// the seat holds, a new mark, its picture, the verdict.
void NewcomerWatch::lookAtJudgements(GameLayer& table) {
    const TableState& state = table.state();
    const HeroLayer* turn = table.heroBySeat(state.turnSeat);
    if (state.turnSeat != heldSeat_) {
        heldSeat_ = state.turnSeat;
        heldLaxativeAlone_ = false;
    }
    // An empty list leaves the last answer in place, so it is still known once the card has left
    // the seat for its judgement. A Laxative alone sets it to true, a Laxative with another card
    // to false, and a change of turn clears it. With several cards a mark could not be tied to the
    // Laxative.
    if (turn != nullptr && !turn->judgeCards().empty()) {
        const CardIds held = turn->judgeCards();
        heldLaxativeAlone_ = held.count() == 1 && detailTypeById(held.front()) == LAXATIVE;
    }
    // A mark that has just come, on the card that has just been turned up.
    std::vector<const CardSprite*> marked;
    // While no judgement runs the list stays empty, which also empties the memory of earlier
    // marks, so a mark in the next judgement counts as new.
    if (!table.judgements().isIdle()) {
        for (const CardSprite* card : stage_.findAll<CardSprite>(&table)) {
            if (card->getChildByTag(card_tag::kChoiceMark) != nullptr) {
                marked.push_back(card);
            }
        }
    }
    const auto fresh = std::ranges::find_if(marked, [&](const CardSprite* card) {
        return std::ranges::find(markedBefore_, card) == markedBefore_.end();
    });
    if (fresh != marked.end() && heldLaxativeAlone_) {
        mark_ = (*fresh)->getChildByTag<Sprite>(card_tag::kChoiceMark);
        judgedSeat_ = state.turnSeat;
        markShown_ = false;
        judgedSeatPlayed_ = false;
        noteSeen("a Laxative judged");
    }
    // Replaced after the search for a new mark; done earlier, each mark would find itself in the
    // memory and none would be new.
    markedBefore_ = std::move(marked);
    // The mark gets its picture as it plays.
    if (mark_ && !mark_->getPictureName().empty()) {
        markShown_ = true;
        markedToPlay_ = mark_->getPictureName().starts_with("effect_yes");
    }
    // A negative seat means that no judgement is being followed.
    if (judgedSeat_ < 0) {
        return;
    }
    if (state.turnSeat == judgedSeat_) {
        // Once true it stays true for the turn, as the play phase may be over long before the turn
        // is. Both seat and phase must match, since another seat can be the current one during
        // this turn.
        judgedSeatPlayed_ = judgedSeatPlayed_ || (state.currentSeat == judgedSeat_ &&
                                                  state.currentPhase == GamePhasePlay);
    } else {
        // The turn has moved on, so the outcome is final and is reported at once, without the
        // counter. Marked to pass and played agree; marked to pass and not played is a fault. If
        // the mark was never seen with a picture, there is nothing to compare.
        if (markShown_ && judgedSeatPlayed_ != markedToPlay_) {
            faults_.push_back(fmt::format("a Laxative at seat {} was marked {} but the seat {}",
                                          judgedSeat_, markedToPlay_ ? "to pass" : "to bite",
                                          judgedSeatPlayed_ ? "played" : "did not play"));
        }
        judgedSeat_ = -1;
    }
}

void NewcomerWatch::lookAtTheDiscard(GameLayer& table) {
    int left = 0;
    int total = 0;
    for (const std::string& text : stage_.visibleTexts(&table)) {
        // The result 2 means that both numbers were read, which picks the prompt out of the other
        // texts. It matches the English wording, so a table in another language yields no check
        // here.
        if (std::sscanf(text.c_str(), "Still to discard: %d of %d.", &left, &total) == 2) {
            noteSeen("a discard");
            const CardZones& zones = table.zones();
            // Cards chosen for the discard lie in the temporary zone: of 3 to discard with 1
            // chosen, the prompt must say 2.
            expect("the discard prompt says what is left",
                   left == total - zones.temporary().count());
            expect("the seat's count shows the cards still held",
                   shows(stage_.visibleTexts(table.localPanel().getCardNumbInstance()),
                         std::to_string(zones.hand().count())));
        }
    }
}

void NewcomerWatch::lookAtTexts(GameLayer& table) {
    const Node* tip = table.texts().tipBox();
    if (tip != nullptr && table.tutorial().isGuidingDrag()) {
        noteSeen("a guided drag");
        expect("the guide's finger keeps off the prompt", !tip->isVisible());
    }
    // The prompt's words go in first, then each event line after its own check. A line is thus
    // compared with the prompt and the lines before it, which covers each pair once and keeps it
    // from meeting itself.
    std::vector<Rect> boxes;
    if (tip != nullptr && tip->isVisible()) {
        boxes.push_back(wordsBox(*tip));
    }
    for (const EventMessage* line : stage_.findAll<EventMessage>(&table)) {
        const Rect box = wordsBox(*line);
        const bool clear =
            std::ranges::none_of(boxes, [&](const Rect& other) { return other.intersects(box); });
        if (!boxes.empty()) {
            noteSeen("event lines with others");
        }
        expect("event lines lie on neither the prompt nor each other", clear);
        boxes.push_back(box);
    }
}

void NewcomerWatch::lookAtBubbles(GameLayer& table) {
    for (const SpeechBubble* bubble : stage_.findAll<SpeechBubble>(&table)) {
        // A bubble that is still growing has not reached its final box and is skipped. One at full
        // size is checked even while other actions run on it.
        if (bubble->getNumberOfRunningActions() > 0 && bubble->getScale() < 0.99F) {
            continue;
        }
        noteSeen("a speech bubble");
        const Rect box = bubble->getWorldBoundingBox();
        std::vector<Rect> keepClear{table.zones().deckBox()};
        if (const Node* board = table.getChildByTag(table_tag::kRoleBoard)) {
            keepClear.push_back(board->getWorldBoundingBox());
        }
        const HeroLayer* speaker = speakerOf(table, *bubble);
        // The speaker's own portrait and name are left out, because the bubble points there and
        // may touch them.
        for (const HeroLayer* panel : table.panels()) {
            if (panel != speaker) {
                keepClear.push_back(panel->getHeroImageInstance()->getWorldBoundingBox());
                keepClear.push_back(panel->getNameBarInstance()->getWorldBoundingBox());
            }
        }
        expect("speech bubbles keep off the deck, the board and the other seats",
               std::ranges::none_of(keepClear,
                                    [&](const Rect& other) { return other.intersects(box); }));
    }
}

// Holds a finger on a card that can be both played and enhanced, and reads the tip that comes up.
// The result tells whether such a card was found, not whether its tip was right: a wrong tip is
// added to the faults and still gives true. This takes a second and a half of the game's time.
bool NewcomerWatch::readAnEnhanceableCard(GameLayer& table) {
    const CardSprites& hand = table.zones().hand();
    const auto found = std::ranges::find_if(hand, [](const CardSprite* card) {
        return card->getIsCanStrong() && card->getIsCanPlay();
    });
    if (found == hand.end()) {
        return false;
    }
    noteSeen("an enhanceable card held");
    // What is needed from the found card is read before the press. The waits let the game run on,
    // and the hand may change meanwhile.
    const GeneralCardInfo* card =
        gameData().cards().getSingleGeneralCardInfo(detailTypeById((*found)->getCardId()));
    const Rect box = (*found)->getBoundingBox();
    stage_.press({box.minX() + 32, box.center().y});
    stage_.wait(1);
    // The texts are taken while the finger is still down, since the tip belongs to the held card.
    const std::vector<std::string> texts = stage_.visibleTexts(stage_.find<GameCardTipInfoLayer>());
    stage_.release();
    stage_.wait(0.5F);
    // The null check comes first, so a card without an entry in the table is not read and ends up
    // as a fault. Otherwise the plain text, the enhanced text and the bracket symbol must each be
    // shown.
    const bool both = card != nullptr &&
                      shows(texts, card->getGeneralCardIntroductionInfo().front()) &&
                      shows(texts, card->getGeneralCardEnhancedIntroductionInfo().front()) &&
                      shows(texts, languageText().getBracketSymbol()[8]);
    if (!both) {
        faults_.push_back(
            fmt::format("a held enhanceable card shows only {}", fmt::join(texts, " | ")));
    }
    return true;
}

// Looks for rewards such as "+3" or "+ 15" and checks that each has a word beside it that says
// what it is. Texts are gathered with their boxes first, as a reward's word may come before or
// after it among the nodes.
void NewcomerWatch::readBoard(Node* board) {
    const std::regex plus(R"(\+\s*\d+)");
    std::vector<std::pair<Rect, std::string>> words;
    for (Node* node : stage_.findAll<Node>(board)) {
        if (std::string text = node->getDisplayedText(); !text.empty()) {
            words.emplace_back(node->getWorldBoundingBox(), std::move(text));
        }
    }
    for (const auto& [box, text] : words) {
        if (!std::regex_match(text, plus)) {
            continue;
        }
        noteSeen("a reward on the board");
        const bool named = std::ranges::any_of(words, [&](const auto& other) {
            // At least one letter is needed, so that another number cannot pass as the name. The
            // word must start from 4 below to 40 above the reward's upper edge and overlap it
            // sideways: for an edge at 100, its lower edge lies between 96 and 140.
            const bool isWord = std::ranges::any_of(other.second, ::isalpha);
            return isWord && other.first.minY() >= box.maxY() - 4 &&
                   other.first.minY() <= box.maxY() + 40 && other.first.minX() <= box.maxX() &&
                   other.first.maxX() >= box.minX();
        });
        if (!named) {
            faults_.push_back(fmt::format("\"{}\" on the board says not what it is", text));
        }
    }
}

} // namespace grumbleton

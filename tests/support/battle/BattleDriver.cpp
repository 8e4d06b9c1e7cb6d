/*
 * Plays a battle in rounds until it is over: while the game waits for an answer the driver
 * compares the table and lets the player act, otherwise it glances at the running game. Each round
 * hands back a text, and the first that is not empty ends the battle, with the latest gestures and
 * history added. Waiting steps the stage, which may remove the scene, so the scene is held weakly
 * and looked at again after each wait. All time limits are read from the stage's clock.
 */
#include "support/battle/BattleDriver.h"

#include <fmt/format.h>

#include "app/loading/LoadingLayer.h"
#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/BattleTexts.h"
#include "battle/table/talk/HistoryPanel.h"
#include "rules/game/LocalGame.h"
#include "rules/hosts/LocalGameServer.h"
#include "support/battle/TableCheck.h"

namespace grumbleton {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestBattle = 4h;
// Counted anew for each prompt.
constexpr auto kLongestAnswer = 3min;
/// The time that cards may need to fly and judgements to be shown.
constexpr float kSettleSeconds = 12;
constexpr float kGlanceSeconds = 0.25F;
/// A mismatch that outlasts this many glances at a running game is not an animation.
constexpr int kLastingChecks = 120;

// Goes no deeper below a node that shows text, so the parts of a label are not collected again.
void collectTexts(const Node& node, std::vector<std::string>& texts) {
    if (std::string text = node.getDisplayedText(); !text.empty()) {
        texts.push_back(std::move(text));
        return;
    }
    for (const Node* child : node.getChildren()) {
        collectTexts(*child, texts);
    }
}

std::string endOfHistory(const GameLayer* table) {
    constexpr std::ptrdiff_t kLines = 20;
    std::vector<std::string> lines;
    if (table != nullptr) {
        collectTexts(*table->chat().getPlayHistoryLayer(), lines);
    }
    // The smaller of the two counts keeps the start inside the list: with 5 lines all 5 are given,
    // with 50 the last 20.
    const auto first = lines.end() - std::min(std::ssize(lines), kLines);
    return fmt::format("{}", fmt::join(first, lines.end(), "; "));
}

} // namespace

// The driver's own choices start from another seed than the one the player is given.
BattleDriver::BattleDriver(Harness& stage, GameScene& scene, std::uint32_t seed)
    : stage_(stage), scene_(&scene), player_(stage, seed), random_(seed + 1) {}

// Null when the scene is gone or its server is not a local one; the cast also lets a null server
// through as null.
const LocalGame* BattleDriver::game() const {
    const auto* host = scene_ ? dynamic_cast<LocalGameServer*>(scene_->getGameServer()) : nullptr;
    return host != nullptr ? host->getGame() : nullptr;
}

bool BattleDriver::isAsked() const {
    return game() != nullptr && !game()->getIsGameFinished() && game()->getMailbox().isWaiting();
}

std::string BattleDriver::playUntil(const std::function<bool()>& done) {
    const auto deadline = stage_.clock().now() + kLongestBattle;
    // A scene that has gone counts as over, and is tested first because the rest would reach
    // through it.
    const auto isOver = [&] {
        return !scene_ || (game() != nullptr && game()->getIsGameFinished()) || (done && done());
    };
    while (!isOver()) {
        if (stage_.clock().now() > deadline) {
            return "the battle does not end";
        }
        if (scene_->getLoadingLayer() != nullptr) {
            stage_.tap(winCenter());
        }
        // The same condition goes along, so that a battle that ends in the middle of a prompt also
        // ends the answering.
        std::string problem = isAsked() ? answerPrompt(isOver) : watch();
        if (!problem.empty()) {
            return fmt::format("{} | gestures: {} | history: {}", problem, player_.recentGestures(),
                               endOfHistory(scene_ ? scene_->getGameLayer() : nullptr));
        }
    }
    return {};
}

// Call only while isAsked() holds, as the game is used unchecked. The prompt's number tells it
// from the next one: if the mailbox already waits again under a new number, the loop ends, and the
// new prompt gets its own comparison and time limit.
std::string BattleDriver::answerPrompt(const std::function<bool()>& done) {
    const auto deadline = stage_.clock().now() + kLongestAnswer;
    const unsigned prompt = game()->getMailbox().getPromptCount();
    if (!restless_ || random_.below(2) == 0) {
        // Lets the prompt reach the table.
        stage_.wait(kGlanceSeconds);
        if (std::string mismatch = compareAtRest(); !mismatch.empty()) {
            return mismatch;
        }
    }
    // The order matters: done() rules out a lost scene, and isAsked() a lost game, before the
    // mailbox is read.
    while (!done() && isAsked() && game()->getMailbox().getPromptCount() == prompt) {
        if (stage_.clock().now() > deadline) {
            return describeStall();
        }
        GameLayer* table = scene_->getGameLayer();
        if (table != nullptr && restless_ && random_.below(8) == 0) {
            player_.fidget(*table);
        } else if (table != nullptr) {
            player_.act(*table);
        }
        stage_.wait(restless_ ? random_.between(0.03F, kGlanceSeconds) : kGlanceSeconds);
    }
    return {};
}

// Gives the table time to catch up with the game and reports the mismatches of the last try if it
// does not.
std::string BattleDriver::compareAtRest() {
    std::vector<std::string> mismatches;
    const auto agrees = [&] {
        GameLayer* table = scene_ ? scene_->getGameLayer() : nullptr;
        // Heroes and hands come one after another while a game is set up.
        if (table == nullptr || !table->state().inPlay || !isAsked()) {
            // With nothing to compare the wait ends without a complaint, and the try is not
            // counted as a comparison.
            return true;
        }
        mismatches = findMismatches(*table, *game());
        comparisons_ += mismatches.empty() ? 1 : 0;
        return mismatches.empty();
    };
    return stage_.waitUntil(agrees, kSettleSeconds)
               ? ""
               : fmt::format("{}", fmt::join(mismatches, "; "));
}

std::string BattleDriver::watch() {
    stage_.wait(kGlanceSeconds);
    GameLayer* table = scene_ ? scene_->getGameLayer() : nullptr;
    if (table == nullptr || game() == nullptr || !table->state().inPlay) {
        return {};
    }
    if (player_.closeRolePage(*table)) {
        return {};
    }
    if (restless_ && random_.below(40) == 0) {
        player_.fidget(*table);
        return {};
    }
    // The game is ahead of the table while it runs, but not for long on any one point.
    const std::vector<std::string> mismatches = findMismatches(*table, *game());
    // The count runs on while this one mismatch stays in the list, whatever others come and go;
    // otherwise the first of the new list is followed from zero. At 0.25 seconds a glance, the
    // 121st in a row reports it, after some 30 seconds. Glances that close a role page or fidget
    // are not counted.
    if (std::ranges::find(mismatches, lastingMismatch_) == mismatches.end()) {
        lastingMismatch_ = mismatches.empty() ? "" : mismatches.front();
        lastingChecks_ = 0;
    }
    return ++lastingChecks_ > kLastingChecks ? "for long, " + lastingMismatch_ : "";
}

std::string BattleDriver::describeStall() const {
    const GameLayer* table = scene_->getGameLayer();
    if (table == nullptr) {
        return "the game asks before there is a table";
    }
    return fmt::format("no way to answer: seat {} in phase {}, prompt {}, {}",
                       table->state().currentSeat, static_cast<int>(table->state().currentPhase),
                       table->texts().lastTip().key,
                       table->getTempInterface() != nullptr ? "a popup" : "no popup");
}

} // namespace grumbleton

/*
 * Makes one move at a guided table per call of act(): it follows a leave button, a pointing finger
 * or a prompt to continue, in that order, and falls back on the TouchPlayer when no guidance
 * appears. Every wait runs frames that may remove the table or the finger, so both are watched
 * through weak references.
 */
#include "support/battle/GuideFollower.h"

#include "app/loading/ContinuePrompt.h"
#include "battle/table/input/AnswerState.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {
namespace {

constexpr float kGlanceSeconds = 0.4F;
/// A guided step may take this long to appear after its prompt.
constexpr float kPatienceSeconds = 1;
/// One whole showing of a drag.
constexpr int kDragFrames = 140;

bool showsGuidance(Harness& stage, GameLayer& table) {
    return table.getChildByTag(table_tag::kGuideFinger) != nullptr ||
           stage.find<ContinuePrompt>(&table) != nullptr;
}

} // namespace

void GuideFollower::act(GameLayer& table) {
    const WeakRef<GameLayer> alive(&table);
    stage_.wait(kGlanceSeconds);
    if (!alive || followGuide(table)) {
        return;
    }
    // Taken before the wait below: if a guided table becomes ready for an answer only during that
    // wait, the move is left to the next call, as its guidance may still be coming.
    const bool couldAnswer = table.answer().canPlay || table.getTempInterface() != nullptr;
    if (stage_.waitUntil([&] { return !alive || showsGuidance(stage_, table); },
                         kPatienceSeconds)) {
        // Either the table is gone or guidance has appeared, which the next call will follow.
        return;
    }
    if ((couldAnswer || !table.state().guide.isGuiding()) && player_.act(table)) {
        ++unguidedMoves_;
    }
}

// True means that guidance was found, even if the finger vanished before a gesture was made.
bool GuideFollower::followGuide(GameLayer& table) {
    if (const Node* leave = stage_.findByText(languageText().getDemoGameOverBtn(), &table)) {
        stage_.wait(kGlanceSeconds);
        watcher_();
        stage_.tap(leave);
    } else if (Node* finger = table.getChildByTag(table_tag::kGuideFinger)) {
        followFinger(finger);
    } else if (stage_.find<ContinuePrompt>(&table) != nullptr) {
        stage_.wait(kGlanceSeconds);
        watcher_();
        stage_.tap(winCenter());
    } else {
        return false;
    }
    return true;
}

void GuideFollower::followFinger(WeakRef<Node> finger) {
    stage_.wait(kGlanceSeconds);
    if (!finger) {
        return;
    }
    // A drag goes up the table, so the lowest and the highest place of the finger are its ends.
    Point from = finger->getPosition();
    Point to = from;
    for (int frame = 0; frame < kDragFrames && finger; ++frame) {
        const Point place = finger->getPosition();
        // With heights 100, 180, 260 and 100 again, `from` ends at 100 and `to` at 260, wherever
        // in the showing the watching began.
        from = place.y <= from.y ? place : from;
        to = place.y > to.y ? place : to;
        // Told on the first frame, while the finger is still to be seen.
        if (frame == 0) {
            watcher_();
        }
        stage_.step();
    }
    if (!finger) {
        return;
    }
    // A finger that never moved marks a touch, not a drag.
    if (from == to) {
        stage_.tap(from);
    } else {
        stage_.drag(from, to, 0.5F);
    }
}

} // namespace grumbleton

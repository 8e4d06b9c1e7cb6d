/*
 * Plays a tutorial step by step as the game reports its moments. `run` picks the steps that apply
 * to the moment, round and seat, and passes their unprocessed items to `runItem`, whose false ends
 * the call. At most one bubble is remembered as open, and the next one waits for it.
 */
#include "rules/variants/GuideScript.h"

#include "data/RPGInitData.h"
#include "rules/game/LocalGame.h"

namespace grumbleton {
namespace {

// The lesson on special cards, and what changes in it for a player with a plain Beer instead.
constexpr std::string_view kSpecialCardTask = "15";
constexpr int kSpecialBeerDialog = 15001;
constexpr int kSpecialBeerOperation = 51;
constexpr int kPlainBeerOperation = 3;

} // namespace

bool GuideScript::lacksSpecialBeer() const {
    // Both must hold: in any other task the answer is false, whatever the profile says.
    return task_.getTaskID() == kSpecialCardTask &&
           !game_.environment().profile->specialBeerAvailable;
}

void GuideScript::run(RPGGameTriggerEventType moment, int seatNumber) {
    // A bubble left over from an earlier moment is forgotten, not waited for.
    openBubble_.reset();
    const int round = game_.getGameStatData().getTurnCount();
    for (const RPGGuildFlowPath& step : task_.getGuildFlowPathList()) {
        if (!step.appliesTo(static_cast<int>(moment), round, seatNumber)) {
            continue;
        }
        for (const auto& item : step.getOperationList()) {
            if (game_.getIsGameFinished()) {
                return;
            }
            if (item->IsProcessed()) {
                continue;
            }
            // Marked before the wait, so a call that comes in meanwhile does not run the item
            // again.
            item->SetProcessed();
            game_.wait(item->getWait());
            // Later items stay unprocessed. With dialog, operation, dialog in a step, one call
            // runs the first two and the next call that the step applies to runs the third.
            if (!runItem(*item)) {
                return;
            }
        }
    }
}

bool GuideScript::runItem(const RPGTaskGuildBaseData& item) {
    using enum RPGTaskGuildType;
    switch (item.GetRPGTaskGuildType()) {
    case Operation: {
        const int operation = dynamic_cast<const RPGTaskGuildOperationData&>(item).getID();
        game_.broadcaster().broadcastClientExcuteOperate(
            operation == kSpecialBeerOperation && lacksSpecialBeer() ? kPlainBeerOperation
                                                                     : operation);
        return false;
    }
    case Dialog:
        showBubble(BubbleBlocking, dynamic_cast<const RPGTaskGuildDialogData&>(item));
        awaitOpenBubble();
        break;
    case DialogWithoutWait: {
        const auto& dialog = dynamic_cast<const RPGTaskGuildDialogData&>(item);
        if (dialog.getID() != kSpecialBeerDialog || !lacksSpecialBeer()) {
            showBubble(BubbleAlongsidePlay, dialog);
        }
        break;
    }
    case AwaitDialog:
        awaitOpenBubble();
        break;
    case Lock:
    case Unlock:
        game_.broadcaster().broadcastClientUnlockOrLockAllUI(item.GetRPGTaskGuildType() == Lock);
        // Forgetting the bubble lets the items that follow go on without waiting for it.
        openBubble_.reset();
        break;
    case DialogOver:
        return false;
    }
    return true;
}

void GuideScript::showBubble(BubbleKind kind, const RPGTaskGuildDialogData& dialog) {
    awaitOpenBubble();
    // Taken before the broadcast, so that a signal raised as soon as the bubble shows still comes
    // after the mark.
    openBubble_ = game_.getMainTimer().getSignalMark();
    game_.broadcaster().broadcastClientExcuteBubbleDisplay(kind, dialog.getID(),
                                                           dialog.getSeatNum());
}

void GuideScript::awaitOpenBubble() {
    if (openBubble_) {
        game_.getMainTimer().waitForSignal(*openBubble_);
        openBubble_.reset();
    }
}

} // namespace grumbleton

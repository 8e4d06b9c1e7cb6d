#pragma once

#include <optional>

#include "rules/game/TriggerEvent.h"

namespace grumbleton {

class RPGInitData;
class RPGTaskGuildBaseData;
class RPGTaskGuildDialogData;

/// Runs a story task's tutorial: its bubbles, its locks and its orders to the table.
class GuideScript {
public:
    GuideScript(LocalGame& game, const RPGInitData& task) : game_(game), task_(task) {}

    /// Runs the items filed under this moment that have not run yet, until one ends the script.
    void run(RPGGameTriggerEventType moment, int seatNumber);

    /// Whether this task teaches the special Beer to a player who has none to use.
    bool lacksSpecialBeer() const;

private:
    enum BubbleKind { BubbleBlocking = 0, BubbleAlongsidePlay = 1 };

    /// False when the script ends with this item.
    bool runItem(const RPGTaskGuildBaseData& item);
    void showBubble(BubbleKind kind, const RPGTaskGuildDialogData& dialog);
    void awaitOpenBubble();

    LocalGame& game_;
    const RPGInitData& task_;
    /// The timer's signal mark from when the open bubble was shown, so that it may be closed early.
    std::optional<unsigned> openBubble_;
};

} // namespace grumbleton

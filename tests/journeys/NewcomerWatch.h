#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/table/GameLayer.h"
#include "harness/Harness.h"

namespace grumbleton {

/// Watches a table, frame by frame, for what puzzled new players: words that say the opposite of
/// what happens, counts that disagree, and texts, bubbles and the guide lying on each other. Each
/// kind of moment that came up is counted, and each fault is noted once per kind.
class CardSprite;

class NewcomerWatch {
public:
    explicit NewcomerWatch(Harness& stage) : stage_(stage) {}

    /// Looks once at the table; call it on every frame.
    void look(GameLayer* table);
    /// An ask that nothing in the hand, no skill and no special card could answer is up.
    static bool isUnanswerableAsk(GameLayer& table);
    /// Holds the first hand card that could be played enhanced, and reads its description.
    /// False when there is none.
    bool readAnEnhanceableCard(GameLayer& table);
    /// Each "+N" on the board has the word for what it counts just above it.
    void readBoard(Node* board);
    void noteSeen(const std::string& moment) { ++seen_[moment]; }

    const std::map<std::string, int>& seen() const { return seen_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    /// Notes a fault once it has lasted for half a second, which animations do not need.
    void expect(const std::string& fault, bool holds);
    void lookAtTheKnockOut(GameLayer& table);
    void lookAtJudgements(GameLayer& table);
    void lookAtTheDiscard(GameLayer& table);
    void lookAtTexts(GameLayer& table);
    void lookAtBubbles(GameLayer& table);

    Harness& stage_;
    std::map<std::string, int> seen_;
    std::map<std::string, int> lasting_;
    std::vector<std::string> faults_;
    /// The seat whose Laxative was last marked, and whether the mark said it passes.
    int judgedSeat_ = -1;
    /// Whether the seat whose turn it is held a Laxative and no other delayed card.
    int heldSeat_ = -1;
    bool heldLaxativeAlone_ = false;
    WeakRef<Sprite> mark_;
    bool markShown_ = false;
    bool markedToPlay_ = false;
    bool judgedSeatPlayed_ = false;
    /// Only compared, never followed.
    std::vector<const CardSprite*> markedBefore_;
};

} // namespace grumbleton

#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Property.h"

namespace grumbleton {

class DataRow;
class GameStringTable;

/// What one item of a guide script does.
enum class RPGTaskGuildType {
    Operation = 0, ///< Sends an operation to the table and ends the script for this event.
    Dialog = 1,    ///< Shows a bubble and waits for the player.
    Lock = 2,      ///< Locks the whole battle interface.
    Unlock = 3,
    DialogOver = 4, ///< Ends the script for this event.
    DialogWithoutWait = 5,
    AwaitDialog = 6, ///< Waits for the bubble that DialogWithoutWait showed.
};

/// The player's action that closes a bubble. With any other value, touching the bubble does.
enum class GestureBubbleDeletionConditionType {
    None = 0,
    CardChosen = 2,
    Confirm = 3,
    Cancel = 4,
    Discard = 5,
    SeatClicked = 6,           ///< The parameter is the seat.
    RageTipReleased = 8,       ///< The parameter is the seat.
    TemporaryCardReleased = 9, ///< The parameter is the card kind.
    SpecialCardUsed = 11,
    EquipmentTipReleased = 13, ///< The parameter is the seat, for this and the next.
    SecondEquipmentTipReleased = 14,
};

/// One item of a guide step. The items that carry no data (lock, unlock, end) are of this class.
class RPGTaskGuildBaseData {
public:
    explicit RPGTaskGuildBaseData(RPGTaskGuildType type, float wait = 0)
        : type_(type), wait_(wait) {}
    virtual ~RPGTaskGuildBaseData() = default;

    RPGTaskGuildType GetRPGTaskGuildType() const { return type_; }
    /// Seconds to wait before the item runs.
    float getWait() const { return wait_; }

    /// The game thread marks an item as it runs it, so that it runs once in a game.
    bool IsProcessed() const { return isProcessed_; }
    void SetProcessed() { isProcessed_ = true; }

private:
    RPGTaskGuildType type_;
    float wait_;
    std::atomic<bool> isProcessed_ = false;
};

/// An item of type Operation.
class RPGTaskGuildOperationData : public RPGTaskGuildBaseData {
public:
    explicit RPGTaskGuildOperationData(const DataRow& row);

    PROPERTY(int, ID)
};

/// An item of type Dialog, DialogWithoutWait or AwaitDialog.
class RPGTaskGuildDialogData : public RPGTaskGuildBaseData {
public:
    RPGTaskGuildDialogData(const DataRow& row, const GameStringTable& strings);

    PROPERTY(int, ID)
    PROPERTY(std::string, DialogueTxt)
    PROPERTY(int, SeatNum) ///< The seat that the bubble points at.
    PROPERTY(GestureBubbleDeletionConditionType, GestureBubbleDeletionCondition)
    PROPERTY(std::uint8_t, GestureBubbleConditionParameter)
    PROPERTY(int, BigCardType, -1) ///< The card kind to show; -1 for none.
    PROPERTY(int, GestureType, -1) ///< -1 unless the item names a big card type.
};

/// One step of a guide script: the items that run, in order, when the game reports an event.
class RPGGuildFlowPath {
public:
    /// As a round or a seat: whichever it is.
    static constexpr int kAny = -1;

    RPGGuildFlowPath(const DataRow& row, const GameStringTable& strings);

    PROPERTY(int, TriggerRound)
    PROPERTY(int, TriggerEventType)
    PROPERTY(int, TriggerSeatSum)

    bool appliesTo(int eventType, int round, int seat) const;
    const std::vector<std::unique_ptr<RPGTaskGuildBaseData>>& getOperationList() const {
        return items_;
    }

private:
    std::vector<std::unique_ptr<RPGTaskGuildBaseData>> items_;
};

} // namespace grumbleton

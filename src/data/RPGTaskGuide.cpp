/*
 * Builds the steps of a guide script from data rows. A step reads its trigger and then its items,
 * where the type in each row decides which class the item becomes. Later, appliesTo matches the
 * step against an event, and the step owns its items for as long as it lives.
 */
#include "data/RPGTaskGuide.h"

#include "data/DataRow.h"
#include "data/GameStringTable.h"

namespace grumbleton {
namespace {

/// Null for an unknown type.
std::unique_ptr<RPGTaskGuildBaseData> readItem(const DataRow& row, const GameStringTable& strings) {
    switch (const auto type = row.integer<RPGTaskGuildType>("RPGTaskGuildType")) {
    case RPGTaskGuildType::Operation:
        return std::make_unique<RPGTaskGuildOperationData>(row);
    case RPGTaskGuildType::Dialog:
    case RPGTaskGuildType::DialogWithoutWait:
    case RPGTaskGuildType::AwaitDialog:
        return std::make_unique<RPGTaskGuildDialogData>(row, strings);
    case RPGTaskGuildType::Lock:
    case RPGTaskGuildType::Unlock:
    case RPGTaskGuildType::DialogOver:
        // These items take nothing but the type from the row, so their wait stays 0 even if the
        // row gives one.
        return std::make_unique<RPGTaskGuildBaseData>(type);
    }
    // The step's constructor skips a null, so items_ holds no null pointers.
    return nullptr;
}

} // namespace

RPGTaskGuildOperationData::RPGTaskGuildOperationData(const DataRow& row)
    : RPGTaskGuildBaseData(RPGTaskGuildType::Operation, row.real("wait")) {
    setID(row.integer("id"));
}

RPGTaskGuildDialogData::RPGTaskGuildDialogData(const DataRow& row, const GameStringTable& strings)
    : RPGTaskGuildBaseData(row.integer<RPGTaskGuildType>("RPGTaskGuildType"), row.real("wait")) {
    setID(row.integer("id"));
    if (const std::string& key = row.plainText("DialogueTxt"); !key.empty()) {
        setDialogueTxt(strings.getGameStringForKey(key));
    }
    setSeatNum(row.integer("SeatNum"));
    setGestureBubbleDeletionCondition(
        row.integer<GestureBubbleDeletionConditionType>("GestureBubbleDeletionCondition"));
    setGestureBubbleConditionParameter(
        row.integer<std::uint8_t>("GestureBubbleConditionParameter"));
    // Testing for the key, not the value, keeps card kind 0 apart from no card, which stays -1.
    if (row.has("BigCardType")) {
        setBigCardType(row.integer("BigCardType"));
        setGestureType(row.integer("GestureType"));
    }
}

RPGGuildFlowPath::RPGGuildFlowPath(const DataRow& row, const GameStringTable& strings) {
    setTriggerRound(row.integer("TriggerRound"));
    setTriggerEventType(row.integer("TriggerEventType"));
    setTriggerSeatSum(row.integer("TriggerSeatNum"));
    for (const DataRow& itemRow : row.rows("OperationList")) {
        if (auto item = readItem(itemRow, strings)) {
            items_.push_back(std::move(item));
        }
    }
}

bool RPGGuildFlowPath::appliesTo(int eventType, int round, int seat) const {
    // The event must match exactly; kAny works for round and seat only. A step with event 2, round
    // -1 and seat 3 applies to event 2 in round 5 for seat 3, but not for seat 1.
    return getTriggerEventType() == eventType &&
           (getTriggerRound() == kAny || getTriggerRound() == round) &&
           (getTriggerSeatSum() == kAny || getTriggerSeatSum() == seat);
}

} // namespace grumbleton

/*
 * Wraps the construction of judgement telegrams and dialogue data. The judgement helpers only add
 * to the table's queue, so frames must run before anything shows. Turn a card first, then settle
 * it with the same seat and delayed card.
 */
#pragma once

#include "base/Plist.h"
#include "battle/table/show/JudgeQueue.h"
#include "data/DataRow.h"
#include "data/GameStringTable.h"
#include "data/RPGTaskGuide.h"
#include "harness/StagedTable.h"
#include "net/GameEventMessages.h"

// Events for a StagedTable that take more than one call to make.

namespace grumbleton {

inline void turnJudgement(GameLayer& table, std::uint8_t seat, CardId delayed, CardId turned) {
    table.judgements().addjudgeTelegram(
        std::make_shared<SpecifiedPlayerJudgeCardGotResponse>(seat, delayed, turned, false));
}

inline void settleJudgement(GameLayer& table, std::uint8_t seat, CardId delayed, bool result) {
    table.judgements().addjudgeTelegram(std::make_shared<SpecifiedPlayerJudgeCardResultGotResponse>(
        seat, JudgeTypeCard, delayed, result));
}

// The caller owns the result.
inline std::unique_ptr<RPGTaskGuildDialogData> makeDialogue(
    std::string text, RPGTaskGuildType type = RPGTaskGuildType::Dialog) {
    Plist item = Plist::dictionary();
    // The type goes in as decimal text, the number of the enumerator, because the row is built
    // from a plist.
    item.set("RPGTaskGuildType", Plist(std::to_string(static_cast<int>(type))));
    // This table is created empty of any loaded strings, so the text is set directly below instead
    // of being looked up.
    const GameStringTable strings;
    auto dialogue = std::make_unique<RPGTaskGuildDialogData>(DataRow(item, strings), strings);
    dialogue->setDialogueTxt(std::move(text));
    return dialogue;
}

} // namespace grumbleton

/*
 * Loads one story task from its property list and answers lookups by seat and by dialogue id. The
 * constructor does all the reading: identity and background first, then rules, texts and the
 * guide. String keys for the objectives, conditions and dialogue are resolved during that reading,
 * so the tables passed in must already hold their strings and scenery. The lookups afterwards only
 * search what was loaded.
 */
#include "data/RPGInitData.h"

#include "base/Plist.h"
#include "data/DataSource.h"
#include "data/GameStringTable.h"
#include "data/GameTables.h"
#include "data/SceneryTable.h"

namespace grumbleton {
namespace {

/// A text that a task leaves out is empty, not a missing string.
std::string textForKey(const GameStringTable& strings, const std::string& key) {
    return key.empty() ? key : strings.getGameStringForKey(key);
}

// Copies one row of "PlayerInfo" into a seat without checking its values. The number in "SeatNum",
// not the row's position, identifies the seat later.
RPGInitPlayerData readSeat(const DataRow& row) {
    RPGInitPlayerData seat;
    seat.setSeatNum(row.integer("SeatNum"));
    seat.setSeatType(row.integer("type"));
    seat.setHeroType(row.integer("HeroSetting"));
    seat.setSelectHeroIDList(row.integers<std::uint16_t>("HeroList"));
    seat.setSelectHeroSkinIDList(row.integers<std::uint16_t>("HeroSkinList"));
    seat.setRageAbilityList(row.integers<std::uint16_t>("RageAbilityList"));
    seat.setAdditionalAbilityList(row.integers<std::uint16_t>("AdditionalAbilityList"));
    seat.setAssignedRole(row.integer<GameRole>("Role"));
    // The file's value is inverted here: 0 means that the role is shown, and anything else that it
    // is not.
    seat.setShowRoleStatus(row.integer("RoleStatus") == 0);
    seat.setStartHandCards(row.integers<CardId>("StartHandCards"));
    seat.setStartHP(row.integer("StartHP"));
    seat.setStartMaxHP(row.integer("StartMaxHP"));
    seat.setStartRage(row.integer("StartRage"));
    seat.setStartMaxRage(row.integer("StartMaxRage"));
    seat.setRageSkillLv(row.integer("RageSkillLv"));
    seat.setCardStrength(row.integer("CardCanIntensity"));
    return seat;
}

// Serves both the success and the failure condition, which share one layout. The description is
// passed on as the file has it, without the string lookup that the task's other texts go through.
GameResultCondition readCondition(const DataRow& row) {
    GameResultCondition condition;
    condition.setConditionDiscribe(row.plainText("Description"));
    condition.setResultConditionId(row.integer("id"));
    condition.setPram1(row.integer("Pram1"));
    condition.setPram2(row.integer("Pram2"));
    condition.setPram3(row.integer("Pram3"));
    condition.setPram4(row.integer("Pram4"));
    condition.setPram5(row.integer("Pram5"));
    return condition;
}

// Decides which guide operations the lookup by dialogue id may return. A new type that shows a
// bubble has to be added here, or its text will not be found.
bool showsBubble(RPGTaskGuildType type) {
    return type == RPGTaskGuildType::Dialog || type == RPGTaskGuildType::DialogWithoutWait;
}

} // namespace

RPGInitData::RPGInitData(const GameTables& tables, const std::string& path) {
    const DataRow file = tables.source().dictionary(path);
    setTaskID(file.plainText("id"));
    setNextTaskID(file.plainText("nextid"));
    setGameBGInfo(tables.scenery().getBackgroundInfoAsID(file.integer("BackGroundID")));
    // An unknown background gives null, and the scene image then keeps its initial value.
    if (const GameBackgroundInfo* background = getGameBGInfo()) {
        setSceneImage(background->image);
    }
    readRules(file);
    readTexts(file, tables.strings());

    // Records that the key is present, which differs from having steps: a task with an empty list
    // has a guide but nothing in it.
    hasGuide_ = file.has("RPGGuildFlowPathList");
    for (const DataRow& row : file.rows("RPGGuildFlowPathList")) {
        guide_.emplace_back(row, tables.strings());
    }
}

// Seats are appended in file order and never cleared first, so this is meant to run once per
// object, from the constructor.
void RPGInitData::readRules(const DataRow& file) {
    setRPGTimeOut(file.integer("DelayTime"));
    setRPGGameType(file.integer("TaskType"));
    setRPGGameDeckType(file.integer("DrawDeckType"));
    setCustomDrawDeck(file.integers<CardId>("DrawDeck"));
    setDrawDeckWashType(file.integer("DrawDeckWashType"));
    setAdditionalCardEnhancementOpen(file.integers<std::uint16_t>("AdditionalCardEnhancementOpen"));
    setAdditionalCardEnhancementClose(
        file.integers<std::uint16_t>("AdditionalCardEnhancementClose"));
    setRPGGameBuff(file.integers<std::uint16_t>("GameBuffList"));
    setCustomHeroDeck(file.integers<std::uint16_t>("CustomHeroDeck"));
    setGamePlayerCount(file.integer("PlayerCount"));
    setRoleAssignType(file.integer("RoleSetting"));
    setAiRoleCheatType(file.integer("AiRoleCheatSetting"));
    setRageAbilityType(file.integer("RageAbilitySetting"));
    setHandCardType(file.integer("StartHandCardSetting"));
    setStartPlayerSeatNum(file.integer("StartPlayerSeatNum"));
    setSuccessCondition(readCondition(file.row("SuccessCondition")));
    setFaitureCondition(readCondition(file.row("FailureCondition")));
    for (const DataRow& row : file.rows("PlayerInfo")) {
        RPGPlayerInfoArr_.add(readSeat(row));
    }
}

void RPGInitData::readTexts(const DataRow& file, const GameStringTable& strings) {
    setGameObjectives(textForKey(strings, file.plainText("GameObjectives")));
    // The entries are bare string keys rather than dictionaries, so they are read from the
    // underlying list instead of as rows. An empty key still adds an empty condition, which keeps
    // the positions the same as in the file.
    for (const Plist& key : file.plist()["AdditionalConditions"].items()) {
        AdditionalConditions_.add(textForKey(strings, key.text()));
    }
    for (const DataRow& row : file.rows("GameDialogInfo")) {
        GameDialogInfo line;
        line.setLeftHeroID(row.integer("LeftHeroID"));
        line.setRightHeroID(row.integer("RightHeroID"));
        line.setSpeakHeroID(row.integer("SpeakHeroID"));
        line.setContent(textForKey(strings, row.plainText("Content")));
        GameDialog_.add(std::move(line));
    }
}

// Searches by seat number, so the argument is not an index into the array. The first match wins,
// and null means that the task does not define that seat. The pointer refers to this object's own
// array and must not outlive it.
const RPGInitPlayerData* RPGInitData::getRPGPlayerInfo(int seat) const {
    for (const RPGInitPlayerData& player : getRPGPlayerInfoArr()) {
        if (player.getSeatNum() == seat) {
            return &player;
        }
    }
    return nullptr;
}

// Goes through the steps and their operations in order and returns the first match, so an id used
// twice gives the earlier dialogue. The result still belongs to its step.
const RPGTaskGuildDialogData* RPGInitData::getRPGGuildDialogDataAsID(int id) const {
    for (const RPGGuildFlowPath& step : guide_) {
        for (const auto& item : step.getOperationList()) {
            // A step can hold operations of other classes, for which the cast gives null. The type
            // is tested as well, because an object of this class with a matching id counts only if
            // it shows a bubble.
            const auto* dialog = dynamic_cast<const RPGTaskGuildDialogData*>(item.get());
            if (dialog && showsBubble(dialog->GetRPGTaskGuildType()) && dialog->getID() == id) {
                return dialog;
            }
        }
    }
    return nullptr;
}

// An unknown id gives an empty text, so callers need no null check but cannot tell it from a
// dialogue whose text is empty.
std::string RPGInitData::getRPGGuildDialogContentAsID(int id) const {
    const RPGTaskGuildDialogData* dialog = getRPGGuildDialogDataAsID(id);
    return dialog ? dialog->getDialogueTxt() : std::string();
}

} // namespace grumbleton

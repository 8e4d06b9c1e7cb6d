#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/RPGTaskGuide.h"
#include "model/Card.h"
#include "model/GameEnums.h"

namespace grumbleton {

class GameTables;
struct GameBackgroundInfo;

/// How one seat of a story task starts.
class RPGInitPlayerData {
    PROPERTY(int, SeatNum)
    PROPERTY(int, SeatType) ///< 0 the local player, 1 the computer.
    PROPERTY(int, HeroType) ///< 1 chooses among the hero list; otherwise its first hero plays.
    PROPERTY(ArrayList<std::uint16_t>, SelectHeroIDList)
    PROPERTY(ArrayList<std::uint16_t>, SelectHeroSkinIDList)
    PROPERTY(ArrayList<std::uint16_t>, RageAbilityList)
    PROPERTY(ArrayList<std::uint16_t>, AdditionalAbilityList)
    PROPERTY(GameRole, AssignedRole)
    PROPERTY(bool, ShowRoleStatus)
    PROPERTY(ArrayList<CardId>, StartHandCards)
    PROPERTY(int, StartHP)
    PROPERTY(int, StartMaxHP)
    PROPERTY(int, StartRage)
    PROPERTY(int, StartMaxRage)
    PROPERTY(int, RageSkillLv)
    PROPERTY(int, CardStrength)
};

/// A condition for winning or losing. The rules engine gives each id and its parameters a meaning.
class GameResultCondition {
    PROPERTY(std::string, ConditionDiscribe)
    PROPERTY(int, ResultConditionId)
    PROPERTY(int, Pram1)
    PROPERTY(int, Pram2)
    PROPERTY(int, Pram3)
    PROPERTY(int, Pram4)
    PROPERTY(int, Pram5)
};

/// One line of the dialogue around a battle.
class GameDialogInfo {
    PROPERTY(int, LeftHeroID)
    PROPERTY(int, RightHeroID)
    PROPERTY(int, SpeakHeroID)
    PROPERTY(std::string, Content)
};

/// The whole set-up of one story task. It serves one game, because its guide items run only once.
class RPGInitData {
public:
    /// An empty task, to be filled through the setters.
    RPGInitData() = default;
    /// Reads a task file. Whatever is missing, the file included, reads as zero or empty.
    RPGInitData(const GameTables& tables, const std::string& path);

    PROPERTY(std::string, TaskID)
    PROPERTY(std::string, NextTaskID)
    PROPERTY(std::string, SceneImage)
    PROPERTY(const GameBackgroundInfo*, GameBGInfo) ///< Null when the backdrop is unknown.
    PROPERTY(int, RPGTimeOut)
    PROPERTY(int, RPGGameType)
    /// 0 the custom deck; 1, 2 and 4 the standard deck; 3 and 5 the 1v1 deck.
    PROPERTY(int, RPGGameDeckType)
    PROPERTY(ArrayList<CardId>, CustomDrawDeck)
    PROPERTY(int, DrawDeckWashType) ///< 1 shuffles the deck.
    /// The card kinds that the task forces to be enhanceable, or not to be.
    PROPERTY(ArrayList<std::uint16_t>, AdditionalCardEnhancementOpen)
    PROPERTY(ArrayList<std::uint16_t>, AdditionalCardEnhancementClose)
    PROPERTY(ArrayList<std::uint16_t>, RPGGameBuff) ///< Ability ids.
    PROPERTY(ArrayList<std::uint16_t>, CustomHeroDeck)
    PROPERTY(int, GamePlayerCount)
    PROPERTY(int, RoleAssignType)  ///< 0 each seat's own role, 1 a random deal.
    PROPERTY(int, AiRoleCheatType) ///< 0 lets computer seats know the roles.
    PROPERTY(int, RageAbilityType)
    PROPERTY(int, HandCardType) ///< 0 gives each seat its own starting hand.
    PROPERTY(ArrayList<RPGInitPlayerData>, RPGPlayerInfoArr)
    PROPERTY(int, StartPlayerSeatNum)
    PROPERTY(GameResultCondition, SuccessCondition)
    PROPERTY(GameResultCondition, FaitureCondition)
    PROPERTY(std::string, GameObjectives)
    PROPERTY(ArrayList<std::string>, AdditionalConditions)
    PROPERTY(ArrayList<GameDialogInfo>, GameDialog)

    // A task has one success condition, and each star repeats it.
    const GameResultCondition& getStar1Condition() const { return SuccessCondition_; }
    const GameResultCondition& getStar2Condition() const { return SuccessCondition_; }
    const GameResultCondition& getStar3Condition() const { return SuccessCondition_; }

    /// Null when the task does not describe that seat.
    const RPGInitPlayerData* getRPGPlayerInfo(int seat) const;

    /// Whether the task has a guide script, even an empty one.
    bool isRPGGuild() const { return hasGuide_; }
    const std::vector<RPGGuildFlowPath>& getGuildFlowPathList() const { return guide_; }

    /// The first item that shows a bubble with that id, or null; and its text, or the empty text.
    const RPGTaskGuildDialogData* getRPGGuildDialogDataAsID(int id) const;
    std::string getRPGGuildDialogContentAsID(int id) const;

private:
    void readRules(const DataRow& file);
    void readTexts(const DataRow& file, const GameStringTable& strings);

    bool hasGuide_ = false;
    std::vector<RPGGuildFlowPath> guide_;
};

} // namespace grumbleton

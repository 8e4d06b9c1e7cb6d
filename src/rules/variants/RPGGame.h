#pragma once

#include "rules/variants/GameVariants.h"
#include "rules/variants/GuideScript.h"

namespace grumbleton {

class RPGInitPlayerData;

/// A story task: a game whose seats, cards, ending and tutorial come from a task record.
class RPGGame final : public LocalGame {
public:
    /// The record serves this one game. Throws std::invalid_argument when its seats make no game.
    RPGGame(GameEnvironment environment, std::shared_ptr<const RPGInitData> task);

    const RPGInitData& getRPGInitData() const { return *task_; }
    /// Nothing while the task goes on, or when it was stopped.
    std::optional<GameOverType> getOutcome() const { return outcome_; }

    void startGame(int seatCount, GameRole role) override;
    LocalGameType getGameType() const override { return GameTypeStory; }
    bool checkGameOver(GamePlayer& seat, DamageStruct* damage) override;
    bool hasKillRewards() const override { return false; }
    bool isRageAllowed() const override;
    bool isRescueAllowed() const override;
    bool isRoleShown(const GamePlayer& seat) const override;
    int getComputerRageLevel(const GamePlayer& seat, SkillId skill) const override;
    float getComputerThinkingTime() const override;
    std::optional<bool> overrideEnhancement(CARDDETAILTYPE kind,
                                            const GamePlayer& seat) const override;
    std::string_view getStoryTaskID() const override;
    void checkRPGGuildFlowPath(RPGGameTriggerEventType moment, int seatNumber) override;

private:
    const RPGInitPlayerData& getSinglePlayerInitInfo(const GamePlayer& seat) const;
    GamePlayer& startSeat() const;
    /// Whether this is one of those tasks, and the player has not finished the tutorial yet.
    bool isFirstLesson(std::initializer_list<std::string_view> tasks) const;
    /// The task's own figure for life, on top of the hero's where the hero's counts.
    int lifeOf(const GamePlayer& seat, int taskFigure) const;

    void initPlayers();
    void initDrawDeck() override;
    void announceStart();
    void announceBuffs();
    void assignRole();
    void selectGeneral();
    void giveHero(GamePlayer& seat, bool first);
    void giveSkin(GamePlayer& seat);
    void selectRageSkill() override;
    void chooseRageSkillFromList(GamePlayer& seat);
    void giveRageSkillByStanding(GamePlayer& seat, SkillId skill);
    void initCardStrength();
    void initRageAndBlood();
    void dealStartHands();
    void openPlay();
    void beginTurn(GamePlayer& first) override;

    std::shared_ptr<const RPGInitData> task_;
    GuideScript guide_;
    std::optional<GameOverType> outcome_;
};

/// Its line-up is the task, a `std::shared_ptr<const RPGInitData>` freshly read.
GameVariant storyVariant();

} // namespace grumbleton

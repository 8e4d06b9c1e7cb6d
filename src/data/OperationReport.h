/*
 * Defines a player action as it is reported to the server, together with its outcome and the ids
 * it concerns. A caller fills in an OperationReport and toJson turns it into a line of text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace grumbleton {

/// The player's actions that are reported to the server.
enum class PlayerOperation : std::uint16_t {
    // toJson sends these values as plain numbers, so renumbering one changes the meaning of
    // reports. The sequence has gaps, and each value is written out so that an insertion shifts no
    // other.
    StoryTaskHeroPageShown = 8,
    StoryTaskDialogStarted = 9,
    StoryBattleRestarted = 10,
    StoryBattleQuit = 11,
    StoryResultSynchronized = 12,
    StoryResultPlayAgain = 13,
    StoryResultBackToMenu = 14,
    StoryResultNextTask = 15,
    StoryTaskStarted = 16,
    ManualOpened = 17,
    HeroPurchaseConfirmed = 20,
    AcademyOpened = 24,
    AcademySlotTouched = 25,
    AcademyHeroChosen = 26,
    AcademyPracticeStarted = 27,
    AcademySlotUnlocked = 28,
    AcademySpeedUpUsed = 29,
    AcademyExperienceCollected = 30,
    RageSkillTutorialStep = 31,
    HeroUpgradePageClosed = 33,
    AcademyLevelUpContinued = 34,
    AcademyClosed = 35,
    AcademyClosedWithHero = 36,
    StoryMapOpened = 37,
    StoryMissionPageConfirmed = 38,
    StoryTutorialButton = 39,
    TowerOpened = 40,
    TowerHeroChosen = 41,
    HeroChoiceConfirmed = 42,
    HeroCardTouched = 43,
    HeroBuyButton = 44,
    ShortageDialogConfirmed = 45,
    ShortageDialogClosed = 46,
    HeroTalentsTab = 47,
    HeroCardEnhancementTab = 48,
    HeroSkillsTab = 49,
    HeroSkinsTab = 50,
    ShopHeroesButton = 51,
    ShopMembershipButton = 52,
    ShopBoostsButton = 53,
    ShopSpecialCardsButton = 54,
    SignInOpened = 55,
    SignInClosed = 56,
    ComicSkipped = 57,
    ComicShown = 58,
    ComicClosed = 59,
    ComicClosedToStory = 60,
    DemonstrationStarted = 61,
    HeroTalentBought = 64,
    HeroPageClosed = 65,
    ManualClosed = 66,
    TutorialLogClosed = 67,
};

/// One reported action. The ids are 0 where they do not apply.
struct OperationReport {
    static constexpr std::uint16_t kLost = 1;
    static constexpr std::uint16_t kCompleted = 2;

    // Starts as 0, which is none of the listed actions, so it has to be set.
    PlayerOperation operation{};
    // Only an action that was lost needs another value here.
    std::uint16_t result = kCompleted;
    std::uint16_t heroID = 0;
    std::uint16_t stageID = 0;
    std::uint16_t taskID = 0;
    // Written only when taskID is not 0.
    std::uint16_t difficulty = 0;

    /// One line of compact JSON, with its line feed.
    std::string toJson() const;
};

} // namespace grumbleton

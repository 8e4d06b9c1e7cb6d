#pragma once

#include "battle/BattleTypes.h"
#include "battle/table/GuideState.h"
#include "foundation/Engine.h"

namespace grumbleton {

struct GameBackgroundInfo;

/// The card whose effect is being resolved.
struct PlayInEffect {
    CARDDETAILTYPE kind = ANYCARD;
    bool enhanced = false;
    SeatNumbers targets;
    int user = 0;

    bool isFirstTarget(int seat) const { return !targets.empty() && targets.front() == seat; }
};

/// What the latest judgement card was turned for.
struct JudgementCause {
    int seat = 0;
    bool bySkill = false;
    std::uint16_t judgedId = 0; ///< A skill's id, or a delayed card's.
};

/// What more than one component of the table needs to know. Each group names who writes it;
/// whatever only one component needs is a member of that component.
struct TableState {
    // Fixed when the table is built.
    int answerTime = kNoTimeLimit; ///< Seconds.
    ModeType mode = ModeType::FullTable;
    GameType gameType = GameType::Story;
    const GameBackgroundInfo* background = nullptr; ///< Never null once built.
    bool noRoles = true;                            ///< The seats form two open sides.
    int localSeat = 0;

    // Set by the story scene.
    int taskId = 0; ///< Stage × 10 + task.
    int difficulty = 0;

    // TableOpening and ModePanels.
    GameRole localRole = GameRoleLord;
    std::uint16_t localHeroId = 0;
    ShortIds acceptedBuffs; ///< Extra skills of every seat outside the story.

    // EventPresenter.
    bool inPlay = false; ///< Set by every phase, cleared by a hero choice.
    int turnSeat = 0;    ///< Whose turn it is, and how far it has come.
    GamePhase turnPhase = GamePhaseStart;
    int currentSeat = 0; ///< Who is acting now: the turn seat, or a seat that is answering.
    GamePhase currentPhase = GamePhaseStart;
    SkillIDS activeRageSkill = kSkillNone; ///< The local seat's, while it is open.
    SkillIDS lastSkill = kSkillNone;       ///< Behind the latest play; none when that was a card.
    PlayInEffect play;
    bool areaCardInProgress = false; ///< Cleared when the centre is cleaned up.
    /// The kind of delayed card that the latest Bluff prompt of the judge phase is about: its
    /// cause names it. AnswerPrompts sets it; a new judge phase clears it.
    CARDDETAILTYPE judgeBluffKind = ANYCARD;

    // JudgeQueue, as soon as the message arrives.
    JudgementCause judgement;

    // AnswerPrompts.
    bool autoPlay = false; ///< The computer is playing the local seat.

    /// The open hero, rage-skill or card choice, whichever component opened it.
    WeakRef<Node> choicePopup;

    GuideState guide;

    bool isPvp() const { return gameType == GameType::PVP; }
    bool isStory() const { return gameType == GameType::Story; }

    void pushPerPlay(CARDDETAILTYPE kind, bool enhanced, SeatNumbers targets, int user) {
        play = {kind, enhanced, std::move(targets), user};
    }
    void cleanPerPlay() { play = {}; }
};

} // namespace grumbleton

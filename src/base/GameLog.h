/*
 * Gives the game code one object to report events to, with inline bodies that do nothing, so a
 * call site needs no test of whether anything is being recorded. Apart from four plain methods,
 * the class is stamped out by one macro, which turns a name into a const member template that
 * takes any number of arguments by const reference and drops them. There is no data member, so no
 * call leaves a trace for a later one, no order of calls is required and one object serves as well
 * as another. The macro is undefined after the class, which keeps its name out of the files that
 * include this one.
 */
#pragma once

#include <string_view>

namespace grumbleton {

// Each hook takes whatever its caller has to say about the event.
// clang-format off
#define GAME_LOG_HOOK(name) void name(const auto&...) const {}

/// The places at which a game could be recorded. The game keeps no such record, so every hook is
/// empty and costs nothing.
class GameLog {
public:
    // Unlike the rest of the class, this and close() are not const, so a caller needs a GameLog it
    // may change, while a const reference is enough for the hooks. Nothing is acquired here:
    // opening twice, or not at all, makes no difference to later calls, and the void return leaves
    // no failure to check for.
    void open() {}
    // Has nothing to flush or release, so leaving it out on an early exit loses nothing, and hooks
    // called after it behave just as before. The class declares no destructor that would call it.
    void close() {}
    // Not a template, unlike the hooks: it takes exactly one argument, which must convert to a
    // string view. A std::string is passed without copying its characters. A null character
    // pointer is not allowed even though the text is ignored, because the view measures the length
    // while it is being made, before the empty body is reached.
    void writeMessage(std::string_view) const {}
    // Gives 0 however much time has passed, since the class stores no moment to measure from.
    // Adding the result to a number leaves it unchanged, and a caller that divides by it has to
    // handle zero.
    int getTimeDiffere() const { return 0; }
    // Neither the number, the order nor the types of a hook's arguments are checked, so a call
    // with two of them swapped, or with none, still compiles; before a hook gets a real body, its
    // call sites have to be gone through. The language still evaluates the arguments before the
    // call, so side effects in them do happen. A bare braced list cannot be passed, as no type can
    // be deduced from it. The macro supplies the body, which is why no semicolon follows these
    // lines.
    GAME_LOG_HOOK(writeMessage_card)

    // Events of a game on the device.
    GAME_LOG_HOOK(LbroadcastGameStart)
    GAME_LOG_HOOK(LbroadcastRoles)
    GAME_LOG_HOOK(LbroadcastHeroSelectList)
    GAME_LOG_HOOK(LbroadcastBossSelectedHero)
    GAME_LOG_HOOK(LbroadcastOtherPlayerSelectedHero)
    GAME_LOG_HOOK(LbroadcastRageSkillSelectList)
    GAME_LOG_HOOK(LbroadcastAllPlayersSelectedRageSkills)
    GAME_LOG_HOOK(LbroadcastAllPlayerDrawCardsAfterStart)
    GAME_LOG_HOOK(LbroadcastPlayerEnterPhase)
    GAME_LOG_HOOK(LbroadcastPlayerPlayedCard)
    GAME_LOG_HOOK(LbroadcastPlayerCastedAbility)
    GAME_LOG_HOOK(LbroadcastSelfPlayerDrawCards)
    GAME_LOG_HOOK(LbroadcastOtherPlayerDrawCards)
    GAME_LOG_HOOK(LbroadcastPlayerJudegeCardInfo)
    GAME_LOG_HOOK(LbroadcastPlayerJudgeCardResult)
    GAME_LOG_HOOK(LbroadcastPlayerDiscards)
    GAME_LOG_HOOK(LbroadcastPlayerEatBlood)
    GAME_LOG_HOOK(LbroadcastPlayerEatRage)
    GAME_LOG_HOOK(LbroadcastPlayerEnterStatus)
    GAME_LOG_HOOK(LbroadcastRPGGameOver)
    GAME_LOG_HOOK(LbroadcastPVCGameOver)
    GAME_LOG_HOOK(LbroadcastAskPlayerSelectGeneral)
    GAME_LOG_HOOK(LbroadcastPlayerNeedPlaySomeTypeCard)
    GAME_LOG_HOOK(LbroadcastPlayerNeedPlaySomeSuitCard)
    GAME_LOG_HOOK(LaskPlayerToUseAbility)
    GAME_LOG_HOOK(LaskPlayerToDiscardCards)
    GAME_LOG_HOOK(LaskPlayerToSelectOtherPlayerCards)
    GAME_LOG_HOOK(LbroadcastChoseCardsForAG)
    GAME_LOG_HOOK(LbroadcastPlayerBeginChooseCardForAG)
    GAME_LOG_HOOK(LbroadcastPlayerSelectOneCardForAG)
    GAME_LOG_HOOK(LbroadcastWashCard)
    GAME_LOG_HOOK(LbroadcastClearCenterDeck)
    GAME_LOG_HOOK(LbroadcastPlayerDrawCardsFromDiscardDeck)
    GAME_LOG_HOOK(LbroadcastDrawCardsFromPlayer)
    GAME_LOG_HOOK(LbroadcastPhaseEndOnPlayingCard)
    GAME_LOG_HOOK(LbroadcastPreSelectHeroListFor1V1)
    GAME_LOG_HOOK(LbroadcastPlayerPreSelectHeroInfoFor1V1)
    GAME_LOG_HOOK(LbroadcastPlayerSelectedPreHeroFor1V1)

    // The local player's answers.
    GAME_LOG_HOOK(LplayerSelectedGeneral)
    GAME_LOG_HOOK(LplayerSelectedRageSkill)
    GAME_LOG_HOOK(LplayerPlayedOneCard)
    GAME_LOG_HOOK(LplayerPlayedOneCardOnAsked)
    GAME_LOG_HOOK(LplayerCastedInitiativeAbilityOnAsked)
    GAME_LOG_HOOK(LplayerSelectedHiddenHandCards)
    GAME_LOG_HOOK(LplayerDiscard)
    GAME_LOG_HOOK(LplayerSelectedHeros)
    GAME_LOG_HOOK(LplayerSelectedCard)
    GAME_LOG_HOOK(LplayerSelectedHandCardCount)
    GAME_LOG_HOOK(LplayerSelectedCardForAG)
    GAME_LOG_HOOK(LplayerCastedInitiativeAbility)
    GAME_LOG_HOOK(LplayerCastedPassivityAbility)
    GAME_LOG_HOOK(LplayerClickedCancel)
    GAME_LOG_HOOK(LplayerSelectedPreHeroFor1V1)

    // Traces of the rules and the computer players.
    GAME_LOG_HOOK(LDebugLog)
    GAME_LOG_HOOK(LDebugPlayerEquipOnset)
    GAME_LOG_HOOK(LDebugOutputThePlayerHand)
    GAME_LOG_HOOK(LDebugDiscardCard)
    GAME_LOG_HOOK(LDebugDistance)
    GAME_LOG_HOOK(LDebugContinuousBash)
    GAME_LOG_HOOK(LDebugDiscard)
    GAME_LOG_HOOK(LDebugTargetTendency)
    GAME_LOG_HOOK(LDebugTargetIntegral)

    // What the battle scene sends to the game host.
    GAME_LOG_HOOK(ClientSide_funcStopGameServer)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedAGCard)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedPickCard)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedHandCardCount)
    GAME_LOG_HOOK(ClientSide_funcPlayerPlayOneCard)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedHiddenHandCards)
    GAME_LOG_HOOK(ClientSide_funcPlayerPlayedOneCardOnAsked)
    GAME_LOG_HOOK(ClientSide_funcPlayerCastedInitiativeAbilityOnAsked)
    GAME_LOG_HOOK(ClientSide_funcPlayerPlaySkCardList)
    GAME_LOG_HOOK(ClientSide_funcPlayerDiscardList)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedHeros)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedHero)
    GAME_LOG_HOOK(ClientSide_funcPlayerSelectedRageSkill)
    GAME_LOG_HOOK(ClientSide_funcPlayerCastedInitiativeAbility)
    GAME_LOG_HOOK(ClientSide_funcPlayerCastedPassivityAbility)
    GAME_LOG_HOOK(ClientSide_funcPlayerClickedCancelOnAsked)

    // What the battle scene receives.
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastGameStartEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastRolesEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastHeroSelectListEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastBossSelectedHeroEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastOtherPlayerSelectedHeroEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastRageSkillSelectListEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastAllPlayersSelectedRageSkillsEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastAllPlayerDrawCardsAfterStartEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerEnterPhaseEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerPlayedCardEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticeSelfNeedPlayCardDetailTypeEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticeSelfNeedPlayCardSuitEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerCastedAbilityEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastSelfPlayerDrawCardsEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastOtherPlayerDrawCardsEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerJudegeCardInfoEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerJudgeCardResultEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBoadcastPlayerDiscardsEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerEatBloodEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerEatRageEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastPlayerEnterStatusEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastGameOverEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedASKSelfWhetherUseAbilityeEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticeSelfDiscardSpecifiedNumCardEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticeSelfSelectOtherPlayerCardEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadCardagCanSelectCardListEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticePlayerCanSelectAGCardResponse)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadCardCertainPlayerSelectAgCardEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticeClinetShuffleEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedNoticeClientClearCenterDeckEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBrpadCardPlayerGotCardFromOtherPlayerEvent)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastBothSideCandidateHeroListWhen1V1GameMode)
    GAME_LOG_HOOK(ClientSide_onReceivedBoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroList)
    GAME_LOG_HOOK(ClientSide_onReceivedBroadcastCertainPlayerSelectedHeroListWhen1V1GameMode)
    GAME_LOG_HOOK(ClientSide_onReceivedServerNoticeClientCertainContinuePhaseEnd)
    GAME_LOG_HOOK(ClientSide_onReceivedServerAskClientCertainPlayerSelectHeroResponse)
};

#undef GAME_LOG_HOOK
// clang-format on

} // namespace grumbleton

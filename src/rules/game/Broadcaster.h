#pragma once

#include <bitset>
#include <memory>
#include <span>

#include "model/SettlementRecords.h"
#include "net/TelegramType.h"
#include "rules/game/GameEnvironment.h"
#include "rules/game/SeatController.h"

namespace grumbleton {

/// The outcome for the human player.
enum class GameOverType { Lost = 0, Won = 1 };

/// Tells the table what happens, in the messages that the server sends in networked games, and
/// makes the pauses that let the table show each step. Nothing is posted once the game is over.
class Broadcaster {
public:
    Broadcaster(LocalGame& game, std::shared_ptr<EventSink> sink)
        : game_(game),
          sink_(std::move(sink)),
          wanted_(sink_ != nullptr ? &sink_->wantedTypes() : nullptr) {}

    // Set-up.

    void broadcastGameStart();
    void broadcastRoles();
    void broadcardGameBuffListResponse(const IdList& positions);
    /// `heroes` may hold locked slots.
    void broadcastHeroSelectList(const GamePlayer& seat, const IdList& heroes);
    void broadcastAskPlayerSelectGeneral(const GamePlayer& seat);
    /// One seat's hero.
    void broadcastBossSelectedHero(const GamePlayer& seat);
    /// The heroes of every seat but the lord's.
    void broadcastOtherPlayerSelectedHero();
    void broadcastAllPlayerSelectedHero();
    void broadcastRageSkillSelectList(const GamePlayer& seat, const RageSkillOptions& options);
    void broadcastAllPlayersSelectedRageSkills();
    /// Gives each human among `seats` its cards and the hand sizes of the others among them.
    void broadcastAllPlayerDrawCardsAfterStart(bool exchange, std::span<GamePlayer* const> seats);
    void broadcardclientsurplusedhandcardlist(const GamePlayer& seat);
    void broadcastPreSelectHeroListFor1V1(const GamePlayer& first, const IdList& firstHeroes,
                                          const GamePlayer& second, const IdList& secondHeroes);
    void broadcastPlayerPreSelectHeroInfoFor1V1(const GamePlayer& seat, const IdList& heroes,
                                                int count);
    void broadcastPlayerSelectedPreHeroFor1V1(const GamePlayer& seat, const IdList& heroes);

    // Play.

    // The messages sent at every phase and play, which most sinks do not read, are tested inline,
    // so that one not read costs no call.

    void broadcastPlayerEnterPhase(const GamePlayer& seat, GamePhase phase) {
        if (mayHear(TELE_DETAIL_TYPE::PlayerEnterCertainStageResponse)) {
            sendPlayerEnterPhase(seat, phase);
        }
    }
    /// The ids to the seat itself, the count to everybody else.
    void broadcastPlayerDrawCards(const GamePlayer& seat, std::span<GameCard* const> cards);
    void broadcastSelfPlayerDrawCardsForLocation(const GamePlayer& seat, const CardList& cards,
                                                 ListType location);
    /// Cards that pass from seat to seat; those not `inView` are seen only by the two.
    void broadcastDrawCardsFromPlayer(const GamePlayer& from, const GamePlayer& to,
                                      std::span<GameCard* const> cards, bool inView);
    void broadcastPlayerDiscards(const GamePlayer* seat, std::span<GameCard* const> cards) {
        if (mayHear(TELE_DETAIL_TYPE::GameSpecifiedPlayerDiscardCardIDGotResponse)) {
            sendPlayerDiscards(seat, cards);
        }
    }
    void broadcastPlayerPlayedCard(const GamePlayer& seat, std::span<GameCard* const> cards,
                                   std::span<GamePlayer* const> targets, bool strength) {
        if (mayHear(TELE_DETAIL_TYPE::GameSpecifiedPlayerPlayCardResponse)) {
            sendPlayerPlayedCard(seat, cards, targets, strength);
        }
    }
    /// Whether anybody hears of a skill cast, so that the lists of one need not be made.
    bool hearsCasts() const {
        return mayHear(TELE_DETAIL_TYPE::GameSpecifiedPlayerReleaseAbilityGotResponse);
    }
    void broadcastPlayerCastedAbility(const GamePlayer& seat, const GameSkill& skill,
                                      CallList<GameCard> cards = {},
                                      CallList<GamePlayer> targets = {}, bool strength = false) {
        if (mayHear(TELE_DETAIL_TYPE::GameSpecifiedPlayerReleaseAbilityGotResponse)) {
            sendPlayerCastedAbility(seat, skill, cards, targets, strength);
        }
    }
    void broadcastPlayerJudegeCardInfo(const JudgeStruct& judge);
    void broadcastPlayerJudgeAbilityResult(const GamePlayer& seat, SkillId skill, bool good);
    void broadcastPlayerJudgeCardResult(const GamePlayer& seat, CardId card, bool good);
    void broadcastPlayerEatBlood(const GamePlayer& seat, int change, bool enhanced);
    void broadcastPlayerEatRage(const GamePlayer& seat, int change);
    void broadcastPlayerEnterStatus(const GamePlayer& seat, GamePlayerStatus status,
                                    const GamePlayer* other);
    void broadcastChoseCardsForAG(const CardList& cards);
    void broadcastPlayerSelectOneCardForAG(const GamePlayer& seat, const GameCard& card);
    /// Carries the size of the draw pile.
    void broadcastWashCard(int unannounced = 0);
    void broadcastClearCenterDeck() {
        if (mayHear(TELE_DETAIL_TYPE::NoticeClientClearCenterDeckResponse)) {
            sendClearCenterDeck();
        }
    }
    void broadcastPhaseEndOnPlayingCard(PhaseEndTypeOnPlaying code) {
        if (mayHear(TELE_DETAIL_TYPE::ServerNoticeClientCertainContinuePhaseEndResponse)) {
            sendPhaseEndOnPlayingCard(code);
        }
    }
    void broadcastOtherPlayerSpecifiedChatInfoGotEvent(int chatId, int target, int speaker,
                                                       int kind);

    // Prompts.

    void broadcastPlayerNeedPlaySomeTypeCard(const GamePlayer& seat, CARDDETAILTYPE kind,
                                             BluffCause cause, int count) {
        if (mayHear(TELE_DETAIL_TYPE::NoticeSelfNeedPlayCardDetailTypeResponse)) {
            sendPlayerNeedPlaySomeTypeCard(seat, kind, cause, count);
        }
    }
    void askPlayerToUseAbility(const GamePlayer& seat, SkillId skill);
    void askPlayerToDiscardCards(const GamePlayer& seat, int count,
                                 GamePlayerDiscardReason reason) {
        if (mayHear(TELE_DETAIL_TYPE::NoticeSelfDiscardSpecifiedNumCardResponse)) {
            sendAskToDiscardCards(seat, count, reason);
        }
    }
    void askPlayerToSelectOtherPlayerCards(const GamePlayer& chooser,
                                           const ChoiceQuestion& question);
    void broadcastPlayerBeginChooseCardForAG(const GamePlayer& seat);

    // The story script.

    void broadcastClientExcuteBubbleDisplay(int kind, int dialogId, int seatNumber);
    void broadcastClientExcuteOperate(int operation);
    void broadcastClientUnlockOrLockAllUI(bool flag);

    // The end.

    /// The result of a role game or a duel, as that human seat sees it.
    void broadcastPVCGameOver(const GamePlayer& seat, GameOverType result, int score,
                              const std::vector<AIPlayerSettlementInfo>& computerSeats);
    void broadcastRPGGameOver(GameOverType result, bool star1, bool star2, bool star3);
    void broadcastPagodaGameOver(GameOverType result, int remainingHp);
    void broadcastVarezoGameGameOverPlayerRecoveryHp(const CardList& beers);
    void broadcast3v3GameOver(GameOverType result);

private:
    /// The part of `heard` that needs no call: whether the sink reads that type at all.
    bool mayHear(TELE_DETAIL_TYPE type) const { return sink_ != nullptr && wanted(type); }
    void sendPlayerEnterPhase(const GamePlayer& seat, GamePhase phase);
    void sendPlayerPlayedCard(const GamePlayer& seat, std::span<GameCard* const> cards,
                              std::span<GamePlayer* const> targets, bool strength);
    void sendClearCenterDeck();
    void sendPlayerDiscards(const GamePlayer* seat, std::span<GameCard* const> cards);
    void sendPlayerCastedAbility(const GamePlayer& seat, const GameSkill& skill,
                                 std::span<GameCard* const> cards,
                                 std::span<GamePlayer* const> targets, bool strength);
    void sendAskToDiscardCards(const GamePlayer& seat, int count, GamePlayerDiscardReason reason);
    void sendPhaseEndOnPlayingCard(PhaseEndTypeOnPlaying code);
    void sendPlayerNeedPlaySomeTypeCard(const GamePlayer& seat, CARDDETAILTYPE kind,
                                        BluffCause cause, int count);
    /// Whether a message of that type would reach the sink now; one that would not is not built.
    template <typename Message>
    bool heard() const;
    template <typename Message>
    void post(Message message, const Audience& audience = {});
    /// The same for every seat, building the message only when it would be heard: the messages
    /// sent at every phase and play, which most sinks do not read.
    template <typename Message, typename... Fields>
    void postNew(Fields... fields);
    /// Apart, so that a message not heard costs only the test.
    template <typename Message, typename... Fields>
    [[gnu::noinline]] void sendNew(Fields... fields);
    /// Drops the message when the seat is a computer's.
    template <typename Message>
    void postTo(const GamePlayer& seat, Message message);
    void broadcastHeroes(bool withLord);
    void broadcastJudgeResult(const GamePlayer& seat, JudgeType type, std::uint16_t id, bool good);
    void pauseOnceUnderWay();
    /// Whether the sink, which there is, reads that type; one beyond the bits is built.
    bool wanted(TELE_DETAIL_TYPE type) const {
        const auto bit = static_cast<std::size_t>(type);
        return bit >= wanted_->size() || (*wanted_)[bit];
    }

    LocalGame& game_;
    std::shared_ptr<EventSink> sink_;
    /// The sink's, asked once; null without a sink.
    const MessageTypes* wanted_;
};

} // namespace grumbleton

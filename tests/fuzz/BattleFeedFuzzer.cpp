// Plays a networked battle from a server that the input speaks for: each message that a server
// sends the table, of a kind and with fields that the input picks, goes the way a received one
// goes, through the notice queue to the scene and its table, and the frames run between them so
// that the table's shows play. Now and then the game ends, with the settlement of any mode, which
// the profile takes in and a board shows, or a message of any other kind comes, such as the common
// notices that every scene shows. Most fields are what a server would send; some are out of range,
// unknown to every table, in the wrong order or far too long. None may crash the client, trip a
// sanitizer or run on: every input plays a bounded number of frames.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "FeedTarget.h"
#include "FuzzChecks.h"
#include "app/LocalHeroRecords.h"
#include "app/SceneRouter.h"
#include "base/Log.h"
#include "battle/scene/GameScene.h"
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "engine/Engine.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "modes/pvp/PVPGameScene.h"
#include "net/Catalogue.h"
#include "net/Codec.h"
#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "net/NotificationQueue.h"
#include "net/RoomMessages.h"
#include "net/SettlementMessages.h"
#include "rules/hosts/NetGameServer.h"
#include "rules/skills/SkillIDS.h"

namespace {

using namespace grumbleton;

/// The most messages, and the most frames between two of them, that one input plays.
constexpr int kMaxMessages = 32;
constexpr int kMaxFramesBetween = 45;

/// The networked battle, whose server is the input: the requests that it sends are dropped.
class FedBattle : public PVPGameScene {
public:
    CREATABLE(FedBattle);
    FedBattle(ModeType mode, int seats) : PVPGameScene(30, mode, GameType::PVP, seats) {
        setGameServer(std::make_unique<FedServer>(loaded));
    }

    bool loaded = false;

private:
    /// The networked game's host, which notes that the battle started it once it had loaded.
    class FedServer : public GameServer {
    public:
        explicit FedServer(bool& started) : started_(started) {}
        bool startGame() override { return started_ = true; }
        void stopGame() override {}
        bool answer(const PlayerAnswer& answer) override { return host_.answer(answer); }

    private:
        NetGameServer host_{[](const TelegramBase&) { return true; }};
        bool& started_;
    };

    /// With no connection the battle would give up at once: the start is taken as asked for.
    void loadingDataResource() override { GameScene::loadingDataResource(); }
};

/// What the tables know, for fields that name a thing: most picks are among these.
struct Known {
    std::vector<std::uint16_t> heroes;
    std::vector<std::uint16_t> skins;
    std::vector<std::uint16_t> skills;
};

/// Turns the input into fields: most of them in range, some not.
class Fields {
public:
    Fields(FuzzedDataProvider& input, const Known& known, int seats)
        : input_(input), known_(known), seats_(seats) {}

    void setSeats(int seats) { seats_ = seats; }

    bool wrong() { return input_.ConsumeIntegralInRange<int>(0, 15) == 0; }
    bool flag() { return input_.ConsumeBool(); }
    std::uint8_t byte() { return input_.ConsumeIntegral<std::uint8_t>(); }
    std::int8_t change() {
        return wrong() ? input_.ConsumeIntegral<std::int8_t>()
                       : input_.ConsumeIntegralInRange<std::int8_t>(-3, 3);
    }
    std::uint8_t count() {
        return wrong() ? byte() : input_.ConsumeIntegralInRange<std::uint8_t>(0, 5);
    }

    /// A value up to `most`, or now and then any byte.
    std::uint8_t upTo(std::uint8_t most) {
        return wrong() ? byte() : input_.ConsumeIntegralInRange<std::uint8_t>(0, most);
    }
    /// An amount of currency, experience or points, or a change of one: mostly modest.
    template <class Number>
    Number amount() {
        if (wrong()) {
            return input_.ConsumeIntegral<Number>();
        }
        constexpr int kLeast = std::is_signed_v<Number> ? -500 : 0;
        return static_cast<Number>(input_.ConsumeIntegralInRange<int>(kLeast, 500));
    }

    std::uint8_t seat() {
        if (wrong()) {
            return flag() ? kNoSeatNumber : byte();
        }
        return input_.ConsumeIntegralInRange<std::uint8_t>(
            0, static_cast<std::uint8_t>(std::max(seats_ - 1, 0)));
    }
    ArrayList<std::uint8_t> seats() {
        ArrayList<std::uint8_t> list;
        for (int index = size(); index > 0; --index) {
            list.add(seat());
        }
        return list;
    }

    template <class Enum>
    Enum kind(Enum last) {
        return static_cast<Enum>(
            wrong() ? byte() : input_.ConsumeIntegralInRange<int>(0, static_cast<int>(last)));
    }

    CardId card() {
        if (wrong()) {
            return input_.ConsumeIntegral<CardId>();
        }
        const auto detail = kind(SENIORDODGE);
        const CARDTYPE type = detail <= STIMPACK || detail == SENIORDODGE ? CardTypeBasic
                              : detail <= SOOTHE                          ? CardTypeAbility
                              : detail <= LUCKYLOTTERY                    ? CardTypeDelayed
                                                                          : CardTypeEquipment;
        const auto suit = static_cast<CARDSUIT>(input_.ConsumeIntegralInRange<int>(1, 4));
        return Card::makeID(type, detail, suit, input_.ConsumeIntegralInRange<int>(1, 13));
    }
    ArrayList<CardId> cards() {
        ArrayList<CardId> list;
        for (int index = size(); index > 0; --index) {
            list.add(card());
        }
        return list;
    }

    std::uint16_t hero() { return pick(known_.heroes); }
    std::uint16_t skin() { return pick(known_.skins); }
    std::uint16_t skill() { return pick(known_.skills); }
    ArrayList<std::uint16_t> heroes() {
        ArrayList<std::uint16_t> list;
        for (int index = size(); index > 0; --index) {
            list.add(hero());
        }
        return list;
    }

    /// The length of a list: a few, or now and then far more than a table has seats or a hand.
    int size() {
        return wrong() ? input_.ConsumeIntegralInRange<int>(0, 200)
                       : input_.ConsumeIntegralInRange<int>(0, 5);
    }
    std::string text() { return input_.ConsumeRandomLengthString(wrong() ? 4096 : 40); }

private:
    std::uint16_t pick(const std::vector<std::uint16_t>& among) {
        if (among.empty() || wrong()) {
            return input_.ConsumeIntegral<std::uint16_t>();
        }
        return among[input_.ConsumeIntegralInRange<std::size_t>(0, among.size() - 1)];
    }

    FuzzedDataProvider& input_;
    const Known& known_;
    int seats_;
};

using Message = std::unique_ptr<TelegramBase>;

template <class T, class... Args>
Message make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

GameStartGotResponse::GameRoomPlayerInfo player(Fields& in, int index) {
    const auto own = static_cast<std::uint16_t>(playerInfo().getPlayerID() + index);
    return {.playerID = in.wrong() ? in.hero() : own,
            .seat = in.wrong() ? in.seat() : static_cast<std::uint8_t>(index)};
}

Message start(Fields& in, int seats) {
    ArrayList<GameStartGotResponse::GameRoomPlayerInfo> players;
    const int count = in.wrong() ? in.size() : seats;
    for (int index = 0; index < count; ++index) {
        players.add(player(in, index));
    }
    return make<GameStartGotResponse>(std::move(players));
}

GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo chosenHero(Fields& in) {
    return {.seat = in.seat(),
            .heroID = in.hero(),
            .skinID = in.skin(),
            .maxLife = static_cast<std::uint8_t>(in.count() + 1),
            .level = in.byte()};
}

/// The messages of the opening: roles, heroes, rage skills and the first cards.
const std::vector<std::function<Message(Fields&)>> kOpening = {
    [](Fields& in) {
        ArrayList<GameRolesGotResponse::GamePlayerRoleInfo> roles;
        for (int index = in.size(); index > 0; --index) {
            roles.add({.seat = in.seat(), .role = in.kind(GameRoleNone)});
        }
        return make<GameRolesGotResponse>(std::move(roles));
    },
    [](Fields& in) {
        ArrayList<GameHerosGotResponse::SingleCanSelecteHeroInfo> heroes;
        for (int index = in.size(); index > 0; --index) {
            heroes.add({.heroID = in.hero(), .offered = in.flag()});
        }
        return make<GameHerosGotResponse>(std::move(heroes));
    },
    [](Fields& in) { return make<ServerAskClientCertainPlayerSelectHeroResponse>(in.seat()); },
    [](Fields& in) {
        ArrayList<GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo> heroes;
        for (int index = in.size(); index > 0; --index) {
            heroes.add(chosenHero(in));
        }
        return make<GamePlayerSelectedHeroGotResponse>(std::move(heroes));
    },
    [](Fields& in) { return make<GameBossSelectedHeroGotResponse>(chosenHero(in)); },
    [](Fields& in) {
        ArrayList<PlayerPossibleSelectRageAbilityInfo> skills;
        for (int index = in.size(); index > 0; --index) {
            skills.add({.unlocked = in.flag(), .rageSkillID = in.skill(), .enhanced = in.flag()});
        }
        return make<GameSelectRageAbilityGotResponse>(std::move(skills));
    },
    [](Fields& in) {
        ArrayList<AllPlayerSelectedAbilityIDResponse::GameOtherPlayerSelectHeroAbilityInfo> skills;
        for (int index = in.size(); index > 0; --index) {
            skills.add({.seat = in.seat(),
                        .rageSkillID = in.skill(),
                        .rage = in.count(),
                        .maxRage = in.count(),
                        .enhancement = in.count()});
        }
        return make<AllPlayerSelectedAbilityIDResponse>(std::move(skills));
    },
    [](Fields& in) {
        ArrayList<AllPlayerDispatchedHandcardIDGotResponse::OtherPlayerHandcardNumbInfo> sizes;
        const bool exchange = in.flag();
        ArrayList<CardId> own = in.cards();
        for (int index = in.size(); index > 0; --index) {
            sizes.add({.seat = in.seat(), .cardCount = in.count()});
        }
        return make<AllPlayerDispatchedHandcardIDGotResponse>(exchange, std::move(own),
                                                              std::move(sizes));
    },
    [](Fields& in) {
        return make<ServerSendClientSurplusedHandCardListInfoResponse>(in.seat(), in.cards());
    },
    [](Fields& in) {
        ArrayList<std::uint16_t> buffs;
        for (int index = in.size(); index > 0; --index) {
            buffs.add(in.wrong() ? in.hero() : in.count());
        }
        return make<BroadcardBuffListResponse>(std::move(buffs));
    },
    [](Fields& in) {
        using Side = BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse;
        ArrayList<Side::SinglePlayerCandidateHeroInfo> sides;
        for (int side = in.wrong() ? in.size() : 2; side > 0; --side) {
            Side::SinglePlayerCandidateHeroInfo candidates{.seat = in.seat()};
            for (int index = in.size(); index > 0; --index) {
                candidates.candidates.add({.heroID = in.hero(),
                                           .level = in.byte(),
                                           .open = in.flag(),
                                           .maxLife = in.count(),
                                           .initialMaxRage = in.count()});
            }
            sides.add(std::move(candidates));
        }
        return make<Side>(std::move(sides));
    },
    [](Fields& in) {
        return make<BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse>(
            in.seat(), in.heroes(), in.count());
    },
    [](Fields& in) {
        return make<BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse>(in.seat(),
                                                                                   in.heroes());
    },
};

/// The messages of the game itself: phases, cards, judgements, prompts and chat.
const std::vector<std::function<Message(Fields&)>> kEvents = {
    [](Fields& in) {
        return make<PlayerEnterCertainStageResponse>(in.seat(), in.kind(GamePhaseInactive));
    },
    [](Fields& in) { return make<SelfPlayerGotCardIDResponse>(in.cards()); },
    [](Fields& in) { return make<OtherPlayerGotCardIDResponse>(in.seat(), in.count()); },
    [](Fields& in) {
        return make<SpecifiedPlayerJudgeCardGotResponse>(in.seat(), in.card(), in.card(),
                                                         in.flag());
    },
    [](Fields& in) {
        return make<SpecifiedPlayerJudgeCardResultGotResponse>(in.seat(), in.kind(JudgeTypeCard),
                                                               in.card(), in.flag());
    },
    [](Fields& in) {
        return make<GameSpecifiedPlayerDiscardCardIDGotResponse>(in.seat(), in.cards());
    },
    [](Fields& in) {
        return make<GameSpecifiedPlayerPlayCardResponse>(in.seat(), in.seats(), in.cards(),
                                                         in.flag());
    },
    [](Fields& in) { return make<PlayerLoseBloodResponse>(in.seat(), in.change(), in.flag()); },
    [](Fields& in) { return make<PlayerLoseAngerResponse>(in.seat(), in.change()); },
    [](Fields& in) {
        return make<PlayerEnterCertainStatusResponse>(in.seat(), in.kind(PlayerStatusDying),
                                                      in.seat());
    },
    [](Fields& in) {
        return make<GameSpecifiedPlayerReleaseAbilityGotResponse>(
            in.seat(), in.wrong() ? in.byte() : in.skill(), in.seats(), in.cards(), in.flag());
    },
    [](Fields& in) {
        return make<ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse>(
            in.kind(ListTypeJudgeZone), in.seat(), in.cards());
    },
    [](Fields& in) { return make<BroadcardAGCanSelectCardListResponse>(in.cards()); },
    [](Fields& in) { return make<NoticePlayerCanSelectAGCardResponse>(in.seat()); },
    [](Fields& in) {
        return make<BroadcardCertainPlayerSelectAGCardResponse>(in.seat(), in.card());
    },
    [](Fields& in) {
        return make<NoticeClientShuffleResponse>(
            in.wrong() ? in.hero() : static_cast<std::uint16_t>(in.byte()));
    },
    [](Fields&) { return make<NoticeClientClearCenterDeckResponse>(); },
    [](Fields& in) {
        return make<BroadcardPlayerGotCardFromOtherPlayerResponse>(in.seat(), in.seat(),
                                                                   in.cards());
    },
    [](Fields& in) {
        return make<ServerNoticeClientCertainContinuePhaseEndResponse>(in.kind(PhaseEndCancelled));
    },
    [](Fields& in) {
        return make<NoticeSelfNeedPlayCardDetailTypeResponse>(
            in.seat(), in.kind(ANYCARD), in.kind(BluffCauseRussianRoulette), in.count());
    },
    [](Fields& in) {
        return make<NoticeSelfNeedPlayCardSuitResponse>(in.seat(), in.kind(CardSuitDiamond));
    },
    [](Fields& in) {
        return make<AskSelfWhetherUseSpecifiedAbilityResponse>(in.seat(), in.skill());
    },
    [](Fields& in) {
        return make<NoticeSelfDiscardSpecifiedNumCardResponse>(in.seat(), in.count(),
                                                               in.kind(DiscardReasonRampage));
    },
    [](Fields& in) {
        auto ask = std::make_unique<NoticeSelfSelectOtherPlayerCardResponse>();
        ask->targetSeat = in.seat();
        ask->fromHand = in.flag();
        ask->fromEquipment = in.flag();
        ask->fromJudgeZone = in.flag();
        ask->cardCount = in.count();
        ask->shownCards = in.cards();
        return Message(std::move(ask));
    },
    [](Fields& in) {
        const auto who = [&] {
            return in.wrong() ? in.hero()
                              : static_cast<std::uint16_t>(playerInfo().getPlayerID() + in.seat());
        };
        return make<OtherPlayerChatSpecifiedInfoGotResponse>(who(), who(), in.byte(),
                                                             in.kind(ChatExpressionKind::Phrase));
    },
    [](Fields& in) {
        return make<OtherPlayerChatInputInfoGotResponse>(
            static_cast<std::uint16_t>(playerInfo().getPlayerID() + in.seat()), in.text());
    },
};

/// The messages that end the game: the settlement of each mode, and the one pushed to a player who
/// left after dying. Their players are the table's, now and then others.
ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo> settledPlayers(Fields& in, int seats) {
    ArrayList<SinglePlayerGamePVPModeWinOrLoseInfo> players;
    const auto rewards = [&in] {
        ArrayList<RewardAmountInfo> list;
        for (int index = in.size(); index > 0; --index) {
            list.add({.kind = in.upTo(3), .amount = in.amount<std::uint16_t>()});
        }
        return list;
    };
    for (int index = 0, count = in.wrong() ? in.size() : seats; index < count; ++index) {
        players.add({.playerID = player(in, index).playerID,
                     .result = in.upTo(SinglePlayerGamePVPModeWinOrLoseInfo::kWon),
                     .rank = in.amount<std::uint32_t>(),
                     .score = in.amount<std::int32_t>(),
                     .goldRewards = rewards(),
                     .otherRewards = rewards(),
                     .diamondRewards = rewards()});
    }
    return players;
}

GameRewardAssembleInfo reward(Fields& in) {
    return {.base = in.amount<std::uint16_t>(),
            .lordshipBonus = in.amount<std::uint16_t>(),
            .boostBonus = in.amount<std::uint16_t>(),
            .eventBonus = in.amount<std::uint16_t>()};
}

/// What the local hero records add to these is filled in as the message is delivered.
ArrayList<GameSingleHeroGotExpInfo> heroResults(Fields& in) {
    ArrayList<GameSingleHeroGotExpInfo> gains;
    for (int index = in.size(); index > 0; --index) {
        gains.add({.heroID = in.hero(),
                   .levelledUpFlag = in.flag(),
                   .levelAfter = in.upTo(40),
                   .experienceAfter = in.amount<std::uint32_t>(),
                   .maxExperienceAfter = in.amount<std::uint32_t>()});
    }
    return gains;
}

LordshipProgress lordship(Fields& in) {
    return {.level = in.upTo(30),
            .points = in.amount<std::uint32_t>(),
            .levelMaxPoints = in.amount<std::uint32_t>()};
}

template <class Over>
Message settlement(Fields& in, int seats) {
    auto over = std::make_unique<Over>();
    over->players = settledPlayers(in, seats);
    over->experience = reward(in);
    over->heroResults = heroResults(in);
    over->lordship = lordship(in);
    if constexpr (requires { over->winningStreak; }) {
        over->winningStreak = in.amount<std::uint16_t>();
    }
    return over;
}

const std::vector<std::function<Message(Fields&, int)>> kEndings = {
    settlement<GamePVPStandardModeOverResponse>,
    settlement<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>,
    [](Fields& in, int) {
        ServerPVP1V1RankModeGameOverInfo outcome{.result = in.upTo(1),
                                                 .livesLeft = in.upTo(3),
                                                 .spareByteA = in.byte(),
                                                 .spareByteB = in.byte()};
        for (int index = in.size(); index > 0; --index) {
            outcome.spareValues.add(in.byte());
        }
        return make<ServerNoticeClientPVPStandard1V1RankModeGameOverResponse>(std::move(outcome));
    },
    [](Fields& in, int) {
        return make<GamePVPCustomModeOverResponse>(
            in.upTo(SinglePlayerGamePVPModeWinOrLoseInfo::kWon));
    },
    [](Fields& in, int) {
        return make<ServerPushPVPMultiPlayModeSetleAccountInfoResponse>(
            PlayerDeadQuitGameSetleAccountInfo{.gold = in.amount<std::uint32_t>(),
                                               .diamonds = in.amount<std::uint32_t>(),
                                               .rank = in.amount<std::uint32_t>(),
                                               .score = in.amount<std::int32_t>(),
                                               .lordship = lordship(in),
                                               .heroResults = heroResults(in)});
    },
};

/// A message of any kind that a server sends, the common notices among them, with a body that its
/// own layout reads from the input: small values in the main, some of any value. None when the
/// layout refuses it, as the connection would drop it.
Message anyMessage(FuzzedDataProvider& input, const std::vector<TELE_DETAIL_TYPE>& types) {
    return fuzz::messageFromInput(fuzz::oneOf(input, types), input);
}

struct Stage {
    Stage() : harness() {
        // The warnings name each message dropped, many times a second.
        setLogLevel(LogLevel::Error);
        reload();
        NotificationQueue::sharedNotificationQueue().setHeroRecordSource(
            std::make_unique<LocalHeroRecords>());
        SceneRouter::shared().mainMenu = [] { return engine::Scene::create(); };
        SceneRouter::shared().login = [](bool) { return engine::Scene::create(); };
        for (const HeroCardInfo& hero : gameData().heroes().all()) {
            known.heroes.push_back(static_cast<std::uint16_t>(hero.getHeroCardID()));
        }
        for (const HeroSkinInfo& skin : gameData().heroes().allSkins()) {
            known.skins.push_back(static_cast<std::uint16_t>(skin.getHeroSkinID()));
        }
        for (const HeroSkillInfo& skill : gameData().heroes().allSkills()) {
            known.skills.push_back(static_cast<std::uint16_t>(skill.getHeroSkillID()));
        }
        anyOf = fuzz::noticedServerTypes();
    }

    void reload() {
        loadSampleGame(harness.language());
        gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
    }

    Harness harness;
    Known known;
    std::vector<TELE_DETAIL_TYPE> anyOf;
};

constexpr ModeType kModes[] = {ModeType::FiveSeats, ModeType::FullTable, ModeType::OneVersusOneFree,
                               ModeType::OneVersusOneRank};
constexpr GameRoomMode kRoomsOf[] = {GameRoomMode::FivePlayers, GameRoomMode::EightPlayers,
                                     GameRoomMode::OneVersusOne, GameRoomMode::OneVersusOne};
constexpr int kSeatsOf[] = {5, 8, 2, 2};

/// The room that the lobby left, with the table's players in it, as the settlement reads it.
void seatRoom(Fields& in, GameRoomMode mode, int seats) {
    GameRoomAllPlayerInfo& room = *gameData().getGameRoomAllPlayerInfoObjectPtr();
    room.setGameCurrentRoomMode(mode);
    room.setGameRoomAllPlayerInfo({});
    for (int index = 0; index < seats; ++index) {
        room.addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = static_cast<std::uint16_t>(playerInfo().getPlayerID() + index),
             .role = in.kind(GameRoleNone),
             .seatNumber = static_cast<std::uint8_t>(index + 1)});
    }
}

int feed(Stage& here, FuzzedDataProvider& input) {
    Harness& harness = here.harness;
    const auto mode = input.ConsumeIntegralInRange<std::size_t>(0, std::size(kModes) - 1);
    const int seats = kSeatsOf[mode] - (mode == 1 ? input.ConsumeIntegralInRange<int>(0, 1) : 0);
    Fields in(input, here.known, seats);
    seatRoom(in, kRoomsOf[mode], seats);

    auto* battle = harness.runScene(FedBattle::create(kModes[mode], seats));
    fuzz::require(harness.waitUntil([battle] { return battle->loaded; }, 20));

    auto& queue = NotificationQueue::sharedNotificationQueue();
    // A game's messages before its start are one of the orders that a server gets wrong.
    bool started = false;
    bool settled = false;
    for (int sent = 0; sent < kMaxMessages && input.remaining_bytes() > 0; ++sent) {
        const int which = input.ConsumeIntegralInRange<int>(0, 11);
        Message message;
        if (!started || which == 0) {
            started = started || !in.wrong();
            message = started ? start(in, seats) : kEvents[0](in);
        } else if (which <= 3) {
            message =
                kOpening[input.ConsumeIntegralInRange<std::size_t>(0, kOpening.size() - 1)](in);
        } else if (which <= 9) {
            message = kEvents[input.ConsumeIntegralInRange<std::size_t>(0, kEvents.size() - 1)](in);
        } else if (which == 11) {
            message = anyMessage(input, here.anyOf);
        } else {
            // A game may go on after its end, or end twice: the orders that a server gets wrong.
            message = kEndings[input.ConsumeIntegralInRange<std::size_t>(0, kEndings.size() - 1)](
                in, seats);
            if (in.wrong()) {
                // A refusal carries no body.
                message = createMessage(Sender::Server, message->getTeleType());
                message->setError(in.upTo(127));
            }
        }
        settled = settled || which >= 10;
        if (message != nullptr) {
            queue.postReceived(std::move(message));
        }
        harness.step(input.ConsumeIntegralInRange<int>(1, kMaxFramesBetween));
    }
    harness.runScene(engine::Scene::create());
    harness.step(2);
    queue.discardPending();
    // The next input starts from the same profile, which a settlement changes.
    if (settled) {
        here.reload();
    }
    return 0;
}

} // namespace

GRUMBLETON_FEED_TARGET(Stage, feed)

// Plays a networked battle from a server that the input speaks for: each message that a server
// sends the table, of a kind and with fields that the input picks, goes the way a received one
// goes, through the notice queue to the scene and its table, and the frames run between them so
// that the table's shows play. Most fields are what a server would send; some are out of range,
// unknown to every table, in the wrong order or far too long. None may crash the client, trip a
// sanitizer or run on: every input plays a bounded number of frames.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "app/SceneRouter.h"
#include "base/Log.h"
#include "battle/scene/GameScene.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "engine/Engine.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "net/NotificationQueue.h"
#include "net/RoomMessages.h"
#include "rules/hosts/NetGameServer.h"
#include "rules/skills/SkillIDS.h"

namespace {

using namespace grumbleton;

/// The most messages, and the most frames between two of them, that one input plays.
constexpr int kMaxMessages = 32;
constexpr int kMaxFramesBetween = 45;

/// A battle whose server is the input: the answers that the table sends are taken and dropped.
class FedBattle : public GameScene {
public:
    CREATABLE(FedBattle);
    FedBattle(ModeType mode, GameType type)
        : GameScene(std::make_unique<NetGameServer>([](const TelegramBase&) { return true; }), mode,
                    type, 30) {}

    void onQuitRequested(Node*) override {}

    bool loaded = false;

private:
    void InitAllDisplayInterface() override { loaded = true; }
    void createGameLayer(int answerTime, ModeType mode, const GameLayer::Players& players,
                         GameType gameType) override {
        GameScene::createGameLayer(answerTime, mode, players, gameType);
        if (GameLayer* table = addTable(answerTime, mode, players, gameType, nullptr)) {
            table->setBackPic("");
        }
    }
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

struct Stage {
    Stage() : harness() {
        // The warnings name each message dropped, many times a second.
        setLogLevel(LogLevel::Error);
        loadSampleGame(harness.language());
        gameData().setMarkCurrentWhetherLoadResourcesFlag(true);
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
    }

    Harness harness;
    Known known;
};

Stage& stage() {
    static Stage instance;
    return instance;
}

constexpr ModeType kModes[] = {ModeType::FiveSeats, ModeType::FullTable, ModeType::OneVersusOneFree,
                               ModeType::OneVersusOneRank};
constexpr int kSeatsOf[] = {5, 8, 2, 2};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    stage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Stage& here = stage();
    Harness& harness = here.harness;
    FuzzedDataProvider input(data, size);
    const auto mode = input.ConsumeIntegralInRange<std::size_t>(0, std::size(kModes) - 1);
    const int seats = kSeatsOf[mode] - (mode == 1 ? input.ConsumeIntegralInRange<int>(0, 1) : 0);
    Fields in(input, here.known, seats);

    auto* battle = harness.runScene(FedBattle::create(kModes[mode], GameType::PVP));
    fuzz::require(harness.waitUntil([battle] { return battle->loaded; }, 20));

    auto& queue = NotificationQueue::sharedNotificationQueue();
    // A game's messages before its start are one of the orders that a server gets wrong.
    bool started = false;
    for (int sent = 0; sent < kMaxMessages && input.remaining_bytes() > 0; ++sent) {
        const int which = input.ConsumeIntegralInRange<int>(0, 9);
        Message message;
        if (!started || which == 0) {
            started = started || !in.wrong();
            message = started ? start(in, seats) : kEvents[0](in);
        } else if (which <= 3) {
            message =
                kOpening[input.ConsumeIntegralInRange<std::size_t>(0, kOpening.size() - 1)](in);
        } else {
            message = kEvents[input.ConsumeIntegralInRange<std::size_t>(0, kEvents.size() - 1)](in);
        }
        queue.postReceived(std::move(message));
        harness.step(input.ConsumeIntegralInRange<int>(1, kMaxFramesBetween));
    }
    harness.runScene(engine::Scene::create());
    harness.step(2);
    queue.discardPending();
    return 0;
}

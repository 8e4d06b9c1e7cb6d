#include "PeopleRoads.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

#include "WireCheck.h"
#include "app/BaseScene.h"
#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "base/SettingsStore.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/HeroInterface.h"
#include "battle/table/GameLayer.h"
#include "battle/table/cards/CardZones.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "game/GameApplication.h"
#include "game/Wiring.h"
#include "lobby/MainMenuScene.h"
#include "meta/shop/offers/GameFirstChargeInfoLayer.h"
#include "meta/signin/GameRegisterDetailInfoLayer.h"
#include "modes/pvp/GamePVP1V1RankModeResultLayer.h"
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"
#include "modes/pvp/GamePVPModeSettlementLayerBase.h"
#include "modes/pvp/GameRoomPlayerSeatSprite.h"
#include "modes/pvp/PVPGameScene.h"
#include "modes/pvp/PvpFlow.h"
#include "modes/pvp/RoomFlow.h"
#include "modes/pvp/RoomLayer.h"
#include "net/AccountMessages.h"
#include "net/NoticeObservers.h"
#include "net/RoomMessages.h"
#include "support/battle/TouchPlayer.h"

namespace grumbleton {
namespace {

using Clock = std::chrono::steady_clock;

/// Game time runs faster than the time of day, so that the table's animations do not hold a game
/// up, and much faster once the table is there. While the local seat is asked, it keeps to the
/// server's answer pace: the table's time limit then counts the same time as the server's, which
/// waits on the time of day shortened by that pace (see RoadPlan::answerPace).
struct Pace {
    float gameSeconds;
    std::chrono::milliseconds realTime;
};
constexpr Pace kLobbyPace{0.1F, std::chrono::milliseconds(25)};
constexpr Pace kTablePace{0.25F, std::chrono::milliseconds(2)};
/// The frame of the local seat's large time bar; the other seats' bars are small.
constexpr const char* kLargeBarFrame = "gameui_progressbar_frame.png";
/// After the end, while the board counts up.
constexpr float kBoardSeconds = 8;
constexpr int kCustomRoomSeats = 7;
/// The table leaves a server from which no heartbeat has come for PVPGameScene::kHeartbeatSeconds
/// of game time, and the heartbeat comes in the time of day: at the table's pace those 70 s pass in
/// well under a second, and a heartbeat held up that long on a busy machine cut the connection in
/// the middle of the game. Once this much game time has passed since the last heartbeat, the
/// table's clock keeps to the time of day until the next one, so that only a server that has been
/// silent for the rest of that time, of the time of day, is taken for lost.
constexpr std::chrono::duration<float> kHeartbeatRoom{PVPGameScene::kHeartbeatSeconds - 25};
/// A table that has loaded gives up on a start that has not come in PVPGameScene::kStartSeconds of
/// game time, and the server waits for every seat's table for 30 s of the time of day: one seat
/// that loads late on a busy machine holds the start for all. Once this much game time has passed
/// since the table's scene came, its clock keeps to the time of day until the start, so that a
/// table waits at least as long as the server does.
constexpr std::chrono::duration<float> kStartRoom{PVPGameScene::kStartSeconds - 30};

/// A game that a button leads to, or that only the flow's join opens while its button is locked.
struct Road {
    const char* name;
    LobbyEntry entry;
    const char* button;
    GameRoomMode mode;
    PVPModeSelectRoomType level;
};

constexpr Road kRoads[] = {
    {"five", LobbyEntry::Multiplayer, "ui_button_expert_normal.png", GameRoomMode::FivePlayers,
     PVPModeSelectRoomType::MultiPlayer},
    {"seven", LobbyEntry::Multiplayer, nullptr, GameRoomMode::SevenPlayers,
     PVPModeSelectRoomType::MultiPlayer},
    {"eight", LobbyEntry::Multiplayer, nullptr, GameRoomMode::EightPlayers,
     PVPModeSelectRoomType::MultiPlayer},
    {"host", LobbyEntry::Multiplayer, nullptr, GameRoomMode::Custom,
     PVPModeSelectRoomType::MultiPlayer},
    {"guest", LobbyEntry::Multiplayer, nullptr, GameRoomMode::Custom,
     PVPModeSelectRoomType::MultiPlayer},
    {"free", LobbyEntry::OneVersusOne, "ui_button_1v1_normal.png", GameRoomMode::OneVersusOne,
     PVPModeSelectRoomType::OneVersusOneFree},
    {"rank", LobbyEntry::OneVersusOne, nullptr, GameRoomMode::OneVersusOne,
     PVPModeSelectRoomType::OneVersusOneRank},
};

class RoadRunner {
public:
    RoadRunner(Harness& stage, const RoadPlan& plan)
        : stage_(stage),
          plan_(plan),
          player_(stage, plan.seed),
          deadline_(Clock::now() +
                    std::chrono::milliseconds(static_cast<std::int64_t>(plan.limitSeconds * 1000))),
          wire_(plan.road == "free" || plan.road == "rank") {
        // The table's time limit runs out with the server's: a player that kept dragging a card
        // with no one in reach would let its time to answer run out.
        player_.setTiresOfRepeats(true);
    }

    RoadResult run() {
        listen();
        enterLobby();
        if (problem_.empty()) {
            goToGame();
        }
        if (problem_.empty()) {
            play();
        }
        report("wire: looked at {}, leaks: {}", wire_.looked(),
               wire_.leaks().empty() ? "none" : fmt::format("{}", fmt::join(wire_.leaks(), "; ")));
        if (!wire_.leaks().empty() && problem_.empty()) {
            problem_ = "the wire carried what the seat may not see";
        }
        return {problem_};
    }

private:
    template <class... Args>
    void report(fmt::format_string<Args...> format, Args&&... args) {
        // At once, so that whoever runs the client can act on a line while the game goes on.
        fmt::print("{}\n", fmt::format(format, std::forward<Args>(args)...));
        std::fflush(stdout);
    }

    /// One frame of the client; false once the time is up, which is the problem then.
    bool frame() {
        if (Clock::now() > deadline_) {
            problem_ = fmt::format("out of time in {}: {}", where_, stage_.visibleTexts());
            return false;
        }
        const PVPGameScene* scene = battle();
        const GameLayer* table = scene != nullptr ? scene->getGameLayer() : nullptr;
        if (table != nullptr && isAsked(*table)) {
            keepToAnswerPace();
            return true;
        }
        askedSince_.reset();
        const ManualClock::Duration now = stage_.clock().now();
        // Once the game is over, the heartbeat stops and the table no longer waits for it.
        const bool awaitsHeartbeat =
            table != nullptr && !scene->isGameOver() && now - lastHeartbeat_ >= kHeartbeatRoom;
        const bool awaitsStart =
            scene != nullptr && table == nullptr && now - sceneCame_ >= kStartRoom;
        if (awaitsHeartbeat || awaitsStart || awaitsReply()) {
            std::this_thread::sleep_for(kFrameDuration);
            stage_.step();
            return true;
        }
        const Pace pace = table == nullptr ? kLobbyPace : kTablePace;
        std::this_thread::sleep_for(pace.realTime);
        stage_.wait(pace.gameSeconds);
        return true;
    }

    /// A scene takes a request that has had no answer for RequestFrame::kTimeOutSeconds of game
    /// time for lost, cuts the connection and asks whether to connect again, which a person
    /// answers and this client does not; the server answers in the time of day. At the lobby's
    /// pace those seconds passed in under a third of the time, and a server that stood still for
    /// a few seconds was taken for lost. While a scene awaits a reply, its clock keeps to the time
    /// of day, as the game's does.
    bool awaitsReply() const {
        auto* host = dynamic_cast<BaseScene*>(stage_.scene());
        return host != nullptr && host->requests().isWaiting();
    }

    /// At least one frame, and never more game time since the seat was asked than the answer pace
    /// gives the time of day that has passed: a frame slower than that is caught up, and the
    /// frames of a gesture are waited out.
    void keepToAnswerPace() {
        const ManualClock::Duration game = stage_.clock().now();
        if (!askedSince_) {
            askedSince_ = {Clock::now(), game};
        }
        const auto due = [this] {
            const std::chrono::duration<double> real = Clock::now() - askedSince_->real;
            return askedSince_->game +
                   std::chrono::duration_cast<ManualClock::Duration>(real * plan_.answerPace);
        };
        const ManualClock::Duration frameEnd = game + kFrameDuration;
        if (due() < frameEnd) {
            std::this_thread::sleep_for(std::chrono::duration_cast<ManualClock::Duration>(
                (frameEnd - due()) / plan_.answerPace));
        }
        do {
            stage_.step();
        } while (stage_.clock().now() + kFrameDuration <= due());
    }

    bool waitFor(const char* where, const std::function<bool()>& done) {
        where_ = where;
        while (!done()) {
            if (!frame()) {
                return false;
            }
        }
        return true;
    }

    void listen() {
        const int me = playerInfo().getPlayerID();
        notices_.on<GameStartGotResponse>([this, me](const GameStartGotResponse& start) {
            for (const auto& entry : start.players) {
                if (entry.playerID == me) {
                    wire_.setSeat(entry.seat);
                    report("seat {} of {}", entry.seat, start.players.size());
                }
            }
        });
        // The check hears each message before the table does, so the table shows what lay open.
        wire_.setLaidOpen([this](int seat, CardId card) {
            const PVPGameScene* scene = battle();
            const GameLayer* table = scene != nullptr ? scene->getGameLayer() : nullptr;
            const HeroLayer* panel = table != nullptr ? table->heroBySeat(seat) : nullptr;
            return panel != nullptr && (panel->checkIsCardEquip(card) != CardSubTypeBash ||
                                        panel->checkIsCardJudge(card) != ANYCARD);
        });
        notices_.on<ServerSendClientHeartbeatInfoResponse>(
            [this](const ServerSendClientHeartbeatInfoResponse&) {
                lastHeartbeat_ = stage_.clock().now();
            });
        const auto hear = [this](const auto& message) { wire_.hear(message); };
        notices_.on<ServerSendClientSurplusedHandCardListInfoResponse>(hear);
        notices_.on<BroadcardPlayerGotCardFromOtherPlayerResponse>(hear);
        notices_.on<GameSpecifiedPlayerReleaseAbilityGotResponse>(hear);
        notices_.on<GameRolesGotResponse>(hear);
        notices_.on<PlayerEnterCertainStatusResponse>(hear);
    }

    void enterLobby() {
        // A person has seen the explanations of these modes before.
        for (const char* seen :
             {"GamePVP5PeopleModeBtnFirstClickedFlag", "GamePVP1V1FreeModeBtnFirstClickedFlag"}) {
            SettingsStore::shared().setBoolForKey(seen, true);
        }
        Director::shared().setApplication(&application_.emplace());
        wireGame();
        goToMainMenu();
        stage_.step();
        waitFor("the lobby", [this] {
            lobby_ = dynamic_cast<MainMenuScene*>(stage_.scene());
            return lobby_ && lobby_->getLoadingLayer() == nullptr;
        });
        stage_.wait(1.6F);
        closeWhatOpensByItself();
    }

    /// The first lobby of a day opens the daily sign-in over the offers: a person closes both,
    /// the sign-in by its button and the offers by a touch beside their frame.
    /// The sign-in waits for the server's reply, which a busy machine may hold up for seconds, so
    /// each look also lets a little real time pass; the game's clock stays close to the server's.
    /// The lobby is quiet only once no reply is awaited.
    void closeWhatOpensByItself() {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        int quiet = 0;
        while (quiet < 16 && Clock::now() < deadline && problem_.empty()) {
            if (auto* signIn = stage_.find<GameRegisterDetailInfoLayer>();
                signIn != nullptr && signIn->getCloseButton() != nullptr) {
                stage_.tap(signIn->getCloseButton());
                quiet = 0;
            } else if (stage_.find<GameFirstChargeInfoLayer>() != nullptr) {
                stage_.tap(Harness::Point{8, 8});
                quiet = 0;
            } else if (!awaitsReply()) {
                ++quiet;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            // No faster than the time of day while a reply is awaited, as in frame().
            stage_.wait(awaitsReply() ? 0.25F : 0.3F);
        }
    }

    void goToGame() {
        const Road& road = *std::ranges::find_if(
            kRoads, [this](const Road& candidate) { return plan_.road == candidate.name; });
        if (road.button == nullptr) {
            lobby_->flow<PvpFlow>()->onSendQuickJoinRomeEvent(road.mode, road.level);
        } else {
            lobby_->open(road.entry);
            stage_.wait(0.6F);
            Node* button = stage_.findByPicture(road.button);
            if (button == nullptr) {
                problem_ = fmt::format("no button {} in {}", road.button, stage_.visibleTexts());
                return;
            }
            stage_.tap(button);
        }
        if (plan_.road == "host" || plan_.road == "guest") {
            sitInRoom();
        }
    }

    RoomLayer* room() const {
        auto* flow = lobby_ ? lobby_->flow<RoomFlow>() : nullptr;
        return flow != nullptr ? flow->getRoomLayer() : nullptr;
    }

    /// People only: the computer may take an empty seat while the host waits.
    static int peopleInRoom() {
        const GameRoomAllPlayerInfo* record = gameData().getGameRoomAllPlayerInfoObjectPtr();
        return record == nullptr
                   ? 0
                   : static_cast<int>(std::ranges::count_if(
                         record->getGameRoomAllPlayerInfo(), [](const GameRoomPlayerInfo& seat) {
                             return seat.playerID != 0 && seat.playerID != kComputerPlayerId;
                         }));
    }

    ClickableButtonSprite* buttonWithText(const std::string& text) const {
        Node* label = stage_.findByText(text, room());
        return label != nullptr ? dynamic_cast<ClickableButtonSprite*>(label->getParent())
                                : nullptr;
    }

    void sitInRoom() {
        if (!waitFor("the room", [this] { return room() != nullptr && room()->isVisible(); })) {
            return;
        }
        stage_.wait(1);
        if (plan_.road == "guest") {
            stage_.tap(buttonWithText(languageText().getRoomReadyTxt()));
            report("ready in the room");
            return;
        }
        // Whoever runs the guests starts them after this line, so that the host's room is the
        // one they find.
        report("host of the room");
        if (!waitFor("the people", [this] { return peopleInRoom() >= plan_.people; })) {
            return;
        }
        closeSeatsDownTo(plan_.seats);
        const auto canStart = [this] {
            ClickableButtonSprite* start = buttonWithText(languageText().getRoomStartTxt());
            return start != nullptr && start->getIsCanTouch();
        };
        if (waitFor("everyone to be ready", canStart)) {
            stage_.tap(buttonWithText(languageText().getRoomStartTxt()));
            report("started the room with {} people", peopleInRoom());
        }
    }

    void closeSeatsDownTo(int seats) {
        int open = kCustomRoomSeats;
        for (int seat = kCustomRoomSeats; seat >= 1 && seats > 0 && open > seats; --seat) {
            auto* sprite = room()->getGameRoomPlayerSeatSpriteBySpecifiedSeatNumber(seat);
            if (sprite == nullptr || sprite->getMarkCurrentSeartWhetherHasPlayerFlag()) {
                continue;
            }
            stage_.tap(stage_.findByPicture("ui_button_kick_normal.png", sprite));
            waitFor("the seat to close", [sprite] { return sprite->isClosed(); });
            --open;
        }
    }

    PVPGameScene* battle() const { return dynamic_cast<PVPGameScene*>(stage_.scene()); }

    void play() {
        if (!waitFor("the game", [this] { return battle() != nullptr; })) {
            return;
        }
        report("in play");
        started_ = Clock::now();
        sceneCame_ = stage_.clock().now();
        // No frame has run since the scene came, so its table has not loaded.
        std::this_thread::sleep_for(std::chrono::duration<double>(plan_.loadLateSeconds));
        // The table's watchdog counts from its start.
        lastHeartbeat_ = stage_.clock().now();
        int gestures = 0;
        bool said = false;
        while (!battle()->isGameOver()) {
            PVPGameScene& scene = *battle();
            GameLayer* table = scene.getGameLayer();
            watchHeroChoice();
            // The heroes are chosen before the play begins.
            if (table != nullptr && isAsked(*table) && !player_.closeRolePage(*table) &&
                player_.act(*table) && table->state().inPlay) {
                ++gestures;
                lastTable_ = describeTable(*table);
            }
            if (table != nullptr && table->state().inPlay) {
                if (!said && !plan_.say.empty()) {
                    said = sendQuietly(PlayerChatInputInfoRequest(0, plan_.say));
                }
                if (!plan_.leave.empty() && gestures >= plan_.leaveAfter) {
                    leave(scene);
                    return;
                }
            }
            if (!frame()) {
                report("table: {}", lastTable_);
                return;
            }
            if (battle() == nullptr) {
                problem_ = fmt::format("the game closed without an end: {}", stage_.visibleTexts());
                return;
            }
        }
        awaitBoard();
    }

    /// The first hero choice tells the seat its time by its own countdown: the seat's large time
    /// bar, under the popup's dimming, is not shown as well. Told once the choice has closed.
    void watchHeroChoice() {
        if (stage_.find<HeroInterface>() != nullptr) {
            heroChoiceOpen_ = true;
            barUnderHeroChoice_ |= stage_.findByPicture(kLargeBarFrame) != nullptr;
        } else if (std::exchange(heroChoiceOpen_, false) && !heroChoiceTold_) {
            heroChoiceTold_ = true;
            report("hero choice: own time bar {}", barUnderHeroChoice_ ? "shown" : "hidden");
        }
    }

    /// A person answers what the table asks of their own seat, and nothing else.
    static bool isAsked(const GameLayer& table) {
        const TableState& state = table.state();
        return !state.inPlay || state.choicePopup || state.currentSeat == state.localSeat;
    }

    void leave(PVPGameScene& scene) {
        if (plan_.leave == "drop") {
            disconnectFromServer();
            report("dropped");
            return;
        }
        scene.onQuitRequested(nullptr);
        stage_.wait(0.5F);
        auto* prompt = stage_.find<PromptMessageDialogLayer>();
        if (prompt == nullptr || prompt->getCurrentYesClickableButtonSprite() == nullptr) {
            problem_ = "no question before quitting";
            return;
        }
        stage_.tap(prompt->getCurrentYesClickableButtonSprite());
        waitFor("the lobby after quitting", [this] { return battle() == nullptr; });
        report("quit");
    }

    void awaitBoard() {
        const auto boardShown = [this] {
            return stage_.find<GamePVPModeSettlementLayerBase>() != nullptr ||
                   stage_.find<GamePVPCustomModeSettlementLayer>() != nullptr ||
                   stage_.find<GamePVP1V1RankModeResultLayer>() != nullptr;
        };
        if (!waitFor("the board", boardShown)) {
            return;
        }
        stage_.wait(kBoardSeconds);
        // At rest: nothing moves on the table under the board.
        const PVPGameScene* scene = battle();
        if (GameLayer* table = scene != nullptr ? scene->getGameLayer() : nullptr) {
            lastTable_ = describeTable(*table);
        }
        report("table: {}", lastTable_);
        report("board: gold {} score {} 1v1-score {}", playerInfo().getGold(),
               playerInfo().getCurrentStandardModePlayerScore(),
               playerInfo().getCurrentPlayer1V1RankScore());
        report("played {} s",
               std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started_).count());
    }

    /// What the table shows, in the words of the server's account of what the seat may see: the
    /// draw pile, each seat's hero, life, hand count, equipment and cards laid for judgement (only
    /// the hero of a dead one), and the local hand, with ids sorted.
    static std::string describeTable(GameLayer& table) {
        const auto sorted = [](CardIds ids) {
            std::ranges::sort(ids);
            return fmt::format("[{}]", fmt::join(ids, " "));
        };
        std::vector<std::string> seats;
        for (int seat = 0; seat < 8; ++seat) {
            const HeroLayer* panel = table.heroBySeat(seat);
            if (panel == nullptr) {
                continue;
            }
            // At rest nobody is dying: a seat without life has died, though a duel's last hero,
            // or whoever fell as the game ended, is not told of as dead.
            if (!panel->getisAlive() || panel->getHealth() < 1) {
                seats.push_back(fmt::format("{}:{} dead", seat, panel->getHeroID()));
                continue;
            }
            CardIds equipment;
            for (const CardSubType slot : {CardSubTypeWeapon, CardSubTypeArmour,
                                           CardSubTypeOffensiveHorse, CardSubTypeDefensiveHorse}) {
                if (const std::optional<CardId> card = panel->equippedCard(slot)) {
                    equipment.add(*card);
                }
            }
            seats.push_back(fmt::format("{}:{} hp {} hand {} equip {} judge {}", seat,
                                        panel->getHeroID(), panel->getHealth(),
                                        panel->getCardNumb(), sorted(equipment),
                                        sorted(panel->judgeCards())));
        }
        return fmt::format("deck {}; {}; own {}", table.zones().getDeckNumb(),
                           fmt::join(seats, "; "), sorted(toIdList(table.zones().hand())));
    }

    Harness& stage_;
    RoadPlan plan_;
    TouchPlayer player_;
    Clock::time_point deadline_;
    Clock::time_point started_;
    WireCheck wire_;
    NoticeObservers notices_;
    std::optional<GameApplication> application_;
    WeakRef<MainMenuScene> lobby_;
    std::string where_;
    /// When the local seat was asked, on both clocks; none while it is not.
    struct Asked {
        Clock::time_point real;
        ManualClock::Duration game;
    };
    std::optional<Asked> askedSince_;
    /// Game time when the server's heartbeat last came, or the table began.
    ManualClock::Duration lastHeartbeat_{};
    /// Game time when the game's scene came, before its table loaded.
    ManualClock::Duration sceneCame_{};
    bool heroChoiceOpen_ = false;
    bool heroChoiceTold_ = false;
    bool barUnderHeroChoice_ = false;
    std::string lastTable_ = "never at rest";
    std::string problem_;
};

} // namespace

std::vector<std::string> roadNames() {
    std::vector<std::string> names;
    for (const Road& road : kRoads) {
        names.emplace_back(road.name);
    }
    return names;
}

RoadResult playRoad(Harness& stage, const RoadPlan& plan) {
    return RoadRunner(stage, plan).run();
}

} // namespace grumbleton

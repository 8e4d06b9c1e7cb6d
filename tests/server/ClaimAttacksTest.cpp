// Every request that pays, charges or hands something out, sent as a hostile client would: twice at
// once, again after its reply, from two connections of one account at the same moment, and with
// the disk refusing its change. Each must leave the account as one honest request does, or as it
// was.

#include <fstream>
#include <functional>
#include <memory>

#include "data/MissionTable.h"
#include "data/Settings.h"
#include "net/AcademyMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/DojoMessages.h"
#include "net/MailMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/ShopMessages.h"
#include "net/StoryMessages.h"
#include "net/TowerMessages.h"
#include "net/TrainingMessages.h"
#include "server/ServerTest.h"
#include "server/store/AccountDocument.h"
#include "server/topics/academy/AcademyAccount.h"
#include "server/topics/achievements/AchievementState.h"
#include "server/topics/dojo/PracticeGame.h"
#include "server/topics/mail/MailState.h"
#include "server/topics/signin/SignInCalendar.h"
#include "server/topics/tasks/DailyTaskState.h"
#include "server/topics/threev3/ThreeV3Account.h"
#include "server/topics/tower/TowerRun.h"
#include "server/topics/training/TrainingAccount.h"

namespace grumbleton::server {
namespace {

using Edit = std::function<void(Account&)>;

constexpr std::uint16_t kHero = 2;      // A new player's heroes are 2, 3 and 4.
constexpr std::uint16_t kThreeWins = 4; // An achievement's step.
constexpr std::uint16_t kOpenHero = 5;  // For sale to a new player.
// Dividing calendar seconds by this gives a whole day number, the form in which the daily tasks
// and the sign-in record their day.
constexpr std::int64_t kDay = 24 * 60 * 60;

/// The reply to a request of that type, past the pushes before it; null once the connection
/// closed.
std::unique_ptr<TelegramBase> replyTo(const TestPeer& peer, const TelegramBase& request) {
    // A reply's type is its request's type plus one; the whole search rests on that numbering.
    const auto type = static_cast<TELE_DETAIL_TYPE>(static_cast<int>(request.getTeleType()) + 1);
    for (;;) {
        auto message = peer.receive();
        // The null check has to come first, as a closed connection gives no message to ask for its
        // type. Messages of other types are dropped, so a test that sends a request twice must
        // also call this twice, or the leftover reply would be taken for the next one.
        if (!message || message->getTeleType() == type) {
            return message;
        }
    }
}

// False both for a refusal and for a connection that closed without a reply.
bool grants(const std::unique_ptr<TelegramBase>& reply) {
    return reply && !reply->failed();
}

// One request that changes an account, with the state in which it is due. Claims are independent
// of each other, because the account is reset before each round.
struct Claim {
    const char* what;
    /// Makes the claim honest: earned, affordable, in its state.
    Edit earned;
    // Held by its base type so that one list can carry every kind of request. The same object is
    // sent in every round, so repeats are identical down to their numbers.
    std::shared_ptr<TelegramBase> request;
};

// Gives each test a running server with one gift code and a guest logged in. Tests put the account
// into a state with startFrom, send through peer_, wait with replyTo and compare what stored
// returns before and after.
class ClaimAttacksTest : public ServerTest {
protected:
    ClaimAttacksTest() {
        const auto codes = folder_.path() / "gift-codes.json";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the server restarts. The claim sends this code in small letters and expects to be
        // paid, so case must not matter.
        std::ofstream(codes) << R"({"codes": [{"code": "Tavern01",
                                               "attachments": [{"kind": 2, "amount": 500}]}]})";
        settings_.giftCodes = codes;
        // The server is started again after the setting changes, and the login has to follow, as
        // it needs a connection to the new server.
        restart();
        peer_.emplace(server_->port()).logInAsGuest();
        // Taken right after the login, this copy is the starting point of every round and must
        // stay unedited.
        fresh_ = server_->account(kPlayer);
    }

    // Reads the test's clock, so the days and end times put into accounts are set against the
    // server's own time.
    std::int64_t now() const { return clock_.calendarSeconds(); }

    // Replaces the whole account before editing it. Without that, rewards and marks from the
    // previous claim or round would remain and the comparisons would mix them in.
    void startFrom(const Edit& edit) {
        server_->editAccount(kPlayer, [&](Account& account) {
            account = fresh_;
            edit(account);
        });
    }
    // Writes the whole account out as its document, so one text comparison covers every field the
    // document holds, including those that a claim has no business changing.
    std::string stored() { return writeAccountDocument(server_->account(kPlayer)); }

    // Each entry's edit supplies exactly what its request needs, such as money, an open game or a
    // finished lesson. An empty edit means that a new account may already make the claim.
    std::vector<Claim> claims() const {
        const std::int64_t today = now() / kDay;
        // The edits run after this function has returned, so they capture the day and the time by
        // value.
        const std::int64_t time = now();
        return {
            {"a mail's attachments",
             [](Account& account) {
                 // The mail's id is the one the request asks for, and lastID is kept level with
                 // the highest id in the box.
                 account.part<MailState>().mails.push_back(
                     {.id = 1,
                      .kind = kRewardEmailKind,
                      .texts = {{LanguageCode::kEnglish, {"Gift", {}}}},
                      .attachments = {{2, 0, 100}, {1, 0, 5}}});
                 account.part<MailState>().lastID = 1;
             },
             std::make_shared<ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest>(1)},
            {"an achievement's step",
             [](Account& account) { account.part<AchievementState>().reached.insert(kThreeWins); },
             std::make_shared<GetAchievementRewardTeleRequest>(kThreeWins)},
            {"a daily task",
             [today](Account& account) {
                 // The task counts for today alone, and the request names it by its first two
                 // numbers, 1 and 3. It is complete but not yet submitted, which is what makes it
                 // payable.
                 account.part<DailyTaskState>() = {.day = today,
                                                   .tasks = {{1, 3, 0, GameMissionInfo::kComplete,
                                                              GameMissionInfo::kNotSubmitted}},
                                                   .refreshesLeft = 3};
             },
             std::make_shared<SendTaskCompleteInfoRepuest>(GameSingleMissionMarkInfo{1, 3})},
            {"the day's sign-in", [](Account&) {},
             std::make_shared<ClientSendGotGameRegisterRewardInfoRequest>()},
            {"a finished lesson",
             [time](Account& account) {
                 // A lesson that ends at this very second already counts as finished. The request
                 // names the same slot and the same currency as the lesson.
                 account.part<AcademyAccount>().slots[1] = {.level = 1,
                                                            .heroID = kHero,
                                                            .hours = 1,
                                                            .currency = GameRewardType::Gold,
                                                            .endsAt = time,
                                                            .isAnnounced = true};
             },
             std::make_shared<ClientSendServerGetFinishedReadBookHeroInfoRequest>(
                 1, GameRewardType::Gold)},
            {"a training game",
             [](Account& account) {
                 // The open mark is what the report settles. Once it is cleared, a second report
                 // finds no game to pay for.
                 account.part<TrainingAccount>().isUnsettled = true;
                 account.part<TrainingAccount>().roomType =
                     ClientSendStartAITrainingGameInfoRequest::kFivePlayers;
             },
             std::make_shared<ClientSendAITrainingGameOverInfoRequest>(true)},
            {"a dojo game",
             [](Account& account) { account.part<PracticeGame>().isUnsettled = true; },
             std::make_shared<ClientReceivePVCPracticeDojoModeGameWinInfoRequest>(
                 5, GameRoleLord, ArrayList<std::uint16_t>{kHero}, ReportedResult::Won)},
            {"a story win with its number", [](Account&) {},
             [] {
                 // Built in a lambda that is called on the spot, because the number is set on the
                 // object after construction. Every sending carries the same 7, and a repeat of
                 // that number must not pay again.
                 auto result =
                     std::make_shared<LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest>(
                         GameType::Story, "013", ArrayList<ClientSpecialConsumeCardInfo>{},
                         ArrayList<std::uint16_t>{}, ReportedResult::Won);
                 result->resultNumber = 7;
                 return result;
             }()},
            {"a tower floor",
             [](Account& account) {
                 // The reported hero has to be the one in use, in a run that is in progress; the
                 // other hero is listed but not fighting.
                 TowerRun& run = account.part<TowerRun>();
                 run.heroes = {{kHero, 0}, {3, 5}};
                 run.state = GameVarezoProgressInfo::kRunInProgress;
                 run.heroInUse = kHero;
             },
             std::make_shared<ClientSendServerRemoteVarezoGameOverInfoRequest>(
                 kHero, 2, 0, ClientSendServerRemoteVarezoGameOverInfoRequest::kWon)},
            {"a tower revival",
             [](Account& account) {
                 // A revival is charged, so the account gets diamonds. Both heroes stand at 0 here
                 // and both are named in the request.
                 account.diamonds = 100;
                 TowerRun& run = account.part<TowerRun>();
                 run.heroes = {{kHero, 0}, {3, 0}};
                 run.state = GameVarezoProgressInfo::kRunInProgress;
             },
             std::make_shared<ClientSendGameVarezoHeroReliveInfoRequest>(
                 ArrayList<std::uint16_t>{kHero, 3})},
            {"a 3v3 fight",
             [time](Account& account) {
                 // A result is accepted for a fight that has been started; one that was merely
                 // found is refused, as the other test checks.
                 ThreeV3Account& mode = account.part<ThreeV3Account>();
                 mode.team = {
                     {.heroID = 2, .slot = 1}, {.heroID = 3, .slot = 2}, {.heroID = 4, .slot = 3}};
                 mode.fight = {
                     .stage = PreparedFight::Stage::Started, .number = 1, .startedAt = time};
             },
             std::make_shared<ClientAsynchronous3V3SGameOverInfoRequest>(ReportedResult::Won)},
            {"a refill of energy",
             [time](Account& account) {
                 // Energy that is full again only in 600 seconds leaves something to refill, and
                 // both currencies are filled so that the price is covered.
                 account.gold = 10'000;
                 account.diamonds = 100;
                 account.energyFullAt[GameEnergyModeType::Practice] = time + 600;
             },
             std::make_shared<ClientSendBuyGameEnergyInfoRequest>(GameEnergyModeType::Practice)},
            {"the free refill of uses", [](Account& account) { account.specialCardUses = 0; },
             std::make_shared<BuyProductRequest>(PlayerBoughtType::SpecialCardUses, 0)},
            {"a gift code", [](Account&) {},
             std::make_shared<ClientSendGotGameRedeemCodeRewardInfoRequest>("tavern01")},
            {"praise", [](Account&) {},
             std::make_shared<ClientSendPraiseInfoRequest>(
                 ClientSendPraiseInfoRequest::Place::MainMenu)},
            {"a lesson begun",
             [](Account& account) {
                 // The slot is open but holds no lesson, so one can begin. Sent again, the request
                 // finds the slot taken and must not charge twice.
                 account.gold = 10'000;
                 account.part<AcademyAccount>().slots[1] = {.level = 1};
             },
             std::make_shared<ClientSendServerHeroStartReadBookInfoRequest>(1, kHero, 1,
                                                                            GameRewardType::Gold)},
            {"an academy slot", [](Account& account) { account.diamonds = 10'000; },
             std::make_shared<BuyProductRequest>(PlayerBoughtType::PayDiamonds, 3)},
            {"a tower run begun",
             [](Account& account) {
                 // The run has its hero but has not been started; a state in progress would belong
                 // to the floor and revival claims.
                 account.part<TowerRun>().heroes = {{kHero, 5}};
             },
             std::make_shared<ClientSendStartVarezoGameInfoRequest>()},
            {"a 3v3 fight begun",
             [](Account& account) {
                 // Starting takes a fight from Found to Started, so the repeat meets a fight that
                 // is already under way.
                 ThreeV3Account& mode = account.part<ThreeV3Account>();
                 mode.team = {
                     {.heroID = 2, .slot = 1}, {.heroID = 3, .slot = 2}, {.heroID = 4, .slot = 3}};
                 mode.fight = {.stage = PreparedFight::Stage::Found, .number = 1};
             },
             std::make_shared<SendAsynchronous3V3GameStartInfoRequest>()},
            {"a hero", [](Account& account) { account.gold = 100'000; },
             std::make_shared<BuyProductRequest>(PlayerBoughtType::PayGold, kOpenHero)},
        };
    }

    // Optional so that emplace can replace the connection: the old peer is destroyed together with
    // any replies still unread on it.
    std::optional<TestPeer> peer_;
    Account fresh_;
};

// A first honest claim sets the yardstick: before is the account without it, once the account
// after it. The three sendings that repeat the claim must end at once, and the one whose write
// fails must end at before.
TEST_F(ClaimAttacksTest, EachClaimPaysAndChargesOnceHoweverItIsSent) {
    for (const Claim& claim : claims()) {
        SCOPED_TRACE(claim.what);
        const TelegramBase& request = *claim.request;

        startFrom(claim.earned);
        const std::string before = stored();
        ASSERT_TRUE(peer_->send(request));
        // The reply is awaited before the account is read, since reading earlier could show it
        // without the change.
        ASSERT_TRUE(grants(replyTo(*peer_, request)));
        const std::string once = stored();
        // If the claim changed nothing, before and once would be equal and every later comparison
        // would pass without testing anything.
        ASSERT_NE(once, before);

        peer_->send(request);
        // What the second reply says is left open, as some reports are answered with the last
        // settlement instead of a refusal. It is still read, so that the request has been dealt
        // with and no reply is left over for the next round.
        replyTo(*peer_, request);
        EXPECT_EQ(stored(), once) << "again after its reply";

        startFrom(claim.earned);
        {
            // While the server's thread is held, both requests arrive and wait, so the second is
            // already there when the first is handled. Sent without the hold, the first might be
            // finished before the second came in.
            const auto release = server_->holdThread();
            peer_->send(request);
            peer_->send(request);
            release();
        }
        // Of the two replies the first must grant the claim; the second is read just to clear it
        // away before the account is compared.
        EXPECT_TRUE(grants(replyTo(*peer_, request)));
        replyTo(*peer_, request);
        EXPECT_EQ(stored(), once) << "twice at once";

        startFrom(claim.earned);
        // The second connection is made before the thread is held, so that its messages are all
        // that has to wait.
        TestPeer other = connect();
        {
            const auto release = server_->holdThread();
            peer_->send(request);
            // The login must go ahead of the claim on this connection, since the claim has no
            // account to act on until then. It names the guest's account, the same one that peer_
            // is using.
            other.send(LoginDeviceTeleRequest("Default", "Default", "", "GuestMode", "99.0.0",
                                              "0A-0B", false));
            other.send(request);
            release();
        }
        // The empty login request serves only to name the type of reply to wait for. The login
        // must succeed, or the second claim would not have been tried on this account at all.
        EXPECT_TRUE(grants(replyTo(other, LoginDeviceTeleRequest())));
        // The reply to the claim may be a grant, a refusal or a closed connection; what counts is
        // that the account was paid and charged once in total.
        replyTo(other, request);
        EXPECT_EQ(stored(), once) << "from two connections of the account at once";

        // A new connection drops whatever the old one still had unread or had closed. The reset
        // comes after the login, so the round starts from the same state as before.
        peer_.emplace(server_->port()).logInAsGuest();
        startFrom(claim.earned);
        // Arranged after the reset, and for this request's type, so that the failure meets the
        // claim and not the preparation.
        server_->arrange(request.getTeleType(), Mishap::FailWrite);
        peer_->send(request);
        // This demands a null reply, meaning that the connection closed. Even a refusal would fail
        // the check, as would a grant for a change that was not kept.
        EXPECT_FALSE(replyTo(*peer_, request)) << "never answered as done";
        // The closed connection is of no more use, and the next claim in the list needs one that
        // is logged in.
        peer_.emplace(server_->port()).logInAsGuest();
        // The change must be gone from the server's own account too, not just from the disk.
        // Otherwise the player would keep a reward that was never saved.
        EXPECT_EQ(stored(), before) << "the disk refused it";
    }
}

// Each case puts the account into a state where the request is not due, sends it once and expects
// the account to stay the same to the letter. The small factories below build the states and
// requests, so that a case differs from a payable claim in one respect.
TEST_F(ClaimAttacksTest, AClaimNotEarnedOrNotOpenIsRefusedAndChangesNothing) {
    const std::int64_t today = now() / kDay;
    const std::int64_t time = now();
    // Mail 1 becomes a reward mail if it has attachments and a notice if not. The returned edit
    // copies its arguments, as it runs long after this call has ended.
    const auto mail = [](bool isTaken, ArrayList<SingleEmailRewardInfo> attachments) {
        return [=](Account& account) {
            account.part<MailState>().mails.push_back(
                {.id = 1,
                 .kind = attachments.empty() ? kNoticeEmailKind : kRewardEmailKind,
                 .isTaken = isTaken,
                 .texts = {{LanguageCode::kEnglish, {"Gift", {}}}},
                 .attachments = attachments});
            account.part<MailState>().lastID = 1;
        };
    };
    const auto take = [](std::uint32_t id) {
        return std::make_shared<ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest>(id);
    };
    // Reached steps and paid steps are set apart, so a case can hold a step that was reached and
    // already paid. Marking 0 or 0xFFFF as reached shows that the mark alone is not enough: the
    // step must also exist in the table.
    const auto steps = [](std::set<std::uint16_t> reached, std::set<std::uint16_t> rewarded) {
        return [=](Account& account) {
            account.part<AchievementState>().reached = reached;
            account.part<AchievementState>().rewarded = rewarded;
        };
    };
    const auto step = [](std::uint16_t tier) {
        return std::make_shared<GetAchievementRewardTeleRequest>(tier);
    };
    // The task is number 3 in each case, while its day, status and submitted mark vary. Claiming 4
    // therefore asks for a task that the account does not hold.
    const auto task = [today](std::int64_t day, std::uint8_t status, std::uint8_t submitted) {
        return [=](Account& account) {
            account.part<DailyTaskState>() = {
                .day = day, .tasks = {{1, 3, 0, status, submitted}}, .refreshesLeft = 3};
        };
    };
    const auto claimTask = [](std::uint8_t id) {
        return std::make_shared<SendTaskCompleteInfoRepuest>(GameSingleMissionMarkInfo{1, id});
    };
    // Slot 1 holds the lesson and slot 2 is open without one. With no diamonds, the extra that
    // costs them cannot be paid, though the lesson itself is over when endsAt equals the current
    // time.
    const auto lesson = [time](std::int64_t endsAt) {
        return [=](Account& account) {
            account.part<AcademyAccount>().slots[1] = {.level = 1,
                                                       .heroID = kHero,
                                                       .hours = 1,
                                                       .currency = GameRewardType::Gold,
                                                       .endsAt = endsAt};
            account.part<AcademyAccount>().slots[2] = {.level = 1};
            account.diamonds = 0;
        };
    };
    const auto collect = [](std::uint8_t slot, GameRewardType currency) {
        return std::make_shared<ClientSendServerGetFinishedReadBookHeroInfoRequest>(slot, currency);
    };
    // Hero 2 is fighting, hero 3 is in the run but not in use, and hero 4 is not in it. The 100
    // diamonds make sure that a revival is not refused merely for lack of money.
    const auto climbing = [](Account& account) {
        TowerRun& run = account.part<TowerRun>();
        run.heroes = {{kHero, 0}, {3, 5}};
        run.state = GameVarezoProgressInfo::kRunInProgress;
        run.heroInUse = kHero;
        account.diamonds = 100;
    };
    using Floor = ClientSendServerRemoteVarezoGameOverInfoRequest;
    // Filling in the team and the start time leaves the stage as the one reason to refuse the
    // result.
    const auto fight = [time](PreparedFight::Stage stage) {
        return [=](Account& account) {
            ThreeV3Account& mode = account.part<ThreeV3Account>();
            mode.team = {
                {.heroID = 2, .slot = 1}, {.heroID = 3, .slot = 2}, {.heroID = 4, .slot = 3}};
            mode.fight = {.stage = stage, .number = 1, .startedAt = time};
        };
    };
    const Edit nothing = [](Account&) {};
    // Ids and slots are tried at 0 and at the highest value their field can hold, besides those
    // that are simply absent, as lookups tend to go wrong at the ends.
    const struct {
        const char* what;
        Edit state;
        std::shared_ptr<TelegramBase> request;
        // True unless a case says otherwise. Where it is false the request gets an ordinary reply,
        // yet the account must still stay unchanged.
        bool isRefused = true;
    } cases[] = {
        {"a mail that is not there", mail(false, {{2, 0, 100}}), take(2)},
        {"mail id 0", mail(false, {{2, 0, 100}}), take(0)},
        {"the highest mail id", mail(false, {{2, 0, 100}}), take(0xFFFF'FFFF)},
        {"attachments taken already", mail(true, {{2, 0, 100}}), take(1)},
        {"a mail without attachments", mail(false, {}), take(1)},
        {"a step not reached", steps({}, {}), step(kThreeWins)},
        {"a step paid already", steps({kThreeWins}, {kThreeWins}), step(kThreeWins)},
        {"step 0", steps({0}, {}), step(0)},
        {"a step that no table holds", steps({0xFFFF}, {}), step(0xFFFF)},
        {"a task not done", task(today, GameMissionInfo::kOpen, GameMissionInfo::kNotSubmitted),
         claimTask(3)},
        {"a task paid already",
         task(today, GameMissionInfo::kComplete, GameMissionInfo::kSubmitted), claimTask(3)},
        {"a task not held", task(today, GameMissionInfo::kComplete, GameMissionInfo::kNotSubmitted),
         claimTask(4)},
        {"yesterday's task",
         task(today - 1, GameMissionInfo::kComplete, GameMissionInfo::kNotSubmitted), claimTask(3)},
        {"the sign-in taken today",
         [today](Account& account) {
             // The last sign-in carries today's day number, and that is what closes the claim
             // until the day changes.
             account.part<SignInState>() = {.takenInCycle = 1, .signIns = 1, .lastDay = today};
         },
         std::make_shared<ClientSendGotGameRegisterRewardInfoRequest>()},
        {"a lesson still running", lesson(time + 60), collect(1, GameRewardType::Gold)},
        {"an empty slot", lesson(time), collect(2, GameRewardType::Gold)},
        {"slot 0", lesson(time), collect(0, GameRewardType::Gold)},
        {"the highest slot", lesson(time), collect(0xFF, GameRewardType::Gold)},
        {"a lesson's extra unpaid", lesson(time), collect(1, GameRewardType::Diamonds)},
        {"a lesson collected for nothing", lesson(time), collect(1, GameRewardType::Free)},
        {"a floor of a hero not fighting", climbing, std::make_shared<Floor>(3, 5, 0, Floor::kWon)},
        {"a floor with no result", climbing, std::make_shared<Floor>(kHero, 5, 0, 9)},
        {"a revival of heroes not in the run", climbing,
         std::make_shared<ClientSendGameVarezoHeroReliveInfoRequest>(
             ArrayList<std::uint16_t>{kHero, 4})},
        {"a 3v3 fight never found", nothing,
         std::make_shared<ClientAsynchronous3V3SGameOverInfoRequest>(ReportedResult::Won)},
        {"a 3v3 fight found, not started", fight(PreparedFight::Stage::Found),
         std::make_shared<ClientAsynchronous3V3SGameOverInfoRequest>(ReportedResult::Won)},
        // The reports of games that the client runs are told the last settlement, which pays
        // nothing again.
        {"a training game never started", nothing,
         std::make_shared<ClientSendAITrainingGameOverInfoRequest>(true), false},
        {"a dojo game never started", nothing,
         std::make_shared<ClientReceivePVCPracticeDojoModeGameWinInfoRequest>(
             5, GameRoleLord, ArrayList<std::uint16_t>{kHero}, ReportedResult::Won),
         false},
    };
    // All cases share one connection, so a refusal must leave it open for the next request.
    for (const auto& [what, state, request, isRefused] : cases) {
        SCOPED_TRACE(what);
        startFrom(state);
        const std::string before = stored();
        peer_->send(*request);
        const auto reply = replyTo(*peer_, *request);
        // A null reply would mean that the connection closed; stopping here keeps the next line
        // from reading through a null pointer.
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->failed(), isRefused);
        // Checked whether or not the reply failed, because a request can be refused and still have
        // left a mark on the account.
        EXPECT_EQ(stored(), before);
    }
}

} // namespace
} // namespace grumbleton::server

/*
 * Places a GameLayer in a harness scene with fixed roles and heroes, and turns what it sends back
 * into text. show adds the table and deals; startTurn then works on the table's components, while
 * drop and tapSeat go through real touches, and all three run frames. The GameLayer calls back
 * through TableHost and SpecialCardShop, where nearly every handler adds a line to answers_ in
 * order of arrival. The sample game must be loaded first, since the constructor reads the player's
 * id and the scenery from it.
 */
#pragma once

#include <fmt/ranges.h>

#include "base/Overloaded.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/GameLayer.h"
#include "battle/table/TableHost.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/opening/TableOpening.h"
#include "battle/table/show/EventPresenter.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/SceneryTable.h"
#include "harness/Harness.h"
#include "widgets/CardSprite.h"

// For programs that link `battle`, and have loaded the sample game.

namespace grumbleton {

// Derives the type from where the kind stands in the enum: each test includes its bound and takes
// what the tests before it left, so reordering the enum changes the types. SENIORDODGE is basic
// wherever it stands. Calls that differ in neither kind, suit nor number give the same id.
constexpr CardId deckCard(CARDDETAILTYPE kind, CARDSUIT suit = CardSuitDark, int number = 7) {
    const CARDTYPE type = kind <= STIMPACK || kind == SENIORDODGE ? CardTypeBasic
                          : kind <= SOOTHE                        ? CardTypeAbility
                          : kind <= LUCKYLOTTERY                  ? CardTypeDelayed
                                                                  : CardTypeEquipment;
    return Card::makeID(type, kind, suit, number);
}

// The seat count and the mode are independent here, so a change to one usually calls for a change
// to the other. A dealt table takes at most eight seats, the length of the role and hero lists in
// deal.
struct Staging {
    int seats = 5;
    ModeType mode = ModeType::FiveSeats;
    GameType gameType = GameType::PracticeDojo;
    int answerTime = 30;
    int background = 0;
    /// The local player, who has seat 0.
    std::uint16_t hero = 3;
    std::uint8_t level = 30;
    std::uint8_t rage = 0;
    // Cards are later found by id, so two of the same kind need a different suit or number to be
    // told apart by gripOf.
    CardIds hand;
    /// False leaves the table as the game start finds it: no roles, heroes or cards.
    bool dealt = true;
    // Not owned: it is handed out whenever the table asks, so it must outlive the table.
    const RPGInitData* task = nullptr;
};

/// A battle table without a game behind it. Events are given to its components by hand, and the
/// answers that it sends are written down, one line each.
class StagedTable : public Layer, public TableHost, public SpecialCardShop {
public:
    /// Adds it to the running scene. Every hero has 4 HP; every other seat 1 rage and 4 cards.
    static StagedTable* show(Harness& stage, const Staging& staging = {}) {
        // The table joins the scene before it is dealt, because dealing runs frames and a node
        // that nothing holds would be destroyed by the first of them. That is also why the
        // constructor does not deal.
        StagedTable* const staged = stage.add(make<StagedTable>(stage, staging));
        if (staging.dealt) {
            staged->deal();
        }
        return staged;
    }

    StagedTable(Harness& stage, Staging staging) : stage_(stage), staging_(std::move(staging)) {
        GameLayer::Players players;
        for (int index = 0; index < staging_.seats; ++index) {
            const auto seat = static_cast<std::uint8_t>(index);
            // Offline, every seat but the local one shares the computer's id. In PVP each needs
            // its own, counted up from the local player's: with id 1, seats 0 to 4 get 1 to 5, and
            // seat 0 is still the local player.
            const std::uint16_t offline = seat == 0 ? kLocalHumanPlayerId : kComputerPlayerId;
            const auto online = static_cast<std::uint16_t>(playerInfo().getPlayerID() + seat);
            players.add({staging_.gameType == GameType::PVP ? online : offline, seat});
        }
        // Passing this object as the host is what brings the table's answers back to the overrides
        // below.
        table_ = addChild(
            GameLayer::create(this, staging_.answerTime, staging_.mode, players, staging_.gameType,
                              gameData().scenery().getBackgroundInfoAsID(staging_.background)));
    }

    GameLayer& table() const { return *table_; }
    /// The answers since the last call.
    std::vector<std::string> takeAnswers() { return std::exchange(answers_, {}); }

    /// Runs a seat's turn up to its play phase.
    void startTurn(int seat) {
        // The phases are sent in the order a turn has them, and the wait gives the table frames in
        // which to act on them.
        table_->events().phaseChange(seat, GamePhaseStart);
        table_->events().phaseChange(seat, GamePhasePlay);
        stage_.wait(0.6F);
    }

    /// A point at which the card lies on top; null cards throw.
    Point gripOf(CardId id) const {
        // The id list is built from the sprites in their order, so an index in one is valid in the
        // other.
        const CardSprites& hand = table_->zones().hand();
        const Rect box = hand.at(toIdList(hand).indexOf(id))->getBoundingBox();
        // Close to the left edge, not the middle, which the next card in the hand may cover.
        return {box.minX() + 32, box.center().y};
    }
    // The height of the drop alone makes the choice: y is 100 above the centre's value for a
    // strengthened card and 20 below it for a plain one.
    static Point dropPoint(bool strengthened) {
        return winCenter() + Point{0, strengthened ? 100 : -20};
    }
    // The drag itself takes the default quarter of a second; the further 0.3 seconds let the table
    // respond before answers are read.
    void drop(CardId id, bool strengthened = false) {
        stage_.drag(gripOf(id), dropPoint(strengthened));
        stage_.wait(0.3F);
    }
    // Aims 20 units off the panel's position on the y axis, and does not wait beyond the frames of
    // the tap.
    void tapSeat(int seat) { stage_.tap(table_->heroBySeat(seat)->getPosition() - Point{0, 20}); }

    void answer(const PlayerAnswer& answer) override {
        using namespace answers;
        // Every kind of answer needs a handler here, or the visit does not compile. Tests compare
        // the lines as text, so the wording is part of the contract: card 12 played at seats 1 and
        // 3 with strength gives "play 12 at [1 3] enhanced".
        std::visit(
            Overloaded{
                [&](const SelectHero& a) { note("hero {}", a.hero); },
                [&](const SelectHeroes& a) { note("heroes {}", list(a.heroes)); },
                [&](const PreselectHeroes1V1& a) { note("draft {}", list(a.heroes)); },
                [&](const SelectRageSkill& a) { note("rage skill {}", a.skill); },
                [&](const GiveUpCards& a) { note("exchange {}", list(a.cards)); },
                [&](const AcceptBuffs& a) { note("buffs {}", a.accepted); },
                [&](const PlayCard& a) {
                    note("play {} at {}{}", a.card, list(a.targets), mark(a.strength));
                },
                [&](const PlayOnAsked& a) { note("answer {}{}", list(a.cards), mark(a.strength)); },
                [&](const CastSkill& a) {
                    note("skill {} with {} at {}{}", a.skill, list(a.cards), list(a.targets),
                         mark(a.strength));
                },
                [&](const CastOnAsked& a) {
                    note("answer by skill {} with {}{}", a.skill, list(a.cards), mark(a.strength));
                },
                [&](const CastPassive& a) {
                    note("accept with {}{}", list(a.cards), mark(a.strength));
                },
                [&](const Discard& a) { note("discard {}", list(a.cards)); },
                [&](const PickCards& a) {
                    // A pick is a structure, and list takes plain numbers, so the ids are gathered
                    // first.
                    CardIds ids;
                    for (const auto& pick : a.picks) {
                        ids.add(pick.cardID);
                    }
                    note("pick {}", list(ids));
                },
                [&](const PickShownCard& a) { note("take {}", a.card); },
                [&](const PickHiddenHandCards& a) { note("hidden {}", a.count); },
                [&](const PickHandCardCount& a) { note("count {}", a.count); },
                [&](const Cancel&) { note("cancel"); },
                [&](const OperationOver&) { note("dialogue closed"); },
                [&](const Trusteeship& a) { note("auto-play {}", a.on); },
                [&](const QuickChat& a) { note("emoji {} at {}", a.item, a.target); },
                [&](const ChatText& a) { note("say {}", a.text); },
            },
            answer);
    }
    void onQuitRequested(Node*) override { note("quit"); }
    void onBattleClockRanOut() override { note("time up"); }
    const RPGInitData* getRPGInitData() const override { return staging_.task; }

    // The table is its own shop, so purchases land in the same list as the answers and keep their
    // order among them.
    SpecialCardShop* specialCardShop() override { return this; }
    void funcPlayerSelectedSpecifiedCard(CardId card) override { note("special card {}", card); }
    void onResponseSpecifiedCardBuyBtnClickedEnd(Node*) override { note("buy cards"); }
    void onResponseSpecifiedCardUseTimesBuyBtnClickedEnd(Node*) override { note("buy uses"); }
    void onResponseCurrencyConvertBtnClickedEnd(Node*) override { note("buy currency"); }
    // Leaves no line, so a timeout of that layer cannot be seen in the answers.
    void handleSpecifiedCardInfoLayerTimeOutEvent() override {}

private:
    // Gives every seat its role, hero, rage skill and cards through the same opening calls, then
    // lets the result play out. Seat 0 takes hero, level and rage from the staging; the others
    // take fixed values.
    void deal() {
        // Indexed by seat, so five seats are a guard, an intruder, a lord, a traitor and another
        // intruder.
        constexpr GameRole kRoles[]{GameRoleGuard,    GameRoleIntruder, GameRoleLord,
                                    GameRoleTraitor,  GameRoleIntruder, GameRoleGuard,
                                    GameRoleIntruder, GameRoleIntruder};
        // The first entry only keeps the seats aligned, as seat 0 uses the staged hero instead.
        constexpr std::uint16_t kHeroes[]{0, 43, 1, 8, 36, 5, 35, 41};
        constexpr SkillIDS kRageSkills[]{SkillLovers, SkillEmpress, SkillRageMoon, SkillMagician};
        // This is shared player data and stays set after the table is gone. It names the local
        // player's role, the same one that seat 0 is given below.
        playerInfo().setPlayerGameMultiPlayerModeBossRoleInfoArrayList({kRoles[0]});

        TableOpening::Roles roles;
        ArrayList<TableOpening::ChosenHero> heroes;
        TableOpening::ChosenRageSkills rageSkills;
        TableOpening::HandSizes handSizes;
        for (int index = 0; index < staging_.seats; ++index) {
            const auto seat = static_cast<std::uint8_t>(index);
            const bool local = seat == 0;
            roles.add({seat, kRoles[seat]});
            heroes.add({.seat = seat,
                        .heroID = local ? staging_.hero : kHeroes[seat],
                        .maxLife = 4,
                        .level = local ? staging_.level : std::uint8_t{10},
                        .bottomFrame = GameHeroBottomFrameEnumValue::Ordinary});
            // Four skills serve up to eight seats by wrapping round: seat 5 gets the second one,
            // SkillEmpress.
            rageSkills.add(
                {seat, kRageSkills[seat % 4], local ? staging_.rage : std::uint8_t{1}, 4});
            handSizes.add({seat, 4});
        }
        table_->zones().setDeckWashNum(104);
        table_->opening().updateAllRole(roles);
        table_->opening().srv_playerSelectedHero(heroes);
        table_->opening().srv_distributeAllRageSkills(rageSkills);
        table_->opening().addStartCardToPlayer(staging_.hand, handSizes);
        // Five seconds of game time pass here, so show returns a table on which the opening has
        // had time to run.
        stage_.wait(5);
    }

    // The format is checked against its arguments at compile time, so a wrong placeholder in a
    // handler does not build.
    template <class... Arguments>
    void note(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
        answers_.push_back(fmt::format(format, std::forward<Arguments>(arguments)...));
    }
    // Numbers are parted by spaces within brackets, and an empty list gives "[]", so a line always
    // shows that a list was sent.
    template <class Number>
    static std::string list(const ArrayList<Number>& numbers) {
        return fmt::format("[{}]", fmt::join(numbers.elements(), " "));
    }
    // The leading space belongs to the mark, so a plain answer ends without a trailing blank.
    static const char* mark(bool strengthened) { return strengthened ? " enhanced" : ""; }

    // The harness must outlive the table, as every wait, drag and tap goes through this reference.
    Harness& stage_;
    Staging staging_;
    // The layer lives as a child of this node; the methods above reach it through this reference
    // and expect it to be there.
    WeakRef<GameLayer> table_;
    std::vector<std::string> answers_;
};

} // namespace grumbleton

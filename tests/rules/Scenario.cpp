/*
 * Builds small card games for tests and gives the shorthand in which their answers are written. A
 * Table seats players as described, on rules computed here instead of read from data files, and
 * each seat's controller hands out its scripted answers in turn. run() names the phases to play
 * and starts the turn; states() and eventsAmong() then tell what happened. Invariants are checked
 * as the game reports events and once more when the Table is destroyed, so a test should let it go
 * out of scope normally.
 */
#include "rules/Scenario.h"

#include <map>
#include <mutex>

#include "rules/cards/EquipCard.h"
#include "rules/game/Invariants.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::scenario {
namespace {

constexpr int kHeroCount = 60;

SeatNumberList seatsOf(int target) {
    return target == kNobody ? SeatNumberList{} : SeatNumberList{static_cast<std::uint8_t>(target)};
}

// Two ranges of ids, both ends included, are rage skills; TestTables counts the rest as hero
// skills.
bool isRageSkill(int id) {
    return (id >= SkillMagician && id <= SkillTemperance) ||
           (id >= SkillRageDevil && id <= SkillStrengthTwin);
}

// Makes up rules from the hero's id alone, so a hero has the same rules in each game. One instance
// serves all environments, possibly from several threads, hence the mutex.
class TestTables final : public RuleTables {
public:
    TestTables() {
        for (SkillId id = 0; id < kSkillCount; ++id) {
            // This skill is left out of both lists because seatPlayer gives it to each seat
            // itself.
            if (id != SkillPlayerCardHeap) {
                (isRageSkill(id) ? rageSkills_ : heroSkills_).push_back(id);
            }
        }
    }

    const HeroRules& hero(HeroId hero) const override {
        const std::scoped_lock lock(madeMutex_);
        // An entry is added empty and filled under the same lock, so no other caller sees it half
        // made. The returned reference outlives the lock: map nodes do not move and a filled entry
        // is not changed again.
        const auto [made, fresh] = heroesMade_.try_emplace(hero);
        if (fresh) {
            // The two skills lie half a list apart, wrapping at the end. With 100 skills, hero 60
            // gets places 60 and (60 + 50) % 100 = 10.
            const std::size_t count = heroSkills_.size();
            made->second = {4,
                            {heroSkills_[hero % count], heroSkills_[(hero + count / 2) % count]}};
        }
        return made->second;
    }

    // The level is ignored, so the first call for a hero settles its rules for all levels.
    const ComputerHeroRules& computerHero(HeroId hero, int) const override {
        const std::scoped_lock lock(madeMutex_);
        const auto [made, fresh] = made_.try_emplace(hero);
        ComputerHeroRules& rules = made->second;
        if (fresh) {
            rules = {.maxHp = 4, .startRage = 1};
            for (std::size_t slot = 0; slot < 3; ++slot) {
                // Steps of 7 spread a hero's three skills over the list: hero 5 takes places 5, 12
                // and 19, each wrapped by the list's size.
                const SkillId skill = rageSkills_[(hero + 7 * slot) % rageSkills_.size()];
                rules.rageSkills.push_back({true, skill, hero % 2 == 0, true});
            }
        }
        return rules;
    }

    bool isCardEnhanceable(CARDDETAILTYPE, HeroId, int) const override { return true; }
    std::uint32_t computerAbilityThreshold() const override { return 100; }
    const std::vector<Buff>& buffs() const override { return buffs_; }

private:
    std::vector<Buff> buffs_{
        {SkillRPGGhost, true}, {SkillRPGSalvage, false}, {SkillRPGFreshMeat, true}};
    IdList heroSkills_;
    IdList rageSkills_;
    /// Each hero's, made when first asked for, as the real tables hold theirs.
    mutable std::map<HeroId, ComputerHeroRules> made_;
    mutable std::map<HeroId, HeroRules> heroesMade_;
    mutable std::mutex madeMutex_;
};

/// Skips the phases that a test leaves out.
class PhaseFilter final : public TriggerSkill {
public:
    explicit PhaseFilter(const std::vector<GamePhase>& phases)
        : TriggerSkill("PhaseFilter", {TriggerEvent::PhaseChanging}), phases_(phases) {
        hearEveryEvent();
    }

    // True for a phase that is not listed, which skips it. An empty list therefore skips them all.
    bool trigger(LocalGame&, const GameEvent& event) override {
        return !listContains(phases_, event.get<PhaseChangeStruct>().to);
    }

private:
    // A reference to the Table's own list, so that run() can change the phases after this skill
    // has been registered. The list must outlive the skill.
    const std::vector<GamePhase>& phases_;
};

} // namespace

// The card's type is looked up from its kind, so the id cannot combine two that disagree.
CardId card(CARDDETAILTYPE kind, CARDSUIT suit, int number) {
    return Card::makeID(traitsOf(kind).type(), kind, suit, number);
}

Cards::Cards(std::initializer_list<Name> names) {
    for (const Name& name : names) {
        push_back(name.id);
    }
}

Answer play(Cards::Name card, int target) {
    return CardUseGameObject{.cards = {card.id}, .targets = seatsOf(target)};
}

Answer cast(SkillId skill, Cards cards, int target) {
    return CardUseGameObject{skill, false, std::move(cards), seatsOf(target)};
}

Answer give(Cards cards) {
    return giveThrough(kNoSkill, std::move(cards));
}

Answer giveThrough(SkillId skill, Cards cards) {
    return AskedPlayCardResultGameObject{skill, false, std::move(cards)};
}

Answer discard(Cards cards) {
    return IDSArrayGameObject{std::move(cards)};
}

Answer pick(Cards cards) {
    return PlayerCardChoseGameObject{std::move(cards)};
}

Answer take(Cards::Name shownCard) {
    return NumberAnswer{shownCard.id};
}

// Agrees to a question by way of a use that names no skill, with cards and a target where the
// question wants them.
Answer yes(Cards cards, int target) {
    return cast(kNoSkill, std::move(cards), target);
}

// Works on answers made by play, cast, yes, give and giveThrough. For another kind, such as a
// discard, std::get throws std::bad_variant_access.
Answer enhanced(Answer answer) {
    if (auto* use = std::get_if<CardUseGameObject>(&answer)) {
        use->strength = true;
    } else {
        std::get<AskedPlayCardResultGameObject>(answer).strength = true;
    }
    return answer;
}

std::ostream& operator<<(std::ostream& out, const SeatState& state) {
    return out << "{hp " << state.hp << ", rage " << state.rage << ", hand " << state.hand
               << ", worn " << state.worn << ", judged " << state.judged << "}";
}

// The tables are made once and shared, while each call gets a fresh profile that a test may
// change. Heroes 1 to 60 are all listed, but just the first ownedHeroes are owned: with 3, heroes
// 1 to 3 are and 4 to 60 are not. Clock, sink and observer are left for the caller to set.
GameEnvironment testEnvironment(int ownedHeroes, std::uint32_t seed) {
    static const auto tables = std::make_shared<const TestTables>();
    auto profile = std::make_shared<PlayerProfile>();
    profile->lordshipPoints = 1000;
    for (HeroId hero = 1; hero <= kHeroCount; ++hero) {
        profile->heroes[hero] = {.owned = hero <= ownedHeroes,
                                 .level = 5,
                                 .maxHp = 4,
                                 .rageSkills = tables->computerHero(hero, 5).rageSkills};
    }
    return {.tables = tables, .profile = profile, .seed = seed};
}

// A seat whose script has run out passes, so a test writes down just the answers up to the last
// one that matters.
Answer ScriptedController::awaitAnswer(GamePlayer&) {
    if (script.empty()) {
        return pass;
    }
    Answer answer = std::move(script.front());
    script.pop_front();
    return answer;
}

Table::Table(const std::vector<Seat>& seats, const Cards& deck, int filler, EventSet watched) {
    GameEnvironment environment = testEnvironment();
    environment.observed = watched;
    environment.sink = recorder_;
    environment.controllerFor = [this](LocalGame&, GamePlayer& seat) {
        // Seat numbers index a fixed set of controllers; at() throws if a test seats more players
        // than there are.
        return &controllers_.at(static_cast<std::size_t>(seat.getSeatNum()));
    };
    environment.observer = [this](LocalGame& game, const GameEvent& event) {
        events_.push_back(event.type);
        EXPECT_EQ(findViolation(game), std::nullopt);
    };
    game_ = std::make_unique<LocalGame>(std::move(environment));

    // The deck goes in reversed behind the filler: a deck of A, B ends the list as B, A, so the
    // first card named is the last in the list.
    DeckList list{.draw = IdList(static_cast<std::size_t>(filler), card(DODGE))};
    list.draw.insert(list.draw.end(), deck.rbegin(), deck.rend());
    game_->piles().initAllEntityCard(list, false);
    game_->setup().addStandardRules();
    // The phase list is still empty here; run() fills it before the turn starts.
    game_->skills().addSkill(*game_->skills().adopt(std::make_unique<PhaseFilter>(phases_)));
    constexpr std::array kRoles{GameRoleTraitor, GameRoleGuard, GameRoleLord};
    for (std::size_t index = 0; index < seats.size(); ++index) {
        seatPlayer(seats[index], index < kRoles.size() ? kRoles[index] : GameRoleIntruder);
    }
    game_->setCurrent(game_->getAllPlayers().front());
    // Seating causes events and messages of its own. They are dropped so that a test sees what its
    // run caused.
    events_.clear();
    recorder_->entries.clear();
}

// A leftover answer means that the game asked a seat fewer questions than the test expected, which
// the final states alone might not show.
Table::~Table() {
    EXPECT_EQ(findViolation(*game_), std::nullopt);
    for (std::size_t seat = 0; seat < controllers_.size(); ++seat) {
        EXPECT_EQ(controllers_[seat].script.size(), 0U) << "answers left over at seat " << seat;
    }
}

void Table::seatPlayer(const Seat& seat, GameRole role) {
    // The count before the seat is added is also its number. Hero ids start at 1, so seat 0 plays
    // hero 1.
    const int number = game_->getSeatCount();
    GamePlayer& player = game_->addSeat(LocalGame::SeatKind::Human, number);
    player.setRole(role);
    player.setGeneral(General::createFromID(static_cast<HeroId>(number + 1), player), 4, 0);
    player.acquireSkill(SkillPlayerCardHeap);
    for (const SkillId skill : seat.skills) {
        player.acquireSkill(skill);
    }
    if (seat.rageSkill != 0) {
        game_->setup().giveRageSkill(player, seat.rageSkill, seat.rageLevel);
    }
    // Equipment passes through the hand and is put on by its ordinary use, so whatever wearing it
    // sets off happens too.
    for (const CardId id : seat.wears) {
        GameCard* equipment = game_->piles().createCard(id);
        player.addOneHandCard(equipment);
        equipment->use(*game_, player, {});
    }
    for (const CardId id : seat.hand) {
        player.addOneHandCard(game_->piles().createCard(id));
    }
    for (const CardId id : seat.judged) {
        player.addOneBuff(game_->piles().createCard(id));
    }
    // Set after the skills and equipment, so that nothing they do on arrival changes the values
    // the test asked for.
    player.setHP(seat.hp);
    player.setRage(seat.rage);
    ScriptedController& controller = controllers_.at(static_cast<std::size_t>(number));
    // The script is filled last. A question asked of this seat during its seating meets an empty
    // script and is passed, using up none of the test's answers.
    controller.script.assign(seat.says.begin(), seat.says.end());
    controller.setAnswerTrust(seat.trust);
}

void Table::run(std::vector<GamePhase> phases) {
    // Stored before the trigger, because PhaseFilter reads this list as the turn changes phase.
    phases_ = std::move(phases);
    game_->trigger(TriggerEvent::TurnStarted, game_->getCurrent());
}

std::vector<SeatState> Table::states() const {
    std::vector<SeatState> states;
    for (const GamePlayer* seat : game_->getAllPlayers()) {
        states.push_back({seat->getCurrentHP(), seat->getCurrentRage(), seat->getHandCardsCount(),
                          countOf(seat->getEquipCards()), countOf(seat->getBuffList())});
    }
    return states;
}

// Order and repeats are kept: from events A, C, B, A with A and B wanted, the result is A, B, A.
std::vector<TriggerEvent> Table::eventsAmong(const std::vector<TriggerEvent>& wanted) const {
    std::vector<TriggerEvent> events = events_;
    std::erase_if(events, [&](TriggerEvent event) { return !listContains(wanted, event); });
    return events;
}

void check(const std::vector<Case>& cases) {
    for (const Case& row : cases) {
        // Declared before the table, so the trace is still active when the table's destructor
        // reports leftover answers, and the failure names its row.
        SCOPED_TRACE(row.name);
        Table table(row.seats, row.deck);
        table.run(row.phases);
        EXPECT_EQ(table.states(), row.expected);
    }
}

} // namespace grumbleton::scenario

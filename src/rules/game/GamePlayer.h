#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory_resource>
#include <string>

#include "base/Property.h"
#include "rules/game/FunctionRef.h"
#include "rules/game/GameEnvironment.h"
#include "rules/game/SeatFlags.h"
#include "rules/game/TriggerEvent.h"

namespace grumbleton {

class EquipCard;

/// The hero a seat plays.
class General {
public:
    /// The hero with its base life and skills, in the skin that the profile has chosen.
    static General createFromID(HeroId id, const GamePlayer& seat);

    PROPERTY(HeroId, GeneralID)
    PROPERTY(std::uint16_t, GeneralSkinID)
    PROPERTY(int, GeneralHP)

    /// The tables' own list, which lives as long as they do.
    std::span<const SkillId> getSkillList() const { return skills_; }

private:
    std::span<const SkillId> skills_;
};

/// The equipment slots, in the order in which a seat's cards are listed.
enum class EquipSlot { Weapon, Armor, AttackHorse, DefenseHorse };
inline constexpr int kEquipSlotCount = 4;

/// Whether two names of a flag, a count or a skill are the same. Mostly the same literal is passed
/// again, so its address is compared first, and the first letters before the rest.
inline bool sameName(std::string_view one, std::string_view other) {
    return one.size() == other.size() &&
           (one.data() == other.data() || one.empty() || (one[0] == other[0] && one == other));
}

/// Small counters kept by name; an unknown name counts 0. The names are kept as views: each must
/// outlive the counts, as literals and the names of cards and skills do.
class NamedCounts {
public:
    /// The counts take their room from `room`.
    explicit NamedCounts(std::pmr::memory_resource* room) : counts_(room) {}

    int get(std::string_view name) const;
    void set(std::string_view name, int count);
    /// In one pass over the counts.
    void add(std::string_view name, int count = 1);
    /// Sets a count to 0, taking no room for a name that has none: most seats have no marks to
    /// clear. Inline, for the marks cleared at every turn.
    void reset(std::string_view name) {
        if (!counts_.empty()) {
            resetKnown(name);
        }
    }
    void clear() { counts_.clear(); }

private:
    int* find(std::string_view name);
    void append(std::string_view name, int count);
    void resetKnown(std::string_view name);

    std::pmr::vector<std::pair<std::string_view, int>> counts_;
};

/// Names noted one after another and counted only when asked for: noting one is a write, and
/// most are never asked for. The names are kept as views, as by `NamedCounts`.
class NameTally {
public:
    /// The names take their room from `room`.
    explicit NameTally(std::pmr::memory_resource* room) : names_(room) {}

    void add(std::string_view name) {
        if (names_.capacity() == 0) {
            names_.reserve(kUsualNames);
        }
        names_.push_back(name);
    }
    int get(std::string_view name) const {
        return static_cast<int>(std::ranges::count_if(
            names_, [name](std::string_view noted) { return sameName(noted, name); }));
    }
    void clear() { names_.clear(); }

private:
    /// Room for the names of most turns at once.
    static constexpr std::size_t kUsualNames = 8;
    std::pmr::vector<std::string_view> names_;
};

/// One seat: its hero, role, life, rage, cards and skills, and the running of its turn.
class GamePlayer : public GameObject {
public:
    static constexpr int kBaseMaxRage = 3;

    /// `profile` must outlive the seat, as the game's environment that holds it does.
    GamePlayer(LocalGame& game, int seatNumber, const PlayerProfile& profile);
    /// Leaves the room of its lists to the next seat made on the thread.
    ~GamePlayer() override;
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    /// The room of the lists that a seat fills over a game, empty.
    struct ListRoom {
        CardList hand;
        CardList judgeZone;
        std::vector<GameSkill*> skills;
        SeatList victims;
    };

    /// Whether the rules treat this as a computer seat. Who answers for it is its controller.
    bool isAI() const { return computer_; }
    SeatController& getController() const { return *controller_; }
    void setController(SeatController& controller) { controller_ = &controller; }

    LocalGame& getLocalGame() const { return game_; }
    int getSeatNum() const { return seatNumber_; }
    /// The following seat, dead or alive.
    GamePlayer* getNext() const { return next_; }
    void setNext(GamePlayer* next) { next_ = next; }
    /// Where the seat sits round the table, from 0.
    int getPlace() const { return place_; }
    void setPlace(int place) { place_ = place; }
    /// The following living seat; this one when there is no other.
    GamePlayer* getNextAlive();
    /// The seat's own account; for a computer seat, the host's.
    const PlayerProfile& getProfile() const { return *profile_; }
    /// That account's state of a hero, or plain values for a hero it does not list; those last
    /// only until the next call.
    const HeroProfile& getHeroProfile(HeroId hero) const {
        const HeroProfile* found = profile_->findHero(hero);
        return found != nullptr ? *found : unlistedHero(hero);
    }

    // Role, hero, life and rage.

    GameRole getRole() const { return role_; }
    void setRole(GameRole role);
    /// The role that a seat with the role `viewpoint` takes this one for.
    GameRole getGuessRole(GameRole viewpoint) const;
    /// The same, given what the living roles give away to that viewpoint, for a seat that
    /// guesses at every other in turn.
    GameRole guessRoleGiven(GameRole byElimination) const {
        if (role_ == GameRoleLord || (getAiRoleCheat() && isStoryGame())) {
            return role_;
        }
        return byElimination != GameRoleNone ? byElimination : roleByEvidence();
    }
    /// What the roles still alive give away to a seat of the role `viewpoint`, whatever a seat has
    /// done; GameRoleNone when nothing.
    static GameRole roleByElimination(const LocalGame& game, GameRole viewpoint);
    const General& getGeneral() const { return general_; }
    General& getGeneral() { return general_; }
    HeroId getHeroID() const { return general_.getGeneralID(); }
    /// Takes a hero with its skills and full life, and no rage skill yet. A dead seat lives again.
    void setGeneral(General general);
    /// Takes a hero with the given numbers and none of its skills.
    void setGeneral(General general, int maxHp, int rage);
    GameSkill* getRageSkill() const { return rageSkill_; }
    /// Takes a rage skill, which may change both maxima, and the hero's starting rage.
    void setRageSkill(GameSkill* skill);
    /// The level of the seat's rage skill when it has that id, else 0.
    int getRageSkillLevel(SkillId id) const;

    int getCurrentHP() const { return hp_; }
    void setHP(int hp);
    int getCurrentRage() const { return rage_; }
    void setRage(int rage) { rage_ = std::min(rage, getMaxRage()); }
    int getLostHP() const { return getMaxHP() - hp_; }
    bool isWounded() const { return hp_ < getMaxHP(); }
    bool isRageFull() const { return rage_ >= getMaxRage(); }
    bool isAlive() const { return alive_; }
    bool isDead() const { return !alive_; }
    void setAlive(bool alive);
    /// From now on the game keeps this seat in its counts of the living by role.
    void joinCounts();
    const SeatList& getVictims() const { return victims_; }
    void addVictim(GamePlayer& victim) { victims_.push_back(&victim); }

    PROPERTY(int, MaxHP)
    PROPERTY(int, MaxRage)
    PROPERTY(int, HeroLevel, 1)
    PROPERTY(GameHeroBottomFrameEnumValue, HeroBottomFrameEnumValue, HeroProfile{}.frame)

    // What the computer player keeps on a seat.

    enum StrengthSetting { StrengthByLevel = 0, StrengthNever = 1, StrengthAlways = 2 };
    /// A StrengthSetting.
    PROPERTY(int, CanPlayerStrength)
    /// In a story task, the computer knows this seat's true role.
    bool getAiRoleCheat() const { return aiRoleCheat_; }
    void setAiRoleCheat(bool cheat);
    /// Set until the seat has had a play phase.
    PROPERTY(bool, IfAIBBTFistRoundPlay, true)

    /// The side, tossed for, that a traitor helps in its first round.
    bool getIfAIBBTFirstRoundPlayBounce() const { return sidesWithLordFirst_; }
    bool isAiFireTarget() const { return fireTarget_; }
    void setAiFireTarget(bool marked) { fireTarget_ = marked; }
    /// Evidence that the seat is an intruder, and that it is a guard.
    int getDRUNKintegral() const { return drunkPoints_; }
    int getBOUNCERintegral() const { return bouncerPoints_; }
    void addDrunkPoint(int points);
    void addBouncerPoint(int points);

    // Cards.

    const CardList& getAllHandCards() const { return hand_; }
    int getHandCardsCount() const { return countOf(hand_); }
    /// The judge zone, oldest first. A card played through a skill lies there as a virtual card.
    const CardList& getBuffList() const { return judgeZone_; }
    EquipCard* getEquipment(EquipSlot slot) const {
        return equipment_[static_cast<std::size_t>(slot)];
    }
    EquipCard* getWeapon() const { return getEquipment(EquipSlot::Weapon); }
    EquipCard* getArmor() const { return getEquipment(EquipSlot::Armor); }
    EquipCard* getAttackHorse() const { return getEquipment(EquipSlot::AttackHorse); }
    EquipCard* getDefenseHorse() const { return getEquipment(EquipSlot::DefenseHorse); }
    CardList getEquipCards() const;
    /// How many equipment slots hold a card.
    int getEquipCount() const {
        return static_cast<int>(std::ranges::count_if(
            equipment_, [](const EquipCard* card) { return card != nullptr; }));
    }
    /// Whether a card of that kind is in one of the equipment slots.
    bool wears(CARDDETAILTYPE kind) const { return (wornKinds_ >> kind & 1U) != 0; }
    /// Whether that very card is in one of them.
    bool isWearing(const GameCard* card) const;
    /// Hand, equipment, then judge zone.
    CardList getAllCards() const;
    int getAllCardsCount() const;
    /// Whether the seat holds a card in any zone; most hold one in hand, which is asked first.
    bool isHaveCards() const {
        return !hand_.empty() || !judgeZone_.empty() ||
               std::ranges::any_of(equipment_,
                                   [](const EquipCard* card) { return card != nullptr; });
    }
    /// The real card with that id in any zone, or null.
    GameCard* findOneCardFromID(CardId id) const;

    CardList getHandCardsIf(FunctionRef<bool(const GameCard&)> test) const;
    /// How many hand cards pass `test`, without listing them.
    int countHandCardsIf(FunctionRef<bool(const GameCard&)> test) const;
    bool holdsEquipmentInHand() const;
    CardList getHandCardsforType(CARDDETAILTYPE kind) const;
    CardList getHandCardsDetailBarringType(CARDDETAILTYPE kind) const;
    CardList getHandCardsforColour(CARDCOLOUR colour) const;
    CardList getHandCardsforSuit(CARDSUIT suit) const;
    CardList getHandCardsforBaseType(CARDTYPE type) const;
    int getHandCardsCountforType(CARDDETAILTYPE kind) const { return handKinds_[kind]; }
    /// A bit for each kind the hand holds, by kind.
    std::uint64_t getHandKindBits() const { return handKindBits_; }

    GameCard* getSameBuffCard(CARDDETAILTYPE kind) const;
    /// Most judge zones are empty: that is answered inline.
    bool containsSameBuff(CARDDETAILTYPE kind) const {
        return !judgeZone_.empty() && getSameBuffCard(kind) != nullptr;
    }
    /// The first living seat from this one on whose judge zone has no such card; else this one.
    GamePlayer* GetNextAllowSameBuff(CARDDETAILTYPE kind);

    // These place a card that is nowhere, or lift one for the caller to place at once.
    void addOneHandCard(GameCard* card);
    bool removeHandCard(const GameCard* card);
    void addOneBuff(GameCard* card);
    bool removeOneBuff(const GameCard* card) { return eraseFirst(judgeZone_, card); }
    /// The slot must be empty.
    void equip(EquipCard& card);
    /// Fires CardLeftSeat, then lifts a real card out of its zone; false when it is in none.
    bool removeOneCard(const GameCard* card);

    /// Discards a real card from any zone; one that the seat does not have is left alone.
    void throwOneCard(GameCard* card);
    void throwAllHandCardsAndEquips();
    void throwAllCards();
    /// Drops everything a dead seat cannot keep.
    void dead();
    void drawCards(int count);
    void shuffleHand();
    /// That many cards at random; none when the seat has fewer.
    CardList forceToDiscard(int count, bool withEquipment);

    // Flags, history and marks; the shared names are in SeatFlags.h.

    bool hasFlag(seatflag::SeatFlag flag) const { return (flags_ & flag.bit) != 0; }
    void addFlag(seatflag::SeatFlag flag) { flags_ |= flag.bit; }
    void removeFlag(seatflag::SeatFlag flag) { flags_ &= ~flag.bit; }
    bool holdsNoFlag() const { return flags_ == 0; }
    void clearFlags() { flags_ = 0; }
    /// Keeps only what the table knows of the seat's hand.
    void clearFlagsNotAI() { flags_ &= seatflag::kKnowledgeBits; }
    /// Every play of the turn adds `seatflag::kOperationCard`, which the players read at every
    /// choice: it is counted apart from the other names, inline.
    void addHistory(std::string_view name) {
        if (sameName(name, seatflag::kOperationCard)) {
            ++plays_;
        } else {
            addNamedHistory(name);
        }
    }
    void clearHistory() {
        history_.clear();
        bashes_ = 0;
        plays_ = 0;
    }
    int getCardCount(std::string_view name) const {
        return sameName(name, seatflag::kOperationCard) ? plays_ : history_.get(name);
    }
    bool hasUsed(std::string_view name) const { return getCardCount(name) > 0; }
    void addSkillHistory(std::string_view name) { skillHistory_.add(name); }
    void clearSkillHistory() { skillHistory_.clear(); }
    int getSkillHistory(std::string_view name) const { return skillHistory_.get(name); }
    int getMark(std::string_view name) const { return marks_.get(name); }
    void setMark(std::string_view name, int count) { marks_.set(name, count); }
    void clearMark(std::string_view name) { marks_.reset(name); }
    /// Bashes played this turn.
    int getBashCount() const { return bashes_; }
    /// Whether the turn's Bash allowance is not yet used up. Every allowance is at least one Bash
    /// a turn, so a seat that has not bashed is answered inline.
    bool canSlashWithoutTrashIncludeWeapon() const { return bashes_ == 0 || bashAllowanceLasts(); }

    // Skills.

    const std::vector<GameSkill*>& getSkillList() const { return skills_; }
    /// Counts the changes of the skill list, for those who keep what they read of it.
    std::uint32_t skillsVersion() const { return skillsVersion_; }
    void acquireSkill(GameSkill& skill);
    /// Acquires a new skill; null for an unknown id.
    GameSkill* acquireSkill(SkillId id);
    void detachSkill(GameSkill& skill);
    void detachAllSkills();
    bool hasSkill(std::string_view name) const {
        // Most seats asked do not hold the skill, and most often no skill of theirs has a name
        // with the same bit as the one asked for.
        return (heldNameBits_ & nameBit(name)) != 0 && holdsSkillNamed(name);
    }
    GameSkill* findSkillByID(SkillId id) const;
    /// Makes the card of a view-as skill from the seat's cards and shows the cast. Null when the
    /// seat has no such skill, or its hero did not survive the making.
    GameCard* makeSkillCard(SkillId id, const CardList& cards, CallList<GamePlayer> targets,
                            bool strength);

    // Distance.

    int distanceTo(const GamePlayer& other, int extra = 0) const;
    int getAttackRange() const;
    bool inMyAttackRange(const GamePlayer& other) const {
        return distanceTo(other) <= getAttackRange();
    }
    /// The places, of those given, whose seats lie within `reach` of this one, each as
    /// `distanceTo(seat) <= reach` would find it: its own place at distance 0.
    std::uint32_t placesWithin(std::uint32_t places, int reach) const;
    /// Whether any seat within reach, this one included, has a card.
    bool isCanPlayedPickpocket() const;

    // The turn.

    GamePhase getPhase() const { return phase_; }
    void setPhase(GamePhase phase) { phase_ = phase; }
    /// Runs the eight phases. A seat that dies stops at the next boundary.
    void startTurn();
    /// Skips what is left of the turn, except the inactive phase.
    void skip();
    /// These two look only at the running phase and those after it.
    void skip(GamePhase phase);
    bool isSkip(GamePhase phase) const {
        return static_cast<int>(phase) >= phaseIndex_ && wasSkipped(phase);
    }
    /// Whether the phase is marked as skipped in this turn, even if it is already past.
    bool wasSkipped(GamePhase phase) const { return skipped_[static_cast<std::size_t>(phase)]; }

protected:
    /// Set by the computer's seats, which the rules treat as such.
    bool computer_ = false;

private:
    bool bashAllowanceLasts() const;
    void addNamedHistory(std::string_view name);
    /// Both kinds of evidence above this mark a seat that plays both sides.
    static constexpr int kTraitorEvidence = 20;

    bool isStoryGame() const;
    /// What the seat's acts alone make it look like.
    GameRole roleByEvidence() const {
        if (bouncerPoints_ > kTraitorEvidence && drunkPoints_ > kTraitorEvidence) {
            return GameRoleTraitor;
        }
        if (bouncerPoints_ == drunkPoints_) {
            return GameRoleNone;
        }
        return bouncerPoints_ < drunkPoints_ ? GameRoleIntruder : GameRoleGuard;
    }

    static constexpr int kPhaseCount = 8;

    /// One of 64 bits for a name, from its length and first two letters: most skill names end
    /// alike, and many are as long as others.
    static constexpr std::uint64_t nameBit(std::string_view name) {
        const std::size_t mix = name.size() < 2
                                    ? name.size()
                                    : name.size() + 7 * static_cast<unsigned char>(name[0]) +
                                          3 * static_cast<unsigned char>(name[1]);
        return std::uint64_t{1} << (mix & 63);
    }
    bool holdsSkillNamed(std::string_view name) const;

    bool liftCard(const GameCard* card);
    /// `removeHandCard`, inline for the lifts of this file.
    inline bool takeFromHand(const GameCard* card);
    /// `addOneHandCard` where the hand's room is full.
    [[gnu::noinline, gnu::cold]] void addToFullHand(GameCard* card);
    /// `liftCard` of a card that is not in the hand: apart, so that a card from the hand is
    /// lifted without the frame of the others.
    [[gnu::noinline]] bool liftLaidCard(const GameCard* card);
    void throwAndShow(std::span<GameCard* const> cards);
    int heroMaxHp() const;
    int heroStartRage() const;
    int adjusted(TriggerEvent event, int value);

    LocalGame& game_;
    int seatNumber_;
    const PlayerProfile* profile_;
    SeatController* controller_ = nullptr;
    GamePlayer* next_ = this;
    int place_ = 0;

    GameRole role_ = GameRoleNone;
    General general_;
    GameSkill* rageSkill_ = nullptr;
    int hp_ = 0;
    int rage_ = 0;
    bool alive_ = true;
    /// Whether the game counts this seat among the living of its role; see `joinCounts`.
    bool counted_ = false;
    SeatList victims_;

    bool sidesWithLordFirst_ = false;
    bool fireTarget_ = false;
    int drunkPoints_ = 0;
    bool aiRoleCheat_ = false;
    int bouncerPoints_ = 0;

    CardList hand_;
    /// How many cards of each kind the hand holds, kept with it.
    std::array<std::uint16_t, 256> handKinds_{};
    /// The kinds whose count is not zero, kept with the counts.
    std::uint64_t handKindBits_ = 0;
    CardList judgeZone_;
    std::array<EquipCard*, kEquipSlotCount> equipment_{};
    /// What `getHeroProfile` gives for a hero that the account does not list.
    const HeroProfile& unlistedHero(HeroId hero) const;
    mutable HeroProfile unlistedHero_;
    /// A bit for the kind of each card in a slot; a kind has only one slot.
    std::uint64_t wornKinds_ = 0;
    static_assert(ANYCARD < 64);

    /// The bits of the flags held.
    std::uint32_t flags_ = 0;
    /// Room for the named counts over a game, so that they cost no trip to the heap; the arena
    /// takes more from the heap beyond it.
    alignas(std::max_align_t) std::array<std::byte, 768> markRoom_;
    std::pmr::monotonic_buffer_resource markArena_{markRoom_.data(), markRoom_.size()};
    NameTally history_{&markArena_};
    NamedCounts skillHistory_{&markArena_};
    NamedCounts marks_{&markArena_};
    /// Counted apart from the history, which holds the same, for the rules that ask for it often.
    int bashes_ = 0;
    /// The history's count of `seatflag::kOperationCard`.
    int plays_ = 0;
    std::vector<GameSkill*> skills_;
    /// The `nameBit` of each held skill's name.
    std::uint64_t heldNameBits_ = 0;
    std::uint32_t skillsVersion_ = 0;

    GamePhase phase_ = GamePhaseInactive;
    int phaseIndex_ = kPhaseCount;
    std::bitset<kPhaseCount> skipped_;
};

/// A computer seat. Its allies and enemies are fixed only in team games.
class AIPlayer : public GamePlayer {
public:
    AIPlayer(LocalGame& game, int seatNumber, const PlayerProfile& profile)
        : GamePlayer(game, seatNumber, profile) {
        computer_ = true;
    }

    const SeatList& getMyAlly() const { return allies_; }
    void setMyAlly(SeatList allies);
    const SeatList& getMyEnemy() const { return enemies_; }
    void setMyEnemy(SeatList enemies);

private:
    SeatList allies_;
    SeatList enemies_;
};

} // namespace grumbleton

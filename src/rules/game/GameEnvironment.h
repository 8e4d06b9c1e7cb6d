#pragma once

#include <atomic>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "model/HeroRecords.h"
#include "rules/game/RulesTypes.h"
#include "rules/game/TriggerEvent.h"

namespace grumbleton {

class Clock;
class SeatController;
class TelegramBase;
struct GameEvent;
enum class TELE_DETAIL_TYPE : std::uint16_t;

using RageSkillOptions = std::vector<PlayerPossibleSelectRageAbilityInfo>;

/// What never changes about a hero or a tower boss.
struct HeroRules {
    int maxHp = 0;
    IdList skills{};
};

/// What a computer seat's hero has earned by a level.
struct ComputerHeroRules {
    int maxHp = 0;
    int startRage = 0;
    RageSkillOptions rageSkills{};
    GameHeroBottomFrameEnumValue frame = GameHeroBottomFrameEnumValue::Ordinary;
};

/// The static data that the rules read. Every answer is the same for every player.
class RuleTables {
public:
    virtual ~RuleTables() = default;

    /// An unknown id gives a hero without life or skills. Lives as long as the tables.
    virtual const HeroRules& hero(HeroId hero) const = 0;
    /// Lives as long as the tables.
    virtual const ComputerHeroRules& computerHero(HeroId hero, int level) const = 0;
    /// Whether that hero may, at that level, play the kind in its enhanced form.
    virtual bool isCardEnhanceable(CARDDETAILTYPE kind, HeroId hero, int level) const = 0;
    /// Players with more lordship points than this meet computer heroes at full ability.
    virtual std::uint32_t computerAbilityThreshold() const = 0;

    struct Buff {
        SkillId skill = 0;
        bool offered = false;
    };
    /// The practice buffs. Messages name a buff by its position in this list, which lives as
    /// long as the tables.
    virtual const std::vector<Buff>& buffs() const = 0;
};

/// One hero as a player has it.
struct HeroProfile {
    bool owned = false;
    bool inPool = true; ///< May be dealt to a computer seat.
    int level = 1;
    std::uint16_t skin = 0;
    int maxHp = 0;
    int startRage = 0;
    GameHeroBottomFrameEnumValue frame = GameHeroBottomFrameEnumValue::Ordinary;
    RageSkillOptions rageSkills{};
};

using HeroProfiles = std::map<HeroId, HeroProfile>;

/// Which heroes of a profile are owned and which may be dealt, and where each hero lies, listed
/// from its heroes the first time a game asks and kept for every later game that reads the same
/// profile. Safe to read from several games' threads at once. A copy lists its own.
class HeroRoster {
public:
    /// Heroes with ids below this are found by their id's place; any others by a search.
    static constexpr HeroId kPlacedIds = 1024;

    struct Lists {
        IdList owned;
        IdList pool;
        /// Each hero by its id, up to the highest below kPlacedIds; null where there is none.
        std::vector<const HeroProfile*> byId;
        /// Whether some hero has an id of kPlacedIds or more.
        bool unplaced = false;
    };

    HeroRoster() = default;
    HeroRoster(const HeroRoster& /*other*/) {}
    HeroRoster& operator=(const HeroRoster& other);
    ~HeroRoster() = default;

    /// In the order of the heroes' ids. Inline once listed: every step of the hero choice asks.
    const Lists& of(const HeroProfiles& heroes) const {
        return listed_.load(std::memory_order_acquire) ? lists_ : list(heroes);
    }
    /// The hero of that id among `heroes`, or null. Inline: a seat's hero is read at each step of
    /// the hero choice, and a search of the profile's tree misses the cache at each of them.
    const HeroProfile* find(const HeroProfiles& heroes, HeroId hero) const {
        const Lists& lists = of(heroes);
        if (hero < lists.byId.size()) {
            return lists.byId[hero];
        }
        return lists.unplaced ? search(heroes, hero) : nullptr;
    }
    /// After a change to which heroes are owned or in the pool, or to which heroes there are. Not
    /// while a game reads them.
    void forget();

private:
    const Lists& list(const HeroProfiles& heroes) const;
    static const HeroProfile* search(const HeroProfiles& heroes, HeroId hero);

    mutable std::mutex mutex_;
    mutable std::atomic<bool> listed_{false};
    mutable Lists lists_;
};

/// A copy of what the rules need of a player's account, taken before the game starts.
struct PlayerProfile {
    HeroProfiles heroes; ///< Every hero of the game, owned or not.
    std::uint32_t lordshipPoints = 0;
    IdList enhancedRageSkills{};
    int tutorialProgress = 0;
    bool specialBeerAvailable = false; ///< The player holds a special Beer and may use it.
    /// What `heroes` owns and deals. Whoever adds or removes a hero, or changes an `owned` or
    /// `inPool` flag, of a profile that a game has read calls `roster.forget()`.
    HeroRoster roster{};

    /// The hero of that id, or null.
    const HeroProfile* findHero(HeroId hero) const { return roster.find(heroes, hero); }
    /// In the order of their ids.
    const IdList& ownedHeroes() const { return roster.of(heroes).owned; }
    int ownedHeroCount() const { return countOf(roster.of(heroes).owned); }
    /// The heroes that may be dealt to computer seats, in the order of their ids.
    const IdList& heroPool() const { return roster.of(heroes).pool; }
};

using SeatSet = std::bitset<kMaxSeats>;

/// Who a message is for.
struct Audience {
    SeatSet recipients = SeatSet().set();
    /// The recipients that may see its hand cards. A host with several human seats blanks those
    /// ids for the others, as it does the hidden roles of the role list.
    SeatSet secretViewers = SeatSet().set();
};

/// A bit for each type of message, by its number: every number is below 512 now.
using MessageTypes = std::bitset<512>;

/// Takes the game's messages, on the game thread. A message for a single seat is only built when
/// that seat is human, so a host with one human may deliver everything it is given.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void post(std::unique_ptr<TelegramBase> message, const Audience& audience) = 0;
    /// The types of message that it reads at all. Those it does not are never built. A game asks
    /// as it begins and reads the bits for the whole game, so they must stay as they are while
    /// the sink lives.
    virtual const MessageTypes& wantedTypes() const;
};

/// Everything a game knows of the world outside it.
struct GameEnvironment {
    std::shared_ptr<const RuleTables> tables;
    /// The account of the player who hosts the game. Computer seats draw on it too.
    std::shared_ptr<const PlayerProfile> profile;
    /// The accounts of other human seats, by seat number.
    std::map<int, std::shared_ptr<const PlayerProfile>> seatProfiles{};
    /// The player ids of the human seats that a server hosts, by seat number. A human seat without
    /// one is the device's own player.
    std::map<int, std::uint16_t> playerIds{};
    /// Null drops the messages.
    std::shared_ptr<EventSink> sink{};
    /// Must outlive the game. Without one there are no pauses, and a human who has not answered by
    /// the time the game would wait has timed out.
    Clock* clock = nullptr;
    /// The same seed and answers give the same game. Without one, chance follows the time of day.
    std::optional<std::uint32_t> seed{};
    /// How far the human seats' answers are believed: a game that a server hosts for connections
    /// takes them as Remote.
    AnswerTrust answerTrust = AnswerTrust::Local;
    /// The computer answers for human seats, which are still human in every other respect.
    bool computerPlaysHumans = false;
    /// Chooses who answers for a new seat; null keeps the default. The controller must outlive
    /// the game.
    std::function<SeatController*(LocalGame&, GamePlayer&)> controllerFor{};
    /// Told of every event of the kinds `observed` before its listeners are. It may end the game.
    std::function<void(LocalGame&, const GameEvent&)> observer{};
    EventSet observed = EventSet::every();
};

} // namespace grumbleton

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "model/Card.h"
#include "model/GameEnums.h"
#include "model/TableEnums.h"

namespace grumbleton {

class GameCard;
class GamePlayer;
class GameSkill;
class LocalGame;

using HeroId = std::uint16_t;
using SkillId = std::uint16_t;

/// The game owns its cards and seats and keeps them until it is destroyed; lists only refer to
/// them.
using CardList = std::vector<GameCard*>;
using SeatList = std::vector<GamePlayer*>;
/// Card, hero or skill ids.
using IdList = std::vector<std::uint16_t>;

/// Cards or seats named for the length of a call: a list, a span or a list in braces, whose
/// elements last to the end of the call. Naming them costs no trip to the heap.
template <typename Object>
class CallList : public std::span<Object* const> {
public:
    using View = std::span<Object* const>;
    CallList() = default;
    CallList(std::initializer_list<Object*> listed) : View(listed.begin(), listed.size()) {}
    CallList(View viewed) : View(viewed) {}
    CallList(const std::vector<Object*>& list) : View(list) {}
};

enum CARDCOLOUR { CardColourNone = 0, CardColourBlack = 1, CardColourRed = 2 };

inline constexpr int kMaxSeats = 8;
/// A slot of a hero list that is shown face down and cannot be picked.
inline constexpr HeroId kLockedHero = 0xffff;

/// The root of seats, cards and skills.
class GameObject {
public:
    GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject() = default;

    /// The name by which cards and skills are recognised. The text lives as long as the program.
    virtual std::string_view objectName() const { return "GameObject"; }
};

/// Seats in room for a whole table, so that a list of them costs no trip to the heap. It turns
/// into a SeatList where one is needed.
class TableSeats {
public:
    void push_back(GamePlayer* seat) { seats_[size_++] = seat; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    GamePlayer* const* begin() const { return seats_.data(); }
    GamePlayer* const* end() const { return seats_.data() + size_; }
    GamePlayer* const* data() const { return seats_.data(); }
    GamePlayer* operator[](std::size_t index) const { return seats_[index]; }
    GamePlayer* front() const { return seats_[0]; }

    operator SeatList() const { return {begin(), end()}; }
    operator std::span<GamePlayer* const>() const { return {seats_.data(), size_}; }

private:
    // Left unset: only the first `size_` are ever read.
    std::array<GamePlayer*, kMaxSeats> seats_;
    std::size_t size_ = 0;
};

template <typename List, typename Value>
bool listContains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Erases the first element equal to `value`; false when there is none.
template <typename List, typename Value>
bool eraseFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

template <typename Element>
int countOf(const std::vector<Element>& list) {
    return static_cast<int>(list.size());
}

inline int countOf(const TableSeats& seats) {
    return static_cast<int>(seats.size());
}

/// How far a person's answers are believed.
enum class AnswerTrust {
    /// The device's own player, whose cancel or empty answer declines even a forced discard.
    Local,
    /// Answers from a connection, which are outside input: they cannot skip what the rules force.
    /// A forced discard answered with a cancel or too few cards counts as no answer, and the
    /// time-out's choice applies.
    Remote,
};

} // namespace grumbleton

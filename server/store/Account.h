#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "base/ArrayList.h"
#include "model/HeroRecords.h"
#include "model/SettlementRecords.h"
#include "server/store/AccountParts.h"

namespace grumbleton::server {

using PlayerId = std::uint16_t;

/// A hero that the player owns.
struct OwnedHero {
    std::uint8_t level = 1;
    std::uint32_t experience = 0; ///< Within the level.
    std::uint8_t talents = 0;     ///< Packed HeroTalents.
    std::uint16_t skinID = 0;     ///< 0 for the hero's first.
    ArrayList<SingelRageSkillInfo> rageSkills;
};

/// What the server keeps of a player. Whatever follows from the tables, such as the lordship level
/// of so many points, is worked out and not stored.
///
/// The fields here are those that several topics share; a field also gets a line in
/// AccountDocument.cpp. What only one topic reads and writes is a part that the topic keeps
/// (server/topics/), reached as `account.part<TowerAccount>()`.
struct Account {
    PlayerId playerID = 0;
    std::string nickname;

    // Written by the profile and by whatever pays: story, dojo, shop. Read by every topic.
    std::uint16_t portraitID = 0;
    std::set<std::uint16_t> portraits;
    std::uint8_t level = 1;
    std::uint32_t experience = 0; ///< Within the level.
    std::int32_t gold = 0;
    std::int32_t diamonds = 0;
    std::uint32_t lordshipPoints = 0;
    std::uint32_t vipValue = 0;

    // Given by story, rewards and VIP grades; read by the profile and every mode.
    std::map<std::uint16_t, OwnedHero> heroes;
    std::set<std::uint16_t> skins;
    /// The rage skills that are open to every hero, and whether each is enhanced.
    std::map<std::uint16_t, bool> rageSkills;

    /// How many of each special card the player holds. The shop sells them and the games spend
    /// them; a VIP grade raises the uses.
    std::map<std::uint16_t, std::uint16_t> specialCards;
    std::uint16_t specialCardUses = 0;

    /// When each mode's energy is back at its maximum, in seconds since 1970. The modes spend it
    /// and the shop refills it.
    std::map<GameEnergyModeType, std::int64_t> energyFullAt;

    /// The story's stars, which open the other modes. Written by story, read by every mode that
    /// it opens.
    std::string storyProgress;
    /// One bit for each place where the player has praised the game: the lobby's and the story's.
    std::uint8_t praiseFlags = 0;

    AccountParts parts;

    template <class Part>
    const Part& part() const {
        return parts.get<Part>();
    }
    template <class Part>
    Part& part() {
        return parts.edit<Part>();
    }
};

} // namespace grumbleton::server
